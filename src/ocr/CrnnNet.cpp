#include "ocr/CrnnNet.h"

#include "ocr/LineInkExtent.h"
#include "ocr/LinePunctuation.h"
#include "ocr/LineSpaces.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>
#include <fstream>

using namespace ortapi;

namespace {

// The recogniser was taught on lines padded on the right, at its input height, to at least this
// width with the normalised value 0 (mid grey). A mark alone in its crop ("{", "%", "&" on a line
// or in a column of their own), fed at its own few columns, is often read as nothing; padded so,
// it is read. What a short crop does read at its own width is read as well or better there
// ("==," padded: "=,"), and a crop read as nothing that holds no mark (an icon, a lone "0") is
// read padded as a stray letter or sign. So a short crop read as nothing is read again, padded,
// and that read is kept when it is of ASCII marks alone, read with at least this mean score
// (a lone "}" is read so at 0.27; a stray sign of an icon or a "0" padded is no ASCII mark).
constexpr int kLeastInputWidth = 320;
constexpr double kLeastPaddedScore = 0.2;

// A short crop read as nothing.
bool readsNothing(const TextLine &line, int width)
{
    return width < kLeastInputWidth && line.text.find_first_not_of(' ') == std::string::npos;
}

bool keepsPaddedRead(const TextLine &line)
{
    if (line.textScores.empty())
        return false;
    for (const char c : line.text) {
        if (!(c > ' ' && c <= '~') || std::isalnum(static_cast<unsigned char>(c)))
            return false;
    }
    return line.meanScore() >= kLeastPaddedScore;
}

} // namespace

void CrnnNet::setThreadCount(int n)
{
    m_model.setThreadCount(n);
    // Lines run side by side, up to n at once (getTextLines), each on its own thread. Left
    // unset, the runtime would give every session a pool of one thread per core of the
    // machine, pinned to those cores whatever cores the process was given.
    m_model.setRunThreads(1);
}

void CrnnNet::loadModel(const std::string &modelPath, const std::string &keysPath)
{
    // In two stages the pieces of an odd number of lines share two cores evenly.
    m_model.setTwoStages(true);
    m_model.load(modelPath);
    loadKeys(keysPath);
}

void CrnnNet::loadKeys(const std::string &keysPath)
{
    std::ifstream in(keysPath, std::ios::in | std::ios::binary);
    if (!in.is_open()) {
        std::printf("The keys.txt file was not found\n");
        std::fflush(stdout);
        return;
    }
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // A line ended by CR LF loses its CR, as a line ended by LF alone.
        if (!in.eof() && !line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    m_keys.insert(m_keys.end(), lines.begin(), lines.end());
    m_keys.insert(m_keys.begin(), std::string("#"));
    m_keys.emplace_back(" ");
    std::printf("total keys size(%lu)\n", static_cast<unsigned long>(m_keys.size()));
    std::fflush(stdout);
}

std::vector<TextLine> CrnnNet::getTextLines(const std::vector<cv::Mat> &lines) const
{
    std::vector<TextLine> result = readLines(lines, false);
    std::vector<size_t> unread;
    std::vector<cv::Mat> again;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (readsNothing(result[i], lineWidth(lines[i]))) {
            unread.push_back(i);
            again.push_back(lines[i]);
        }
    }
    if (unread.empty())
        return result;
    std::vector<TextLine> padded = readLines(again, true);
    for (size_t k = 0; k < unread.size(); ++k) {
        TextLine &line = result[unread[k]];
        padded[k].time += line.time;
        if (keepsPaddedRead(padded[k]))
            line = std::move(padded[k]);
        else
            line.time = padded[k].time;
    }
    return result;
}

TextLine CrnnNet::getTextLine(const cv::Mat &line) const
{
    return getTextLines({line}).front();
}

