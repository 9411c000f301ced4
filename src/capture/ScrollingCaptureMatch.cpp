// The numeric core of the scrolling capture: how far the content moved since the frame stitched
// last (a sum-of-squares search with a robust fallback), whether that answer can be trusted, and
// the stitch of the new rows onto the result buffer with a blended seam.

#include "capture/ScrollingCapture.h"

#include <QDebug>
#include <QList>
#include <QPainter>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr double kNoAnswer = 1e18;
constexpr int kMinTemplateRows = 160;
constexpr double kNotScrolledError = 30.0;
constexpr double kPoorError = 200.0;
constexpr double kConfidentSsd = 3.0;
constexpr double kConfidentRobust = 1.5;
constexpr int kCompetitorDistance = 10;
constexpr int kMaxResultRows = 65000;
constexpr qint64 kMaxBufferBytes = 536870912; // 512 MiB
constexpr int kGrowthRows = 4096;
constexpr int kBlendMinOverlap = 24;
constexpr int kBlendHalfBand = 12;
// A change inside 1/256 of the frame is a spot (a caret), not a moved page.
constexpr qint64 kSpotAreaDivisor = 256;
// An offset rivals the best when its error is at most 1.5 times the best's plus one grey
// level squared per pixel.
constexpr double kRivalRatio = 1.5;
constexpr double kRivalSlack = 1.0;
// Offsets that rival the best and are judged over the whole region, at most.
constexpr int kMaxRivals = 16;
// A moved page: the shifted old frame fits the new one with at most half the error of the
// unshifted one.
constexpr double kMovedRatio = 0.5;

const MatchResult kNoMatch{0, kNoAnswer, kNoAnswer};

// The sum of the squared differences of two rows of grey bytes. It fits 32 bits up to 33025
// columns (255² each); 32-bit sums let the compiler run the loop on vector registers.
quint32 rowSquaredDifference(const uchar *a, const uchar *b, int width)
{
    quint32 sum = 0;
    for (int x = 0; x < width; ++x) {
        const int d = int(a[x]) - int(b[x]);
        sum += quint32(d * d);
    }
    return sum;
}

} // namespace

MatchResult ScrollingCapture::bestMatch(const QList<MatchResult> &results)
{
    if (results.isEmpty())
        return kNoMatch;
    MatchResult best = results.first();
    for (const MatchResult &r : results) {
        if (r.error < best.error)
            best = r;
    }
    double competitor = kNoAnswer;
    for (const MatchResult &r : results) {
        if (std::abs(r.y - best.y) >= kCompetitorDistance)
            competitor = std::min(competitor, r.error);
    }
    // No candidate far enough away leaves nothing to doubt the best one.
    best.confidence = best.error > 1e-9 && competitor < kNoAnswer ? competitor / best.error : kNoAnswer;
    return best;
}

bool ScrollingCapture::rivalled(const QList<MatchResult> &results, const MatchResult &best, double area)
{
    return rivals(results, best, area).size() > 1;
}

QList<MatchResult> ScrollingCapture::rivals(const QList<MatchResult> &results, const MatchResult &best, double area)
{
    const double bound = best.error * kRivalRatio + kRivalSlack * std::max(area, 1.0);
    QList<MatchResult> close;
    for (const MatchResult &r : results) {
        if (r.error <= bound)
            close.append(r);
    }
    std::stable_sort(close.begin(), close.end(),
                     [](const MatchResult &a, const MatchResult &b) { return a.error < b.error; });
    // One offset per neighbourhood: the best of those less than 10 rows apart.
    QList<MatchResult> picked;
    for (const MatchResult &r : std::as_const(close)) {
        const bool near = std::any_of(picked.cbegin(), picked.cend(), [&](const MatchResult &p) {
            return std::abs(p.y - r.y) < kCompetitorDistance;
        });
        if (!near)
            picked.append(r);
        if (picked.size() >= kMaxRivals)
            break;
    }
    return picked;
}

