// Speed of the local OCR engine core on the installed models (build/bin/models):
// session creation, detection plus recognition of a 1920x1080 screenshot with about 30
// text lines and of a single 800x200 line (detector and recogniser apart), and the median
// time per image over a set of small rendered screenshots (1 to 10 lines), each as the
// median of timed runs after warm-up. A digest of every recognised text, box and score
// shows whether a change of the engine changed any result.
//
//   bench_ocr [runs] [--save-set <folder>]
//
// --save-set writes the rendered set as PNG files into the folder. Pin the benchmark to two
// cores to measure as the service runs: taskset -c 0,1 build/bin/bench_ocr

#include "ocr/OcrLite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Timing
{
    double total = 0;
    double detector = 0;
    size_t blocks = 0;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0.0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0);
}

cv::Mat toBgr(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const cv::Mat view(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                       size_t(rgb.bytesPerLine()));
    cv::Mat bgr;
    cv::cvtColor(view, bgr, cv::COLOR_RGB2BGR);
    return bgr;
}

QFont font(int pixelSize)
{
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(pixelSize);
    return f;
}

// A desktop-like screenshot: a title bar, a side panel and 30 lines of mixed text.
QImage screenshot()
{
    static const char *const phrases[] = {
        "Quarterly report for the sales team, draft version 3",
        "会议记录：下周一上午十点在三楼会议室讨论项目进度",
        "Invoice #20481 due on 2024-07-15, total amount 1,284.50 EUR",
        "请在截图后使用快捷键复制识别出的文字到剪贴板",
        "The build finished in 42 seconds with 0 warnings",
        "用户反馈：界面清晰，响应速度快，希望增加更多语言",
    };
    QImage img(1920, 1080, QImage::Format_RGB32);
    img.fill(QColor(250, 250, 250));
    QPainter p(&img);
    p.fillRect(0, 0, 1920, 40, QColor(45, 45, 48));
    p.setPen(Qt::white);
    p.setFont(font(18));
    p.drawText(16, 27, QStringLiteral("Notes - Skarbo benchmark document"));
    p.fillRect(0, 40, 300, 1040, QColor(235, 238, 242));
    p.setPen(QColor(40, 40, 40));
    for (int i = 0; i < 30; ++i) {
        p.setFont(font(20 + (i % 3) * 2));
        const QString text = QString::fromUtf8(phrases[i % 6]) + QStringLiteral(" (%1)").arg(i + 1);
        p.drawText(340, 80 + i * 33, text);
    }
    p.end();
    return img;
}