std::vector<TextLine> CrnnNet::readLines(const std::vector<cv::Mat> &lines, bool padded) const
{
    std::vector<TextLine> result(lines.size());
    const size_t workers = std::min(lines.size(), size_t(std::max(1, m_model.threadCount())));
    if (workers <= 1) {
        for (size_t i = 0; i < lines.size(); ++i) {
            throwIfStopped(m_stop);
            const double t0 = nowMilliseconds();
            result[i] = readLine(lines[i], padded);
            result[i].time = nowMilliseconds() - t0;
        }
        return result;
    }

    // Up to the thread count of pieces run at once; they share the sessions. A piece is a
    // whole line, or one stage of it when the model runs in two (the second stage of a line
    // waits for its first). The longest lines begin first, and at the end a line's second
    // stage waits while a longer piece is there, so that the workers finish together. Each
    // result keeps its line's position.
    std::vector<size_t> order(lines.size());
    std::vector<int> widths(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        order[i] = i;
        widths[i] = inputWidth(lines[i], padded);
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return widths[a] > widths[b]; });
    const bool staged = m_model.stageCount() == 2;
    const double secondShare = 1.0 - m_model.firstStageShare();

    struct Halfway
    {
        size_t line = 0;
        ortapi::ValuePtr carried;
        double time = 0.0;
    };
    std::mutex mutex;
    std::condition_variable wake;
    size_t next = 0; // in order
    std::vector<Halfway> waiting;
    size_t finished = 0;
    std::exception_ptr error;
    const auto work = [&]() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return error || finished == lines.size() || next < order.size() || !waiting.empty(); });
            if (error || finished == lines.size())
                return;
            // While every worker still has a line to begin, a begun line is finished first
            // (the values handed between stages stay few and warm); towards the end the piece
            // whose line has the most work left goes first.
            const bool early = order.size() - next >= workers && !waiting.empty();
            double most = next < order.size() && !early ? double(widths[order[next]]) : -1.0;
            size_t pick = waiting.size();
            for (size_t k = 0; k < waiting.size(); ++k) {
                const double left = double(widths[waiting[k].line]) * secondShare;
                if (left > most) {
                    most = left;
                    pick = k;
                }
            }
            Halfway piece;
            const bool second = pick < waiting.size();
            if (second) {
                piece = std::move(waiting[pick]);
                waiting.erase(waiting.begin() + std::ptrdiff_t(pick));
            } else {
                piece.line = order[next++];
            }
            lock.unlock();
            TextLine line;
            bool done = true;
            try {
                throwIfStopped(m_stop);
                const double t0 = nowMilliseconds();
                if (second) {
                    line = decode(m_model.runSecondStage(piece.carried.get()), lines[piece.line], padded);
                    piece.carried.reset();
                } else if (staged) {
                    std::vector<int64_t> shape;
                    std::vector<float> input = lineInput(lines[piece.line], shape, padded);
                    piece.carried = m_model.runFirstStage(input, shape);
                    done = false;
                } else {
                    line = readLine(lines[piece.line], padded);
                }
                piece.time += nowMilliseconds() - t0;
            } catch (...) {
                lock.lock();
                if (!error)
                    error = std::current_exception();
                wake.notify_all();
                return;
            }
            lock.lock();
            if (done) {
                line.time = piece.time;
                result[piece.line] = std::move(line);
                ++finished;
            } else {
                waiting.push_back(std::move(piece));
            }
            wake.notify_all();
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(workers - 1);
    for (size_t w = 1; w < workers; ++w)
        helpers.emplace_back(work);
    work();
    for (std::thread &t : helpers)
        t.join();
    if (error)
        std::rethrow_exception(error);
    return result;
}

int CrnnNet::lineWidth(const cv::Mat &line) const
{
    const float scale = float(m_lineHeight) / float(line.rows);
    return int(scale * float(line.cols));
}

int CrnnNet::inputWidth(const cv::Mat &line, bool padded) const
{
    return padded ? std::max(lineWidth(line), kLeastInputWidth) : lineWidth(line);
}