std::optional<MatchResult> ScrollingCapture::clearlyBest(const QList<MatchResult> &candidates,
                                                         const std::function<double(int)> &error)
{
    QList<std::pair<MatchResult, double>> judged;
    for (const MatchResult &c : candidates)
        judged.append({c, error(c.y)});
    const auto best = std::min_element(judged.cbegin(), judged.cend(),
                                       [](const auto &a, const auto &b) { return a.second < b.second; });
    if (best == judged.cend())
        return std::nullopt;
    const bool rivalled = std::any_of(judged.cbegin(), judged.cend(), [&](const auto &j) {
        return std::abs(j.first.y - best->first.y) >= kCompetitorDistance
            && j.second <= best->second * kRivalRatio + kRivalSlack;
    });
    return rivalled ? std::nullopt : std::optional<MatchResult>(best->first);
}

ScrollingCapture::OverlapError ScrollingCapture::overlapError(const QImage &oldGray, const QImage &newGray, int offset)
{
    const int rows = std::min(oldGray.height(), newGray.height()) - offset;
    const int width = std::min(oldGray.width(), newGray.width());
    if (offset < 0 || rows < 1 || width < 1)
        return {};
    std::vector<double> rowErrors(size_t(rows), 0.0);
    for (int i = 0; i < rows; ++i)
        rowErrors[size_t(i)] =
            double(rowSquaredDifference(oldGray.constScanLine(offset + i), newGray.constScanLine(i), width)) / width;
    OverlapError e;
    double total = 0.0;
    for (double r : rowErrors)
        total += r;
    e.mean = total / rows;
    std::sort(rowErrors.begin(), rowErrors.end());
    const int counted = std::max(1, 3 * rows / 4);
    double best = 0.0;
    for (int i = 0; i < counted; ++i)
        best += rowErrors[size_t(i)];
    e.bestRows = best / counted;
    return e;
}

int ScrollingCapture::templateRows(int regionHeight)
{
    return std::min(regionHeight, std::max(kMinTemplateRows, std::min(regionHeight / 3, regionHeight - 1)));
}

std::pair<int, int> ScrollingCapture::searchRange(int averageScroll, bool manualMode)
{
    if (averageScroll >= 1 && !manualMode)
        return {std::max(1, (2 * averageScroll) / 3), (3 * averageScroll) / 2};
    return {0, -1};
}

namespace {

// The smallest rectangle holding every pixel in which two frames differ; null when none does.
// With `enoughArea`, the search may stop at a part of it at least that large.
QRect differingArea(const QImage &a, const QImage &b, qint64 enoughArea = -1)
{
    const int width = std::min(a.width(), b.width());
    const int height = std::min(a.height(), b.height());
    int top = -1, bottom = -1, minX = width, maxX = -1;
    for (int y = 0; y < height; ++y) {
        if (enoughArea >= 0 && top >= 0 && qint64(maxX - minX + 1) * (bottom - top + 1) > enoughArea)
            break;
        const QRgb *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        int first = 0;
        while (first < width && p[first] == q[first])
            ++first;
        if (first == width)
            continue;
        int last = width - 1;
        while (p[last] == q[last])
            --last;
        if (top < 0)
            top = y;
        bottom = y;
        minX = std::min(minX, first);
        maxX = std::max(maxX, last);
    }
    return top < 0 ? QRect() : QRect(QPoint(minX, top), QPoint(maxX, bottom));
}

// Every offset from `lo` to `hi` on the global pool; the GUI thread waits for the answers.
QList<MatchResult> searchOffsets(int lo, int hi, MatchResult (*error)(int, const QImage &, const QImage &),
                                 const QImage &region, const QImage &templ)
{
    QList<int> offsets;
    offsets.reserve(hi - lo + 1);
    for (int k = lo; k <= hi; ++k)
        offsets.append(k);
    return QtConcurrent::mappedReduced<QList<MatchResult>>(
               QThreadPool::globalInstance(), offsets,
               [error, region, templ](int k) { return error(k, region, templ); },
               [](QList<MatchResult> &list, const MatchResult &r) { list.append(r); }, QtConcurrent::OrderedReduce)
        .result();
}

} // namespace

MatchResult ScrollingCapture::computeSsdError(int offset, const QImage &region, const QImage &templ)
{
    const int width = templ.width();
    qint64 sum = 0;
    // The total is exact, as a double sum is.
    for (int i = 0; i < templ.height(); ++i)
        sum += rowSquaredDifference(region.constScanLine(offset + i), templ.constScanLine(i), width);
    return MatchResult{offset, double(sum), kNoAnswer};
}