QImage oneLine()
{
    QImage img(800, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.setFont(font(36));
    p.drawText(30, 115, QStringLiteral("Screenshot saved to the clipboard 2024"));
    p.end();
    return img;
}

// Small screenshots of 1 to 10 lines: dialogs, menus, notes and chat snippets in English and
// Chinese on light and dark backgrounds, at the sizes a user selects.
std::vector<QImage> renderedSet()
{
    static const char *const lines[] = {
        "File  Edit  View  Window  Help",
        "保存更改后重新启动应用程序",
        "Connection timed out after 30 seconds",
        "今天下午三点开会，请准时参加",
        "Total: 3 items, 2.4 MB",
        "设置 > 通用 > 语言与地区",
        "Press Ctrl+Shift+S to save a copy",
        "错误代码 0x80070005：拒绝访问",
        "Downloads  Documents  Pictures  Music",
        "版本 1.13.10 已是最新版本",
        "Meeting notes - project Skarbo, week 28",
        "请输入验证码后点击确认按钮",
    };
    std::vector<QImage> set;
    for (int i = 0; i < 24; ++i) {
        const int count = 1 + (i * 7) % 10;
        const int pixelSize = 14 + (i % 5) * 3;
        const bool dark = i % 4 == 3;
        const int lineHeight = pixelSize * 2;
        const int width = 260 + (i % 6) * 90 + pixelSize * 12;
        QImage img(width, 24 + count * lineHeight, QImage::Format_RGB32);
        img.fill(dark ? QColor(40, 42, 46) : QColor(i % 2 ? 255 : 246, 246, 248));
        QPainter p(&img);
        p.setPen(dark ? QColor(230, 230, 230) : QColor(30, 30, 30));
        p.setFont(font(pixelSize));
        for (int l = 0; l < count; ++l)
            p.drawText(12 + (l % 3) * 6, 12 + l * lineHeight + pixelSize + pixelSize / 2, QString::fromUtf8(lines[(i + l * 5) % 12]));
        p.end();
        set.push_back(img);
    }
    return set;
}

// FNV-1a over the bytes of the results: equal digests mean identical text, boxes and scores.
struct Digest
{
    uint64_t text = 1469598103934665603ull;
    uint64_t exact = 1469598103934665603ull;
    static void mix(uint64_t &h, const void *data, size_t n)
    {
        const auto *b = static_cast<const unsigned char *>(data);
        for (size_t i = 0; i < n; ++i)
            h = (h ^ b[i]) * 1099511628211ull;
    }
    void add(const OcrResult &r)
    {
        for (const TextBlock &block : r.textBlocks) {
            mix(text, block.text.data(), block.text.size());
            mix(text, "\n", 1);
            mix(exact, block.text.data(), block.text.size());
            for (const cv::Point &pt : block.points)
                mix(exact, &pt, sizeof(pt));
            mix(exact, &block.boxScore, sizeof(block.boxScore));
            for (float f : block.textScores)
                mix(exact, &f, sizeof(f));
        }
    }
};

Timing runOnce(const OcrLite &core, const cv::Mat &image)
{
    const double t0 = nowMilliseconds();
    const OcrResult r = core.detect(image, 50, 960, 0.5f, 0.3f, 1.6f, false, false);
    Timing t;
    t.total = nowMilliseconds() - t0;
    t.detector = r.dbNetTime;
    t.blocks = r.textBlocks.size();
    return t;
}

void report(const char *name, const OcrLite &core, const cv::Mat &image, int runs, Digest &digest)
{
    for (int i = 0; i < 2; ++i)
        runOnce(core, image); // warm-up
    std::vector<double> totals, detectors;
    size_t blocks = 0;
    for (int i = 0; i < runs; ++i) {
        const Timing t = runOnce(core, image);
        totals.push_back(t.total);
        detectors.push_back(t.detector);
        blocks = t.blocks;
    }
    digest.add(core.detect(image, 50, 960, 0.5f, 0.3f, 1.6f, false, false));
    const double total = median(totals);
    const double det = median(detectors);
    std::printf("%s %dx%d: %zu lines; median of %d runs: det+rec %.1f ms (detector %.1f ms, recognition %.1f ms, "
                "%.1f ms per line)\n",
                name, image.cols, image.rows, blocks, runs, total, det, total - det,
                blocks ? (total - det) / double(blocks) : 0.0);
}

// Median time per image over the set: each image's own median of the runs, then the median of those.
void reportSet(const OcrLite &core, const std::vector<QImage> &set, int runs, Digest &digest)
{
    std::vector<double> perImage;
    size_t lines = 0;
    for (const QImage &img : set) {
        const cv::Mat image = toBgr(img);
        runOnce(core, image); // warm-up
        std::vector<double> totals;
        for (int i = 0; i < runs; ++i)
            totals.push_back(runOnce(core, image).total);
        perImage.push_back(median(totals));
        const OcrResult r = core.detect(image, 50, 960, 0.5f, 0.3f, 1.6f, false, false);
        lines += r.textBlocks.size();
        digest.add(r);
    }
    std::sort(perImage.begin(), perImage.end());
    std::printf("rendered set: %zu images, %zu lines; median per image %.1f ms (fastest %.1f ms, slowest %.1f ms)\n",
                set.size(), lines, median(perImage), perImage.front(), perImage.back());
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int runs = 10;
    QString saveFolder;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--save-set") == 0 && i + 1 < argc)
            saveFolder = QString::fromLocal8Bit(argv[++i]);
        else
            runs = std::max(1, std::atoi(argv[i]));
    }
    const std::vector<QImage> set = renderedSet();
    if (!saveFolder.isEmpty()) {
        QDir().mkpath(saveFolder);
        for (size_t i = 0; i < set.size(); ++i)
            set[i].save(QStringLiteral("%1/set-%2.png").arg(saveFolder).arg(i + 1, 2, 10, QLatin1Char('0')));
    }

    const std::string folder = QCoreApplication::applicationDirPath().toStdString();
    ortapi::setLibraryFolder(folder);
    const std::string models = folder + "/models/";

    std::vector<double> creations;
    std::unique_ptr<OcrLite> core;
    for (int i = 0; i < 3; ++i) {
        core.reset();
        const double t0 = nowMilliseconds();
        core = std::make_unique<OcrLite>();
        core->setThreadCount(2);
        core->initLogger(false, false, false);
        core->initModels(models + "det.onnx", std::string(), models + "rec.onnx", models + "ocr_dict.txt");
        creations.push_back(nowMilliseconds() - t0);
    }
    double load[1] = {0.0};
    getloadavg(load, 1);
    std::printf("ONNX Runtime %s, %u hardware threads, load average %.1f\n", ortapi::api().version.c_str(),
                std::thread::hardware_concurrency(), load[0]);
    std::printf("session creation (detector + recogniser + dictionary): first %.1f ms, median of 3 %.1f ms\n",
                creations.front(), median(creations));

    Digest digest;
    report("one line", *core, toBgr(oneLine()), runs, digest);
    report("screenshot", *core, toBgr(screenshot()), runs, digest);
    reportSet(*core, set, runs, digest);
    std::printf("result digest: text %016llx, text+boxes+scores %016llx\n", (unsigned long long)digest.text,
                (unsigned long long)digest.exact);
    return 0;
}
