#include "ocr/CrnnNet.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>
#include <fstream>

using namespace ortapi;

void CrnnNet::setThreadCount(int n)
{
    m_model.setThreadCount(n);
}

void CrnnNet::loadModel(const std::string &modelPath, const std::string &keysPath)
{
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
    std::vector<TextLine> result(lines.size());
    const auto recognise = [&](size_t i) {
        const double t0 = nowMilliseconds();
        TextLine textLine = getTextLine(lines[i]);
        textLine.time = nowMilliseconds() - t0;
        result[i] = std::move(textLine);
    };
    // Every line is one model run of its own; the runs share the session, so up to the
    // thread count of lines are recognised at once. Each result keeps its position. The
    // longest lines go first, so that the workers finish together.
    std::vector<size_t> order(lines.size());
    std::vector<int> widths(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        order[i] = i;
        widths[i] = lineWidth(lines[i]);
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return widths[a] > widths[b]; });
    const size_t workers = std::min(lines.size(), size_t(std::max(1, m_model.threadCount())));
    if (workers <= 1) {
        for (size_t i : order)
            recognise(i);
        return result;
    }
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr error;
    std::mutex errorMutex;
    const auto work = [&]() {
        for (size_t k = next++; k < order.size() && !failed; k = next++) {
            try {
                recognise(order[k]);
            } catch (...) {
                std::lock_guard<std::mutex> lock(errorMutex);
                if (!error)
                    error = std::current_exception();
                failed = true;
            }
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

TextLine CrnnNet::getTextLine(const cv::Mat &line) const
{
    const int width = lineWidth(line);
    cv::Mat resized;
    cv::resize(line, resized, cv::Size(width, m_lineHeight));
    std::vector<float> input = normalizeToChw(resized, m_meanValues, m_normValues);
    const std::vector<int64_t> shape = {1, resized.channels(), m_lineHeight, width};
    const ModelOutput out = m_model.run(input, shape);
    if (out.dims.size() < 3)
        throw Ort::Exception("recognition model output is not three-dimensional", kErrorFail);
    return decodeScores(out.data, out.count, size_t(out.dims[1]), size_t(out.dims[2]));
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
    for (size_t i = 0; i < steps; ++i) {
        const float *step = scores + i * classes;
        size_t index = 0;
        float best = step[0];
        for (size_t j = 1; j < classes; ++j) {
            if (step[j] > best) {
                best = step[j];
                index = j;
            }
        }
        if (index > 0 && index < keyCount && (i == 0 || index != previous)) {
            line.text += m_keys[index];
            line.textScores.push_back(best);
        }
        previous = index;
    }
    return line;
}