MatchResult ScrollingCapture::computeRobustError(int offset, const QImage &region, const QImage &templ)
{
    const int width = templ.width();
    const int rows = templ.height();
    std::vector<double> rowErrors(size_t(rows), 0.0);
    for (int i = 0; i < rows; ++i) {
        const uchar *r = region.constScanLine(offset + i);
        const uchar *t = templ.constScanLine(i);
        qint64 row = 0;
        for (int x = 0; x < width; x += 2)
            row += std::abs(int(r[x]) - int(t[x]));
        rowErrors[size_t(i)] = double(row);
    }
    // The worst quarter of the rows (moving content, a caret) does not count.
    std::sort(rowErrors.begin(), rowErrors.end());
    const int counted = std::max(1, 3 * rows / 4);
    double sum = 0.0;
    for (int i = 0; i < counted && i < rows; ++i)
        sum += rowErrors[size_t(i)];
    return MatchResult{offset, sum, kNoAnswer};
}

MatchResult ScrollingCapture::findMostSimilarRegion(const QImage &region, const QImage &templ, int lowest,
                                                    int highest, QList<MatchResult> *all) const
{
    if (all)
        all->clear();
    if (region.isNull() || templ.isNull())
        return kNoMatch;
    if (region.width() != templ.width()) {
        qWarning() << "[ScrollingCapture] Image width mismatch:" << region.width() << "vs" << templ.width();
        return kNoMatch;
    }
    if (region.height() < templ.height()) {
        qWarning() << "[ScrollingCapture] img1 height < img2 height";
        return kNoMatch;
    }
    const QImage grayRegion = region.convertToFormat(QImage::Format_Grayscale8);
    const QImage grayTemplate = templ.convertToFormat(QImage::Format_Grayscale8);
    const int d = region.height() - templ.height();
    int lo = std::min(lowest, d);
    if (lo < 1)
        lo = 0;
    int hi = highest >= 0 && highest < d ? highest : d;
    if (hi < lo) {
        lo = 0;
        hi = d;
    }
    const QList<MatchResult> results = searchOffsets(lo, hi, &ScrollingCapture::computeSsdError, grayRegion, grayTemplate);
    const MatchResult best = bestMatch(results);
    if (all)
        *all = results;
    qDebug() << "[ScrollingCapture] Best match at Y=" << best.y << " with error=" << best.error
             << " confidence=" << best.confidence << " (search range:" << lo << "-" << hi << ")";
    return best;
}

MatchResult ScrollingCapture::findRobustMatch(const QImage &region, const QImage &templ) const
{
    if (region.isNull() || templ.isNull() || region.width() != templ.width() || region.height() < templ.height())
        return kNoMatch;
    const int d = region.height() - templ.height();
    if (d < 1)
        return kNoMatch;
    return bestMatch(searchOffsets(1, d, &ScrollingCapture::computeRobustError,
                                region.convertToFormat(QImage::Format_Grayscale8),
                                templ.convertToFormat(QImage::Format_Grayscale8)));
}