std::vector<float> CrnnNet::lineInput(const cv::Mat &line, std::vector<int64_t> &shape, bool padded) const
{
    const int width = lineWidth(line);
    cv::Mat resized;
    cv::resize(line, resized, cv::Size(width, m_lineHeight));
    const int fed = inputWidth(line, padded);
    shape = {1, resized.channels(), m_lineHeight, fed};
    std::vector<float> input = normalizeToChw(resized, m_meanValues, m_normValues);
    if (fed == width)
        return input;
    // Each row of each channel, followed by zeros.
    const size_t rows = size_t(resized.channels()) * size_t(m_lineHeight);
    std::vector<float> wide(rows * size_t(fed), 0.f);
    for (size_t row = 0; row < rows; ++row) {
        const auto from = input.begin() + std::ptrdiff_t(row * size_t(width));
        std::copy(from, from + width, wide.begin() + std::ptrdiff_t(row * size_t(fed)));
    }
    return wide;
}

TextLine CrnnNet::decode(const ModelOutput &out, const cv::Mat &image, bool padded) const
{
    if (out.dims.size() < 3)
        throw Ort::Exception("recognition model output is not three-dimensional", kErrorFail);
    TextLine line = decodeScores(out.data, out.count, size_t(out.dims[1]), size_t(out.dims[2]));
    // Steps are measured on the crop: those of the padding are left out of the count.
    const int width = lineWidth(image), fed = inputWidth(image, padded);
    if (fed > width && line.stepCount > 0) {
        line.stepCount = std::max<size_t>(1, size_t(std::lround(double(line.stepCount) * width / fed)));
        for (size_t &step : line.steps)
            step = std::min(step, line.stepCount - 1);
    }
    recountUnderscores(line, m_keys, image);
    recountDashes(line, m_keys, image);
    restoreBlankSpaces(line, m_keys, image);
    line.text = settleLinePunctuation(line, m_keys, lineContext(line, m_keys, image, false));
    return line;
}

TextLine CrnnNet::readLine(const cv::Mat &line, bool padded) const
{
    std::vector<int64_t> shape;
    std::vector<float> input = lineInput(line, shape, padded);
    return decode(m_model.run(input, shape), line, padded);
}

TextLine CrnnNet::decodeScores(const std::vector<float> &scores, size_t steps, size_t classes) const
{
    return decodeScores(scores.data(), scores.size(), steps, classes);
}

TextLine CrnnNet::decodeScores(const float *scores, size_t count, size_t steps, size_t classes) const
{
    TextLine line;
    if (classes == 0 || !scores || count < steps * classes)
        return line;
    const size_t keyCount = m_keys.size();
    size_t previous = 0;
    bool running = false; // the step continues the run of the last emitted character
    for (size_t i = 0; i < steps; ++i) {
        const float *step = scores + i * classes;
        // The two best character classes (the blank aside), the lower class first on ties;
        // the step's winner is the better of the first and the blank.
        size_t first = 0, second = 0;
        float firstScore = -std::numeric_limits<float>::infinity();
        float secondScore = firstScore;
        for (size_t j = 1; j < classes; ++j) {
            const float v = step[j];
            if (v > secondScore) {
                if (v > firstScore) {
                    second = first;
                    secondScore = firstScore;
                    first = j;
                    firstScore = v;
                } else {
                    second = j;
                    secondScore = v;
                }
            }
        }
        const bool blankWins = !(firstScore > step[0]);
        const size_t index = blankWins ? 0 : first;
        const float best = blankWins ? step[0] : firstScore;
        if (index > 0 && index < keyCount && (i == 0 || index != previous)) {
            line.text += m_keys[index];
            line.textScores.push_back(best);
            line.keys.push_back(index);
            line.secondChoices.push_back({second, second > 0 ? secondScore : 0.f});
            line.steps.push_back(i);
            running = true;
        } else if (running && index > 0 && index == previous) {
            SecondChoice &last = line.secondChoices.back();
            if (second > 0 && secondScore > last.score)
                last = {second, secondScore};
        } else {
            running = false;
        }
        previous = index;
    }
    line.stepCount = steps;
    return line;
}
