// Speed of the local OCR engine core on the installed models (build/bin/models):
// session creation, and detection plus recognition of a 1920x1080 screenshot with
// about 30 text lines and of a single 800x200 line, as the median of timed runs after
// warm-up. Usage: bench_ocr [runs]

#include "ocr/OcrLite.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <cstdio>
#include <memory>
#include <string>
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

void report(const char *name, const OcrLite &core, const cv::Mat &image, int runs)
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
    const double total = median(totals);
    const double det = median(detectors);
    std::printf("%s %dx%d: %zu lines; median of %d runs: det+rec %.1f ms (detector %.1f ms, recognition %.1f ms, "
                "%.1f ms per line)\n",
                name, image.cols, image.rows, blocks, runs, total, det, total - det,
                blocks ? (total - det) / double(blocks) : 0.0);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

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

    report("screenshot", *core, toBgr(screenshot()), runs);
    report("one line", *core, toBgr(oneLine()), runs);
    return 0;
}