ScrollingCapture::FrameOutcome ScrollingCapture::evaluateAndStitch()
{
    // 1. What changed since the frame stitched last. Nothing, or one small spot (a blinking
    // caret, a hover mark): the page did not move, and such a frame is not searched.
    if (m_firstCheck)
        qDebug() << "[ScrollingCapture] First check: detecting changed region";
    const qint64 spotArea = qint64(m_lastFrame.width()) * m_lastFrame.height() / kSpotAreaDivisor;
    // Once the region is decided, only whether more than a spot changed counts.
    const QRect changed = differingArea(m_lastFrame, m_currentFrame, m_firstCheck ? -1 : spotArea);
    const auto still = [this] { return m_firstCheck ? FrameOutcome::NoChange : FrameOutcome::NotScrolled; };
    if (changed.isNull()) {
        qDebug() << "[ScrollingCapture] No changes detected";
        m_lastNormalizedError = 0.0;
        return still();
    }
    if (qint64(changed.width()) * changed.height() <= spotArea) {
        qDebug() << "[ScrollingCapture] Only a small spot changed:" << changed;
        m_lastNormalizedError = 0.0;
        return still();
    }

    // 2. The matched region: the previous frame's changed columns from the first changed row
    // down, and the top of the new frame's changed columns as the template. Until a frame has
    // been stitched, each frame proposes its own changed area; the first frame in which the
    // page moved decides it for the rest of the capture.
    int top = m_changeTop;
    int minX = m_changeMinX;
    int maxX = m_changeMaxX;
    if (m_firstCheck) {
        top = changed.top();
        minX = changed.left();
        maxX = changed.right();
        qDebug().nospace() << "[ScrollingCapture] Changed region: x[" << minX << "," << maxX << "] y[" << top << ","
                           << changed.bottom() << "]";
    }
    const int regionHeight = m_lastFrame.height() - top;
    const int regionWidth = maxX - minX + 1;
    // Both are compared in grey, the new frame's whole region too.
    const QImage region = m_lastFrame.copy(minX, top, regionWidth, regionHeight).convertToFormat(QImage::Format_Grayscale8);
    const QImage current =
        m_currentFrame.copy(minX, top, regionWidth, regionHeight).convertToFormat(QImage::Format_Grayscale8);
    const int rows = templateRows(regionHeight);
    const QImage templ = current.copy(0, 0, regionWidth, rows);

    // 5. Acceptance. The restricted range is trusted only with a near-exact answer that no
    // other offset rivals; otherwise every offset is searched.
    const auto [lowest, highest] = searchRange(m_averageScroll, m_manualMode);
    QList<MatchResult> results;
    MatchResult match = findMostSimilarRegion(region, templ, lowest, highest, &results);
    const double area = double(regionWidth) * rows;
    auto normalised = [area](const MatchResult &m) { return area >= 1 ? m.error / area : kNoAnswer; };
    double n = normalised(match);
    if (lowest > 0 || highest >= 0) {
        const bool poor = area < 1 || n >= kNotScrolledError;
        const bool ambiguous = !poor && rivalled(results, match, area);
        if (poor)
            qDebug() << "[ScrollingCapture] Restricted search poor (error:" << n << "), falling back to full range";
        else if (ambiguous)
            qDebug() << "[ScrollingCapture] Restricted search ambiguous, falling back to full range";
        if (poor || ambiguous) {
            match = findMostSimilarRegion(region, templ, 0, -1, &results);
            n = normalised(match);
        }
    }
    m_lastNormalizedError = n;
    qDebug() << "[ScrollingCapture] Match Y:" << match.y << " Error:" << match.error << " Normalized:" << n
             << " Confidence:" << match.confidence;

    // The whole height of the region, old and new, for what the template alone cannot tell.
    auto shiftError = [&](int offset) { return overlapError(region, current, offset); };

    // Several offsets fit the template about as well: a still page and one moved by whole
    // lines of evenly spaced text look alike in it. The rows below the template, down to the
    // edge where new content enters, decide; when they cannot, the frame is not stitched.
    const QList<MatchResult> candidates = rivals(results, match, area);
    if (candidates.size() > 1) {
        const std::optional<MatchResult> best =
            clearlyBest(candidates, [&](int offset) { return shiftError(offset).mean; });
        if (!best) {
            qDebug() << "[ScrollingCapture] Ambiguous match: offsets" << candidates.size()
                     << "fit about as well; waiting for the next frame. Count:" << m_failedMatchCount + 1 << "/"
                     << kMaxFailedMatches;
            return FrameOutcome::UnmatchedUnreliable;
        }
        qDebug() << "[ScrollingCapture] Ambiguous template match resolved over the whole region: Y=" << best->y
                 << "of" << candidates.size() << "candidates";
        match = *best;
        n = normalised(match);
        m_lastNormalizedError = n;
    }

    bool robustTried = false;
    MatchResult robust;
    if (match.y == 0) {
        if (n < kNotScrolledError)
            return still();
        qDebug() << "[ScrollingCapture] SSD failed, trying robust fallback...";
        robust = findRobustMatch(region, templ);
        robustTried = true;
        if (robust.y <= 0 || !(robust.confidence > kConfidentRobust)) {
            qDebug() << "[ScrollingCapture] Robust match also failed (Y=" << robust.y << " confidence=" << robust.confidence
                     << "). Count:" << m_failedMatchCount + 1 << "/" << kMaxFailedMatches;
            return FrameOutcome::UnmatchedNoOffset;
        }
        qDebug() << "[ScrollingCapture] Robust match succeeded: Y=" << robust.y << " confidence=" << robust.confidence;
        match = robust;
    }
    if (n > kPoorError) {
        if (match.confidence > kConfidentSsd) {
            qDebug() << "[ScrollingCapture] High error but confident match (confidence:" << match.confidence
                     << "), accepting";
        } else {
            if (!robustTried)
                robust = findRobustMatch(region, templ);
            if (robust.y < 1 || !(robust.confidence > kConfidentRobust)) {
                qDebug() << "[ScrollingCapture] Unreliable match, robust also failed. Count:" << m_failedMatchCount + 1
                         << "/" << kMaxFailedMatches;
                return FrameOutcome::UnmatchedUnreliable;
            }
            qDebug() << "[ScrollingCapture] SSD unreliable but robust match OK: Y=" << robust.y
                     << " confidence=" << robust.confidence;
            match = robust;
        }
    }

    // The page moved only when the shifted old frame explains the new one clearly better
    // than the old frame as it was; and the shift is taken only when it reproduces the new
    // frame in at least three rows in four (the others may hold a caret or moving content).
    // A shift by whole lines of text that differ only a little fits the template well enough
    // to look sure, but leaves every line slightly wrong.
    const OverlapError moved = shiftError(match.y);
    const OverlapError unmoved = shiftError(0);
    if (!(moved.mean <= unmoved.mean * kMovedRatio)) {
        qDebug() << "[ScrollingCapture] A shift of" << match.y << "rows explains the frame no better than a still page ("
                 << moved.mean << "vs" << unmoved.mean << "): not scrolled";
        return still();
    }
    if (!(moved.bestRows < kNotScrolledError)) {
        qDebug() << "[ScrollingCapture] A shift of" << match.y << "rows does not reproduce the frame (error"
                 << moved.bestRows << "in its best rows); waiting for the next frame. Count:" << m_failedMatchCount + 1
                 << "/" << kMaxFailedMatches;
        return FrameOutcome::UnmatchedUnreliable;
    }
    if (m_firstCheck) {
        m_changeTop = top;
        m_changeBottom = changed.bottom();
        m_changeMinX = minX;
        m_changeMaxX = maxX;
        m_firstCheck = false;
    }

    // 6. Where the new rows go, and the limits.
    const int scrolled = match.y;
    const int paintStart = m_stitchedHeight - regionHeight + scrolled;
    const QImage newPart = m_currentFrame.copy(0, top, m_currentFrame.width(), m_currentFrame.height() - top);
    const int newHeight = paintStart + newPart.height();
    qDebug() << "[ScrollingCapture] Stitching: paintStart=" << paintStart << " newHeight=" << newHeight;
    const int width = m_stitchBuffer.isNull() ? m_lastFrame.width() : m_stitchBuffer.width();
    const qint64 bytes = qint64(width) * newHeight * 4;
    if (newHeight > kMaxResultRows || bytes > kMaxBufferBytes) {
        qDebug() << "[ScrollingCapture] Image too large: height=" << newHeight << " bytes=" << bytes;
        return FrameOutcome::TooLarge;
    }
    if (!ensureBufferCapacity(width, newHeight)) {
        qWarning() << "[ScrollingCapture] Memory allocation failed at height:" << newHeight
                   << "Finishing with current result (height:" << m_stitchedHeight << ")";
        return FrameOutcome::BufferFailed;
    }

    // 7. The seam: where old and new rows differ least, blended across a band around it.
    const int overlap = m_stitchedHeight - paintStart;
    int copyFrom = 0; // the first row of the new part that is copied as it is
    if (overlap > kBlendMinOverlap && m_stitchBuffer.format() == newPart.format()) {
        const int columns = std::min(m_stitchBuffer.width(), newPart.width());
        int seam = overlap / 2;
        double best = kNoAnswer;
        for (int i = 2; i < overlap - 2; ++i) {
            const int b = paintStart + i;
            if (b < 0 || b >= m_stitchBuffer.height())
                continue;
            const QRgb *old = reinterpret_cast<const QRgb *>(m_stitchBuffer.constScanLine(b));
            const QRgb *fresh = reinterpret_cast<const QRgb *>(newPart.constScanLine(i));
            double s = 0.0;
            for (int x = 0; x < columns; x += 4) {
                const int db = qBlue(old[x]) - qBlue(fresh[x]);
                const int dg = qGreen(old[x]) - qGreen(fresh[x]);
                const int dr = qRed(old[x]) - qRed(fresh[x]);
                s += double(db * db + dg * dg + dr * dr);
            }
            if (s < best) {
                best = s;
                seam = i;
            }
        }
        const int bandStart = std::max(0, seam - kBlendHalfBand);
        const int bandEnd = std::min(overlap, seam + kBlendHalfBand);
        const float length = float(std::max(1, bandEnd - bandStart));
        for (int j = bandStart; j < bandEnd; ++j) {
            const int b = paintStart + j;
            if (b < 0 || b >= m_stitchBuffer.height() || j >= newPart.height())
                continue;
            const float t = float(j - bandStart) / length;
            const auto mix = [t](int o, int f) { return int(float(o) * (1.0f - t) + float(f) * t); };
            QRgb *old = reinterpret_cast<QRgb *>(m_stitchBuffer.scanLine(b));
            const QRgb *fresh = reinterpret_cast<const QRgb *>(newPart.constScanLine(j));
            for (int x = 0; x < columns; ++x) {
                old[x] = qRgba(mix(qRed(old[x]), qRed(fresh[x])), mix(qGreen(old[x]), qGreen(fresh[x])),
                               mix(qBlue(old[x]), qBlue(fresh[x])), 255);
            }
        }
        copyFrom = bandEnd;
    }
    if (copyFrom < newPart.height()) {
        QPainter painter(&m_stitchBuffer);
        painter.drawImage(QPoint(0, paintStart + copyFrom), newPart,
                          QRect(0, copyFrom, newPart.width(), newPart.height() - copyFrom));
    }

    m_stitchedHeight = newHeight;
    m_averageScroll = m_averageScroll < 0 ? scrolled : (scrolled + 2 * m_averageScroll) / 3;
    return FrameOutcome::Stitched;
}

bool ScrollingCapture::ensureBufferCapacity(int width, int requiredRows)
{
    if (!m_stitchBuffer.isNull() && m_stitchBuffer.width() == width && m_stitchBuffer.height() >= requiredRows)
        return true;
    int rows = (requiredRows / kGrowthRows + 1) * kGrowthRows;
    if (width <= 0)
        return false;
    if (qint64(rows) * width * 4 > kMaxBufferBytes) {
        rows = int(kMaxBufferBytes / (qint64(width) * 4));
        if (rows < requiredRows)
            return false;
    }
    QImage grown(width, rows, QImage::Format_ARGB32);
    if (grown.isNull()) {
        qWarning() << "[ScrollingCapture] Failed to allocate buffer:" << width << "x" << rows;
        return false;
    }
    grown.fill(Qt::transparent);
    if (!m_stitchBuffer.isNull() && m_stitchedHeight > 0) {
        QPainter painter(&grown);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), m_stitchBuffer, QRect(0, 0, m_stitchBuffer.width(), m_stitchedHeight));
    }
    m_stitchBuffer = grown;
    qDebug() << "[ScrollingCapture] Buffer resized to:" << width << "x" << rows << "(used:" << m_stitchedHeight
             << ", required:" << requiredRows << ")";
    return true;
}

void ScrollingCapture::captureExtraStrip(int extraLogicalHeight)
{
    const int height = m_devicePixelRatio > 1.0 ? int(extraLogicalHeight * m_devicePixelRatio + 0.5) : extraLogicalHeight;
    const QRect strip(m_captureRect.x(), m_captureRect.y() + m_captureRect.height(), m_captureRect.width(), height);
    qDebug() << "[ScrollingCapture] Capturing extra strip:" << strip;
    QImage grab = captureScreenRect(strip);
    if (!grab.isNull() && !m_stitchBuffer.isNull() && m_stitchedHeight > 0) {
        if (grab.width() != m_stitchBuffer.width())
            grab = grab.scaled(m_stitchBuffer.width(), grab.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const int total = m_stitchedHeight + grab.height();
        if (total <= kMaxResultRows && ensureBufferCapacity(m_stitchBuffer.width(), total)) {
            QPainter painter(&m_stitchBuffer);
            painter.drawImage(QPoint(0, m_stitchedHeight), grab);
            painter.end();
            m_stitchedHeight = total;
            qDebug() << "[ScrollingCapture] Stitched extra strip, new height:" << m_stitchedHeight;
        }
    }
    finishCapture();
}
