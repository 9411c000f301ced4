// Decoded lines settled by the text around their punctuation: marks read in full width inside
// Latin text come out in ASCII, Chinese text keeps its own, lone Han characters that stand for
// a symbol give way to the runner-up.

#include "support/TestMain.h"

#include "ocr/LineInkExtent.h"
#include "ocr/LinePunctuation.h"
#include "ocr/LineSpaces.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace {

struct RunnerUp
{
    int position;   // index of the character in the line
    QString symbol; // the runner-up class
    float score;
};
using RunnerUps = QList<RunnerUp>;

// A dictionary of the characters used, and the line decoded as one class per character.
struct Decoded
{
    std::vector<std::string> keys{"#"};
    TextLine line;

    size_t key(char32_t c)
    {
        const std::string s = QString::fromUcs4(&c, 1).toStdString();
        const auto it = std::find(keys.begin(), keys.end(), s);
        if (it != keys.end())
            return size_t(it - keys.begin());
        keys.push_back(s);
        return keys.size() - 1;
    }
};

Decoded decoded(const QString &text, const RunnerUps &runnerUps)
{
    Decoded d;
    d.line.text = text.toStdString();
    for (const char32_t c : text.toUcs4()) {
        d.line.keys.push_back(d.key(c));
        d.line.textScores.push_back(0.9f);
        // Another character of some weight, as a dictionary of thousands leaves it.
        d.line.secondChoices.push_back({d.key(U'口'), 0.001f});
    }
    for (const RunnerUp &r : runnerUps)
        d.line.secondChoices[size_t(r.position)] = {d.key(r.symbol.toUcs4().front()), r.score};
    return d;
}

// A monospaced line drawn as a crop of the recogniser's input, and the line as read: each read
// character at the middle of the shown cell it stands for (a read space the picture does not
// show between two cells), one model step per 3 pixels.
struct ReadCrop
{
    QImage image;
    Decoded read;
    cv::Mat crop() { return cv::Mat(image.height(), image.width(), CV_8UC3, image.bits(), size_t(image.bytesPerLine())); }
};

ReadCrop readCrop(const QString &shown, const QString &read, QColor background, QColor text, bool underline = false)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(16);
    font.setUnderline(underline);
    const QFontMetrics metrics(font);
    ReadCrop r;
    r.image = QImage(metrics.horizontalAdvance(shown) + 12, 26, QImage::Format_RGB888);
    r.image.fill(background);
    QPainter p(&r.image);
    p.setPen(text);
    p.setFont(font);
    p.drawText(6, 18, shown);
    p.end();
    r.read = decoded(read, {});
    r.read.line.stepCount = size_t(r.image.width() / 3);
    const double cell = metrics.horizontalAdvance(QLatin1Char('x'));
    // Where a shown character starts: Han characters (drawn in a fallback font) are wider.
    const auto startOf = [&](int at) { return 6 + metrics.horizontalAdvance(shown.left(at)); };
    int at = 0;
    for (const QChar c : read) {
        if (c == QLatin1Char(' ') && (at >= shown.size() || shown.at(at) != c)) {
            r.read.line.steps.push_back(size_t(startOf(at) / 3));
            continue;
        }
        while (shown.at(at) != c)
            ++at;
        const double width = c.unicode() < 0x80 ? cell : metrics.horizontalAdvance(c);
        r.read.line.steps.push_back(size_t((startOf(at) + width / 2) / 3));
        ++at;
    }
    return r;
}

// A line of text in a 16-pixel monospaced font on a plain picture 40 pixels high, from x on
// the baseline.
QImage monoLine(const QString &text, int width, QColor background, QColor ink, int x, int baseline)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(16);
    QImage img(width, 40, QImage::Format_RGB888);
    img.fill(background);
    QPainter p(&img);
    p.setPen(ink);
    p.setFont(font);
    p.drawText(x, baseline, text);
    p.end();
    return img;
}

// The cell of monoLine's font.
int monoCell()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(16);
    return QFontMetrics(font).horizontalAdvance(QLatin1Char('x'));
}

} // namespace

Q_DECLARE_METATYPE(RunnerUps)

class TestLinePunctuation : public QObject
{
    Q_OBJECT
private slots:
    void settles_data()
    {
        QTest::addColumn<QString>("read");
        QTest::addColumn<RunnerUps>("runnerUps");
        QTest::addColumn<QString>("settled");

        // Latin neighbours: the ASCII form.
        QTest::newRow("comma in a C prototype")
            << QStringLiteral("extern char *tempnam (const char *__dir，const char *__pfx)") << RunnerUps{}
            << QStringLiteral("extern char *tempnam (const char *__dir, const char *__pfx)");
        QTest::newRow("brackets of a for loop")
            << QStringLiteral("for （;*s != '\\0';++s）") << RunnerUps{} << QStringLiteral("for (;*s != '\\0';++s)");
        QTest::newRow("run of a bracket and a semicolon at the end")
            << QStringLiteral("fflush (FILE *__stream）；") << RunnerUps{} << QStringLiteral("fflush (FILE *__stream);");
        QTest::newRow("colon and quotes in English")
            << QStringLiteral("Known issues：the “Open recent” list") << RunnerUps{}
            << QStringLiteral("Known issues:the \"Open recent\" list");
        QTest::newRow("corner bracket in a terminal") << QStringLiteral("[-t]【-u[0]1]]") << RunnerUps{}
                                                      << QStringLiteral("[-t][-u[0]1]]");
        QTest::newRow("closing quote after the ASCII one") << QStringLiteral("格式=\"date”") << RunnerUps{}
                                                           << QStringLiteral("格式=\"date\"");
        QTest::newRow("single quotes") << QStringLiteral("not ‘now'，‘minutes'") << RunnerUps{}
                                       << QStringLiteral("not 'now', 'minutes'");
        QTest::newRow("comma gets the space it stood for")
            << QStringLiteral("reads CSV，TSV and [see #412，#418]") << RunnerUps{}
            << QStringLiteral("reads CSV, TSV and [see #412, #418]");
        QTest::newRow("comma already followed by a space") << QStringLiteral("if DIR is not NULL， that value")
                                                           << RunnerUps{}
                                                           << QStringLiteral("if DIR is not NULL, that value");
        QTest::newRow("digits keep together") << QStringLiteral("total 1，284 items") << RunnerUps{}
                                              << QStringLiteral("total 1,284 items");
        QTest::newRow("nothing but symbols") << QStringLiteral("/=，%=，") << RunnerUps{}
                                             << QStringLiteral("/=, %=,");
        QTest::newRow("full-width letters") << QStringLiteral("ｄａｔｅ --help") << RunnerUps{}
                                            << QStringLiteral("date --help");

        // Chinese neighbours: as read.
        QTest::newRow("comma between Chinese") << QStringLiteral("分支，以") << RunnerUps{}
                                               << QStringLiteral("分支，以");
        QTest::newRow("Chinese quotation") << QStringLiteral("他说：“你好”。") << RunnerUps{}
                                           << QStringLiteral("他说：“你好”。");
        QTest::newRow("ellipsis before the closing quote") << QStringLiteral("“好吧……”") << RunnerUps{}
                                                           << QStringLiteral("“好吧……”");
        QTest::newRow("bracket and semicolon after Chinese")
            << QStringLiteral("ctime（文件状态信息最后变更的时间）；") << RunnerUps{}
            << QStringLiteral("ctime（文件状态信息最后变更的时间）；");
        QTest::newRow("symbols leading on to Chinese") << QStringLiteral("打印大小前将其除以<大小>；") << RunnerUps{}
                                                       << QStringLiteral("打印大小前将其除以<大小>；");

        // Where Latin and Chinese text meet.
        QTest::newRow("colon touching Chinese") << QStringLiteral("例如：grep -i 'hello world'") << RunnerUps{}
                                                << QStringLiteral("例如：grep -i 'hello world'");
        QTest::newRow("comma before Chinese") << QStringLiteral("日志位于 /tmp/demo.log，出错时") << RunnerUps{}
                                              << QStringLiteral("日志位于 /tmp/demo.log，出错时");
        QTest::newRow("Chinese beyond symbols, an option after")
            << QStringLiteral("-I[格式]，--iso-8601[=格式]") << RunnerUps{}
            << QStringLiteral("-I[格式], --iso-8601[=格式]");
        QTest::newRow("brackets around a Latin word in Chinese")
            << QStringLiteral("界面语言（默认为 zh_CN）。") << RunnerUps{}
            << QStringLiteral("界面语言（默认为 zh_CN）。");

        // Chinese prose keeps its marks beside English words, numbers, file names and at the
        // line's end; code inside it still takes ASCII.
        QTest::newRow("dash between English words in Chinese")
            << QStringLiteral("systemd，init－systemd 系统与服务管理器") << RunnerUps{}
            << QStringLiteral("systemd，init-systemd 系统与服务管理器");
        QTest::newRow("dash after a command's name, Chinese after it")
            << QStringLiteral("useradd－创建一个新用户") << RunnerUps{} << QStringLiteral("useradd-创建一个新用户");
        QTest::newRow("dash after a space after a name") << QStringLiteral("ls －列出目录内容") << RunnerUps{}
                                                          << QStringLiteral("ls -列出目录内容");
        QTest::newRow("full-width dash between Chinese") << QStringLiteral("第一－第二") << RunnerUps{}
                                                           << QStringLiteral("第一－第二");
        QTest::newRow("commas between English words in Chinese")
            << QStringLiteral("支持 Windows，macOS，Linux 三个平台") << RunnerUps{}
            << QStringLiteral("支持 Windows，macOS，Linux 三个平台");
        QTest::newRow("mark after an English word at the end") << QStringLiteral("本工具支持 Linux！") << RunnerUps{}
                                                               << QStringLiteral("本工具支持 Linux！");
        QTest::newRow("file name at the end") << QStringLiteral("详见 README.md，") << RunnerUps{}
                                              << QStringLiteral("详见 README.md，");
        QTest::newRow("after a closing bracket") << QStringLiteral("见 man(7)，groff(7)") << RunnerUps{}
                                                 << QStringLiteral("见 man(7)，groff(7)");
        QTest::newRow("between numbers") << QStringLiteral("比分 3：2") << RunnerUps{} << QStringLiteral("比分 3：2");
        QTest::newRow("quotation of English") << QStringLiteral("他说：“Hello，world！”") << RunnerUps{}
                                              << QStringLiteral("他说：“Hello，world！”");
        QTest::newRow("quotation closed in ASCII after a full-width mark")
            << QStringLiteral("他说：“Hello，world！\"") << RunnerUps{} << QStringLiteral("他说：“Hello，world！\"");
        QTest::newRow("option list in Chinese help") << QStringLiteral("-h，--help 显示帮助") << RunnerUps{}
                                                     << QStringLiteral("-h, --help 显示帮助");

        // Pairs.
        QTest::newRow("pair in Latin text") << QStringLiteral("foo（bar）") << RunnerUps{}
                                            << QStringLiteral("foo(bar)");
        QTest::newRow("pair after Chinese stays whole") << QStringLiteral("版本（v1.2）") << RunnerUps{}
                                                        << QStringLiteral("版本（v1.2）");
        // A call's brackets stand between Latin text: ASCII.
        QTest::newRow("call in Chinese prose") << QStringLiteral("调用 f（x）时") << RunnerUps{}
                                               << QStringLiteral("调用 f(x)时");
        // Option lists in a Chinese terminal: each bracket that opens an option, and its partner.
        QTest::newRow("option list of a Chinese man page")
            << QStringLiteral("［-t］[-u[0|1]][-V』【-W[0|1]］[-×[传输模式]]") << RunnerUps{}
            << QStringLiteral("[-t][-u[0|1]][-V][-W[0|1]][-×[传输模式]]");
        QTest::newRow("option after a Chinese word") << QStringLiteral("[-label名称］［--version］") << RunnerUps{}
                                                     << QStringLiteral("[-label名称][--version]");
        QTest::newRow("closing bracket of an ASCII opening")
            << QStringLiteral("[-n 字符数】 [-p 提示符］") << RunnerUps{} << QStringLiteral("[-n 字符数] [-p 提示符]");
        QTest::newRow("opening bracket of an ASCII closing") << QStringLiteral("用法：ls【选项]") << RunnerUps{}
                                                             << QStringLiteral("用法：ls[选项]");
        QTest::newRow("opening quote of an ASCII closing")
            << QStringLiteral("例如：“--block-size=M\"；参见") << RunnerUps{}
            << QStringLiteral("例如：\"--block-size=M\"；参见");
        QTest::newRow("closing quote of an ASCII opening") << QStringLiteral("git commit -m \"说明”写下")
                                                           << RunnerUps{}
                                                           << QStringLiteral("git commit -m \"说明\"写下");

        // A lone Han character between symbols and spaces, and its runner-up.
        QTest::newRow("lone Han at the end of a comment")
            << QStringLiteral("is allocated by `malloc'.  半") << RunnerUps{{27, QStringLiteral("*"), 0.3f}}
            << QStringLiteral("is allocated by `malloc'.  *");
        QTest::newRow("lone Han in quotes") << QStringLiteral("`十'") << RunnerUps{{1, QStringLiteral("|"), 0.4f}}
                                            << QStringLiteral("`|'");
        QTest::newRow("lone Han between spaces") << QStringLiteral("char 末 __dir")
                                                 << RunnerUps{{5, QStringLiteral("*"), 0.12f}}
                                                 << QStringLiteral("char * __dir");
        QTest::newRow("runner-up too weak") << QStringLiteral("char 末 __dir")
                                            << RunnerUps{{5, QStringLiteral("*"), 0.01f}}
                                            << QStringLiteral("char 末 __dir");
        QTest::newRow("runner-up is no symbol") << QStringLiteral("Qt 的 API")
                                                << RunnerUps{{3, QStringLiteral("地"), 0.3f}}
                                                << QStringLiteral("Qt 的 API");
        QTest::newRow("Han beside Han is not alone") << QStringLiteral("（*/=@丨中的一个）")
                                                     << RunnerUps{{5, QStringLiteral("|"), 0.33f}}
                                                     << QStringLiteral("（*/=@丨中的一个）");
        QTest::newRow("Han beside letters is not alone") << QStringLiteral("[0十1]")
                                                         << RunnerUps{{2, QStringLiteral("|"), 0.4f}}
                                                         << QStringLiteral("[0十1]");
        QTest::newRow("a line of one Han character") << QStringLiteral("十") << RunnerUps{{0, QStringLiteral("+"), 0.4f}}
                                                     << QStringLiteral("十");
    }
    void settles()
    {
        QFETCH(QString, read);
        QFETCH(RunnerUps, runnerUps);
        const Decoded d = decoded(read, runnerUps);
        // As the recogniser settles a line: Chinese prose when the line holds Chinese.
        QTEST(QString::fromStdString(settleLinePunctuation(d.line, d.keys, lineContext(d.line, d.keys, cv::Mat(), false))),
              "settled");
    }

    // A Han character drawn like its runner-up gives way only where the picture shows a glyph
    // narrower than a Han character.
    void lookAlikeNeedsANarrowGlyph_data()
    {
        QTest::addColumn<QString>("read");
        QTest::addColumn<RunnerUps>("runnerUps");
        QTest::addColumn<int>("narrow");
        QTest::addColumn<QString>("settled");
        QTest::newRow("Han numeral in brackets") << QStringLiteral("(二) 适用范围")
                                                 << RunnerUps{{1, QStringLiteral("="), 0.3f}} << 0
                                                 << QStringLiteral("(二) 适用范围");
        QTest::newRow("Han numeral at the end") << QStringLiteral("型号A-十") << RunnerUps{{4, QStringLiteral("+"), 0.3f}}
                                                << 0 << QStringLiteral("型号A-十");
        QTest::newRow("Han numerals between spaces")
            << QStringLiteral("A = 一 + 二") << RunnerUps{{4, QStringLiteral("_"), 0.3f}, {8, QStringLiteral("="), 0.2f}}
            << 0 << QStringLiteral("A = 一 + 二");
        QTest::newRow("width unknown") << QStringLiteral("a 十 b") << RunnerUps{{2, QStringLiteral("+"), 0.3f}} << -1
                                       << QStringLiteral("a 十 b");
        QTest::newRow("a narrow glyph") << QStringLiteral("a 十 b") << RunnerUps{{2, QStringLiteral("+"), 0.3f}} << 1
                                        << QStringLiteral("a + b");
        QTest::newRow("no look-alike: the runner-up as before")
            << QStringLiteral("char 末 __dir") << RunnerUps{{5, QStringLiteral("*"), 0.12f}} << 0
            << QStringLiteral("char * __dir");
    }
    void lookAlikeNeedsANarrowGlyph()
    {
        QFETCH(QString, read);
        QFETCH(RunnerUps, runnerUps);
        QFETCH(int, narrow);
        const Decoded d = decoded(read, runnerUps);
        LineContext context = lineContext(d.line, d.keys, cv::Mat(), false);
        context.drawnNarrow = [narrow](size_t) { return narrow; };
        QTEST(QString::fromStdString(settleLinePunctuation(d.line, d.keys, context)), "settled");
    }

    // The picture tells a Han character from an ASCII symbol drawn alike by the width of its ink.
    void inkWidthTellsHanFromSymbol()
    {
        for (const bool dark : {false, true}) {
            QImage img(150, 28, QImage::Format_RGB888);
            img.fill(dark ? QColor(30, 30, 30) : Qt::white);
            QPainter p(&img);
            p.setPen(dark ? QColor(220, 220, 220) : Qt::black);
            QFont font(QStringLiteral("WenQuanYi Micro Hei"));
            font.setPixelSize(16);
            p.setFont(font);
            p.drawText(4, 20, QStringLiteral("A = 十 + 二"));
            p.end();
            const cv::Mat line(img.height(), img.width(), CV_8UC3, img.bits(), size_t(img.bytesPerLine()));
            // Steps over the line's width (one per 5 pixels) at each glyph's middle.
            TextLine decoded;
            decoded.stepCount = 30;
            const QFontMetrics metrics(font);
            const QString text = QStringLiteral("A = 十 + 二");
            for (const int position : {2, 4, 6, 8}) {
                const int middle = 4 + metrics.horizontalAdvance(text.left(position)) +
                                   metrics.horizontalAdvance(text.at(position)) / 2;
                decoded.steps.push_back(size_t(middle / 5));
            }
            QCOMPARE(inkNarrowerThanHan(line, decoded, 0), 1); // =
            QCOMPARE(inkNarrowerThanHan(line, decoded, 1), 0); // 十
            QCOMPARE(inkNarrowerThanHan(line, decoded, 2), 1); // +
            QCOMPARE(inkNarrowerThanHan(line, decoded, 3), 0); // 二
            QCOMPARE(inkNarrowerThanHan(cv::Mat(), decoded, 0), -1);
        }
    }

    // Where the picture tells a mark's width: in a row with Chinese, a narrow cell makes a
    // bracket, comma or semicolon ASCII (a wide one tells nothing); the yen sign both ways.
    void pictureTellsTheWidth_data()
    {
        QTest::addColumn<QString>("read");
        QTest::addColumn<QList<int>>("drawn"); // per character: 1 wide, 0 narrow, -1 unknown
        QTest::addColumn<QString>("settled");
        QTest::newRow("ASCII brackets in Chinese prose") << QStringLiteral("管理器（systemd）自身")
                                                         << QList<int>{-1, -1, -1, 0, -1, -1, -1, -1, -1, -1, -1, 0}
                                                         << QStringLiteral("管理器(systemd)自身");
        QTest::newRow("a wide cell keeps them") << QStringLiteral("管理器（systemd）自身")
                                                << QList<int>{-1, -1, -1, 1, -1, -1, -1, -1, -1, -1, -1, 1}
                                                << QStringLiteral("管理器（systemd）自身");
        QTest::newRow("the partner follows") << QStringLiteral("进程（PID=1）运行") << QList<int>{-1, -1, 0}
                                             << QStringLiteral("进程(PID=1)运行");
        QTest::newRow("ASCII comma in Chinese prose") << QStringLiteral("自身，并且") << QList<int>{-1, -1, 0}
                                                      << QStringLiteral("自身,并且");
        QTest::newRow("full-width comma kept") << QStringLiteral("自身，并且") << QList<int>{-1, -1, 1}
                                               << QStringLiteral("自身，并且");
        QTest::newRow("yen drawn narrow") << QStringLiteral("￥1,280.00") << QList<int>{0}
                                          << QStringLiteral("¥1,280.00");
        QTest::newRow("yen drawn wide") << QStringLiteral("合计 ¥35.50") << QList<int>{-1, -1, -1, 1}
                                        << QStringLiteral("合计 ￥35.50");
        QTest::newRow("yen not told") << QStringLiteral("￥800") << QList<int>{} << QStringLiteral("￥800");
        QTest::newRow("Latin text keeps its own rule") << QStringLiteral("foo（bar）") << QList<int>{-1, -1, -1, 1}
                                                       << QStringLiteral("foo(bar)");
    }
    void pictureTellsTheWidth()
    {
        QFETCH(QString, read);
        QFETCH(QList<int>, drawn);
        const Decoded d = decoded(read, {});
        LineContext context = lineContext(d.line, d.keys, cv::Mat(), false);
        context.drawnWide = [drawn](size_t i) { return int(i) < drawn.size() ? drawn[int(i)] : -1; };
        QTEST(QString::fromStdString(settleLinePunctuation(d.line, d.keys, context)), "settled");
    }

    // The cell a mark is drawn in, measured on rendered lines: ASCII brackets between Chinese
    // text against full-width ones, and the yen sign of a Latin font against the full-width one.
    void inkTellsTheCell()
    {
        struct Case
        {
            QString family, text;
            int index, wide;
        };
        const QList<Case> cases{
            {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("管理器(systemd)自身"), 3, 0},
            {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("自身,并且"), 2, 0},
            {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("自身，并且"), 2, 1},
            {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("版本（v1.2）说明"), 2, 1},
            {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("版本（v1.2）说明"), 7, 1},
            {QStringLiteral("DejaVu Sans"), QStringLiteral("¥1,280.00"), 0, 0},
            {QStringLiteral("Liberation Sans"), QStringLiteral("¥1,280.00"), 0, 0},
            {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("￥1,280.00"), 0, 1},
        };
        for (const Case &c : cases) {
            QFont font(c.family);
            font.setPixelSize(20);
            const QFontMetrics metrics(font);
            QImage img(metrics.horizontalAdvance(c.text) + 16, 32, QImage::Format_RGB888);
            img.fill(Qt::white);
            QPainter p(&img);
            p.setPen(Qt::black);
            p.setFont(font);
            p.drawText(8, 24, c.text);
            p.end();
            const cv::Mat crop(img.height(), img.width(), CV_8UC3, img.bits(), size_t(img.bytesPerLine()));
            Decoded d = decoded(c.text, {});
            // One step per 4 pixels, each character's at its middle.
            d.line.stepCount = size_t(img.width() / 4);
            for (int i = 0; i < c.text.size(); ++i)
                d.line.steps.push_back(size_t((8 + metrics.horizontalAdvance(c.text.left(i)) +
                                               metrics.horizontalAdvance(c.text.at(i)) / 2) / 4));
            const int wide = LineInk(crop, d.line).cellWide(d.line, d.keys, size_t(c.index));
            QVERIFY2(wide == c.wide, qPrintable(QStringLiteral("%1 at %2: %3").arg(c.text).arg(c.index).arg(wide)));
        }
    }

    // Underscores drawn as one low stroke come out as many as the stroke has cells; a stroke
    // under letters (an underline) adds none.
    void underscoresCountedByTheirStroke_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("read");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QString>("counted");
        QTest::newRow("leading pair read as one") << QStringLiteral("__pid_t __pid;") << QStringLiteral("_pid_t _pid;")
                                                  << false << QStringLiteral("__pid_t __pid;");
        QTest::newRow("leading pair not read") << QStringLiteral("#define __need_NULL")
                                               << QStringLiteral("#define need_NULL") << false
                                               << QStringLiteral("#define __need_NULL");
        QTest::newRow("before a capital") << QStringLiteral("#ifdef __USE_MISC") << QStringLiteral("#ifdef USE_MISC")
                                          << false << QStringLiteral("#ifdef __USE_MISC");
        QTest::newRow("three in a row") << QStringLiteral("need___va_list") << QStringLiteral("need_va_list") << false
                                        << QStringLiteral("need___va_list");
        // The letters either side of the left-out marks stand cells apart: the cell is measured
        // without them.
        QTest::newRow("none of five read") << QStringLiteral("#define __need___va_list")
                                           << QStringLiteral("#define needva_list") << false
                                           << QStringLiteral("#define __need___va_list");
        QTest::newRow("read whole") << QStringLiteral("x__y = __init__") << QStringLiteral("x__y = __init__") << false
                                    << QStringLiteral("x__y = __init__");
        QTest::newRow("underlined word") << QStringLiteral("see Cable") << QStringLiteral("see Cable") << true
                                         << QStringLiteral("see Cable");
    }
    void underscoresCountedByTheirStroke()
    {
        QFETCH(QString, shown);
        QFETCH(QString, read);
        QFETCH(bool, underline);
        ReadCrop r = readCrop(shown, read, QColor(30, 30, 30), QColor(220, 220, 220), underline);
        Decoded &d = r.read;
        d.key(U'_');
        recountUnderscores(d.line, d.keys, r.crop());
        QTEST(QString::fromStdString(d.line.text), "counted");
        QCOMPARE(d.line.keys.size(), size_t(QString::fromStdString(d.line.text).size()));
    }

    // A crop cut from a box that leans: the thin stroke of "__" steps down a row halfway, with a
    // pixel's break where it steps.
    void underscoresOfALeaningCrop()
    {
        const QString shown = QStringLiteral("char *const __envp[])");
        ReadCrop r = readCrop(shown, QStringLiteral("char *const _envp[])"), QColor(250, 250, 250), QColor(30, 30, 30));
        Decoded &d = r.read;
        d.key(U'_');
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPixelSize(16);
        const QFontMetrics metrics(font);
        const int x0 = 6 + metrics.horizontalAdvance(shown.left(12)), x1 = 6 + metrics.horizontalAdvance(shown.left(14)) - 1;
        // The drawn underscores give way to one pixel-thin stroke on two rows.
        QPainter p(&r.image);
        p.fillRect(QRect(x0, 19, x1 - x0 + 1, 7), QColor(250, 250, 250));
        const int middle = (x0 + x1) / 2;
        p.fillRect(QRect(x0, 20, middle - x0, 1), QColor(30, 30, 30));
        p.fillRect(QRect(middle + 1, 21, x1 - middle, 1), QColor(30, 30, 30));
        p.end();
        recountUnderscores(d.line, d.keys, r.crop());
        QCOMPARE(QString::fromStdString(d.line.text), shown.toStdString().c_str());
    }

    // Dashes that follow each other, read as one or parted by a space, come out one per stroke
    // shown; dashes a space apart, and a single one, stay as read.
    void dashesCountedByTheirStrokes_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("counted");
        QTest::newRow("parted by a space") << QStringLiteral("--color[=WHEN]") << QStringLiteral("- -color[=WHEN]")
                                           << QStringLiteral("--color[=WHEN]");
        QTest::newRow("pair read as one") << QStringLiteral("-d, --directory") << QStringLiteral("-d, -directory")
                                          << QStringLiteral("-d, --directory");
        QTest::newRow("inside a word") << QStringLiteral("a--b + cd;") << QStringLiteral("a-b + cd;")
                                       << QStringLiteral("a--b + cd;");
        QTest::newRow("a space apart") << QStringLiteral("ab - -c") << QStringLiteral("ab - -c")
                                       << QStringLiteral("ab - -c");
        QTest::newRow("single") << QStringLiteral("x = a-b;") << QStringLiteral("x = a-b;")
                                << QStringLiteral("x = a-b;");
    }
    void dashesCountedByTheirStrokes()
    {
        QFETCH(QString, shown);
        QFETCH(QString, read);
        ReadCrop r = readCrop(shown, read, QColor(250, 250, 250), QColor(20, 20, 20));
        Decoded &d = r.read;
        recountDashes(d.line, d.keys, r.crop());
        QTEST(QString::fromStdString(d.line.text), "counted");
        QCOMPARE(d.line.keys.size(), size_t(QString::fromStdString(d.line.text).size()));
        QCOMPARE(d.line.steps.size(), d.line.keys.size());
    }

    // A space the recogniser left out where the picture shows a blank cell goes in; letters,
    // marks and Chinese text drawn close together stay as read, and so does a space read.
    void spacesWhereTheCellIsBlank_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("spaced");
        QTest::newRow("after a comma") << QStringLiteral("-a, --all") << QStringLiteral("-a,--all")
                                       << QStringLiteral("-a, --all");
        QTest::newRow("before dashes") << QStringLiteral("tar --delete [--file A]")
                                       << QStringLiteral("tar--delete[--file A]")
                                       << QStringLiteral("tar --delete [--file A]");
        QTest::newRow("after a full stop") << QStringLiteral("given. This one") << QStringLiteral("given.This one")
                                           << QStringLiteral("given. This one");
        QTest::newRow("narrow marks close together")
            << QStringLiteral("f(a,-1) || b..c;") << QStringLiteral("f(a,-1) || b..c;")
            << QStringLiteral("f(a,-1) || b..c;");
        QTest::newRow("underscores") << QStringLiteral("size_t __n) __THROW") << QStringLiteral("size_t __n) __THROW")
                                     << QStringLiteral("size_t __n) __THROW");
        QTest::newRow("Latin in Chinese") << QStringLiteral("与 -l 同时使用时的输出") << QStringLiteral("与-l同时使用时的输出")
                                          << QStringLiteral("与 -l 同时使用时的输出");
        QTest::newRow("Chinese without spaces") << QStringLiteral("使用C语言编写的程序库")
                                                << QStringLiteral("使用C语言编写的程序库")
                                                << QStringLiteral("使用C语言编写的程序库");
        QTest::newRow("full-width comma") << QStringLiteral("分支，以及合并的提交") << QStringLiteral("分支，以及合并的提交")
                                          << QStringLiteral("分支，以及合并的提交");
    }
    void spacesWhereTheCellIsBlank()
    {
        QFETCH(QString, shown);
        QFETCH(QString, read);
        ReadCrop r = readCrop(shown, read, QColor(250, 250, 250), QColor(20, 20, 20));
        Decoded &d = r.read;
        d.key(U' ');
        restoreBlankSpaces(d.line, d.keys, r.crop());
        QTEST(QString::fromStdString(d.line.text), "spaced");
        QCOMPARE(d.line.keys.size(), size_t(QString::fromStdString(d.line.text).size()));
        QCOMPARE(d.line.steps.size(), d.line.keys.size());
    }

    // The dashes the detector left out before a word are taken into its box, level or tilted by
    // a few pixels as the detector tilts short boxes, with a blank margin before the first one;
    // so is a dash the box begins right on. A letter the box begins on is left as it is.
    void boxWidenedOverLeadingDashes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tilt");
        QTest::addColumn<bool>("fromFirstInk");
        QTest::addColumn<bool>("widened");
        QTest::newRow("level") << QStringLiteral("--directory") << 0 << false << true;
        QTest::newRow("tilted by 3 pixels") << QStringLiteral("--directory") << 3 << false << true;
        QTest::newRow("tilted by 5 pixels") << QStringLiteral("--directory") << 5 << false << true;
        QTest::newRow("box begins on the dash") << QStringLiteral("-B, --ignore") << 0 << true << true;
        QTest::newRow("box begins on a letter") << QStringLiteral("Homework") << 0 << true << false;
    }
    void boxWidenedOverLeadingDashes()
    {
        QFETCH(QString, text);
        QFETCH(int, tilt);
        QFETCH(bool, fromFirstInk);
        QFETCH(bool, widened);
        const int cell = monoCell();
        const int textX = 40;
        QImage img = monoLine(text, 300, QColor(250, 250, 250), QColor(20, 20, 20), textX, 26);
        const cv::Mat picture(img.height(), img.width(), CV_8UC3, img.bits(), size_t(img.bytesPerLine()));
        int firstInk = img.width();
        for (int x = 0; x < img.width() && firstInk == img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (qGray(img.pixel(x, y)) < 128) {
                    firstInk = x;
                    break;
                }
        // The detector's box, 22 pixels high and 70 long: from the word's first letter, or from
        // the first ink.
        const int x0 = fromFirstInk ? firstInk : textX + 2 * cell, x1 = x0 + 70;
        TextBox box;
        box.points = {{x0, 9 + tilt}, {x1, 9}, {x1, 31}, {x0, 31 + tilt}};
        std::vector<TextBox> boxes{box};
        widenOverLineInk(picture, boxes);
        const int left = std::min(boxes[0].points[0].x, boxes[0].points[3].x);
        const QString where = QStringLiteral("box from %1, first ink at %2").arg(left).arg(firstInk);
        if (widened)
            QVERIFY2(left <= firstInk - 2 && left >= firstInk - cell, qPrintable(where));
        else
            QVERIFY2(left == firstInk, qPrintable(where));
    }

    // The widening crosses the blank between two dashes even where it is wider than a letter's
    // ("-rw-r--r--" with the dashes' faint ends under the threshold), and only there: not from a
    // letter, not to a letter or a dot, not to the tops of the line below at the box's foot.
    void boxWidenedOverDashesFarApart_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("beyond");
        QTest::addColumn<bool>("widened");
        QTest::newRow("dash to dash") << QStringLiteral("dash") << QStringLiteral("dash") << true;
        QTest::newRow("dash to letter") << QStringLiteral("dash") << QStringLiteral("letter") << false;
        QTest::newRow("dash to dot") << QStringLiteral("dash") << QStringLiteral("dot") << false;
        QTest::newRow("letter to dash") << QStringLiteral("letter") << QStringLiteral("dash") << false;
        QTest::newRow("along the line below") << QStringLiteral("foot") << QStringLiteral("foot") << false;
    }
    void boxWidenedOverDashesFarApart()
    {
        QFETCH(QString, last);
        QFETCH(QString, beyond);
        QFETCH(bool, widened);
        QImage img = monoLine(QStringLiteral("-rw-r"), 300, QColor(250, 250, 250), QColor(20, 20, 20), 40, 26);
        // The rows of the first dash's ink.
        int dashTop = -1, dashBottom = -1;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 40; x < 40 + monoCell(); ++x) {
                if (qGray(img.pixel(x, y)) < 128) {
                    dashTop = dashTop < 0 ? y : dashTop;
                    dashBottom = y;
                }
            }
        }
        QVERIFY(dashTop > 0 && dashBottom - dashTop < 3);
        const int dashRows = dashBottom - dashTop + 1;
        // The box's last mark, then 8 blank columns (wider than a letter's blank in a 22-pixel
        // box) and the mark beyond: a dash, a letter, a dot, or a stroke at the box's foot (the
        // top of a character of the line below).
        const int a0 = 40 + 5 * monoCell() + 3, a1 = a0 + 4;
        const int b0 = a1 + 9, b1 = b0 + 4;
        const auto mark = [&](QPainter &p, const QString &kind, int x0, int x1) {
            const QColor ink(20, 20, 20);
            if (kind == QLatin1String("dash"))
                p.fillRect(QRect(x0, dashTop, x1 - x0 + 1, dashRows), ink);
            else if (kind == QLatin1String("letter"))
                p.fillRect(QRect(x0, 14, x1 - x0 + 1, 13), ink);
            else if (kind == QLatin1String("dot"))
                p.fillRect(QRect(x0, dashTop, 2, 2), ink);
            else
                p.fillRect(QRect(x0, 30, x1 - x0 + 1, 2), ink);
        };
        QPainter p(&img);
        mark(p, last, a0, a1);
        mark(p, beyond, b0, b1);
        p.end();
        const cv::Mat picture(img.height(), img.width(), CV_8UC3, img.bits(), size_t(img.bytesPerLine()));
        TextBox box;
        box.points = {{38, 9}, {a1, 9}, {a1, 31}, {38, 31}};
        std::vector<TextBox> boxes{box};
        widenOverLineInk(picture, boxes);
        const int right = std::max(boxes[0].points[1].x, boxes[0].points[2].x);
        const QString where =
            QStringLiteral("box to %1, last mark to %2, the one beyond to %3").arg(right).arg(a1).arg(b1);
        if (widened)
            QVERIFY2(right >= b1, qPrintable(where));
        else
            QVERIFY2(right < b0, qPrintable(where));
    }

    // A run of marks a space away from a box, which the detector leaves out of every box ("-,"
    // before a lone "+" in an operator table), is taken into it; the dashes of a word, a letter, a
    // comma alone and marks further than a space are not.
    void boxWidenedOverMarksASpaceAway_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("boxFrom"); // the detector's box, in characters [boxFrom, boxTo)
        QTest::addColumn<int>("boxTo");
        QTest::addColumn<int>("wideFrom"); // the characters the box covers after the widening
        QTest::addColumn<int>("wideTo");
        // The box's rows: the line's, or (a lone operator) its own ink's, a line's box beside it.
        QTest::addColumn<bool>("inkHigh");
        QTest::newRow("-, before a lone +") << QStringLiteral("-, +") << 3 << 4 << 0 << 4 << false;
        QTest::newRow("-, before a + boxed to its ink") << QStringLiteral("-, +    minus") << 3 << 4 << 0 << 4 << true;
        QTest::newRow("- after +,") << QStringLiteral("+, -") << 0 << 2 << 0 << 4 << false;
        QTest::newRow("==, before !=") << QStringLiteral("==, !=") << 4 << 6 << 0 << 6 << false;
        QTest::newRow("-- after a word") << QStringLiteral("__init__ --") << 0 << 8 << 0 << 11 << false;
        QTest::newRow("the dashes of the next word") << QStringLiteral("-V, --version") << 0 << 3 << 0 << 3 << false;
        QTest::newRow("a letter") << QStringLiteral("a, +") << 3 << 4 << 3 << 4 << false;
        QTest::newRow("a comma alone") << QStringLiteral("., +") << 3 << 4 << 3 << 4 << false;
        QTest::newRow("three spaces away") << QStringLiteral("-,   +") << 5 << 6 << 5 << 6 << false;
    }
    void boxWidenedOverMarksASpaceAway()
    {
        QFETCH(QString, text);
        QFETCH(int, boxFrom);
        QFETCH(int, boxTo);
        QFETCH(int, wideFrom);
        QFETCH(int, wideTo);
        QFETCH(bool, inkHigh);
        const int textX = 40;
        QImage img = monoLine(text, 300, QColor(250, 250, 250), QColor(20, 20, 20), textX, 26);
        // The first and last ink column of each character's cell (the font's advance is not a
        // whole number of pixels).
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPixelSize(16);
        const qreal cell = QFontMetricsF(font).horizontalAdvance(QLatin1Char('x'));
        const auto inkOf = [&](int c) {
            int first = -1, last = -1;
            for (int x = textX + qRound(c * cell); x < textX + qRound((c + 1) * cell); ++x)
                for (int y = 0; y < img.height(); ++y)
                    if (qGray(img.pixel(x, y)) < 128) {
                        first = first < 0 ? x : first;
                        last = x;
                    }
            return std::make_pair(first, last);
        };
        const cv::Mat picture(img.height(), img.width(), CV_8UC3, img.bits(), size_t(img.bytesPerLine()));
        const int x0 = inkOf(boxFrom).first - 2, x1 = inkOf(boxTo - 1).second + 2;
        int top = 9, foot = 31;
        if (inkHigh) {
            top = img.height();
            foot = 0;
            for (int x = x0; x <= x1; ++x)
                for (int y = 0; y < img.height(); ++y)
                    if (qGray(img.pixel(x, y)) < 128) {
                        top = std::min(top, y - 1);
                        foot = std::max(foot, y + 1);
                    }
        }
        TextBox box;
        box.points = {{x0, top}, {x1, top}, {x1, foot}, {x0, foot}};
        std::vector<TextBox> boxes{box};
        if (inkHigh) {
            const int w0 = inkOf(8).first - 2, w1 = inkOf(int(text.size()) - 1).second + 2;
            TextBox word;
            word.points = {{w0, 9}, {w1, 9}, {w1, 31}, {w0, 31}};
            boxes.push_back(word);
        }
        widenOverLineInk(picture, boxes);
        const int left = std::min(boxes[0].points[0].x, boxes[0].points[3].x);
        const int right = std::max(boxes[0].points[1].x, boxes[0].points[2].x);
        const QString where = QStringLiteral("box %1..%2").arg(left).arg(right);
        QVERIFY2(left <= inkOf(wideFrom).first && right >= inkOf(wideTo - 1).second, qPrintable(where));
        // Nothing beyond is taken in (the nearest ink on either side, if any).
        for (int c = wideFrom - 1; c >= 0; --c) {
            if (inkOf(c).first >= 0) {
                QVERIFY2(left > inkOf(c).second, qPrintable(where));
                break;
            }
        }
        for (int c = wideTo; c < (inkHigh ? 8 : text.size()); ++c) {
            if (inkOf(c).first >= 0) {
                QVERIFY2(right < inkOf(c).first, qPrintable(where));
                break;
            }
        }
    }

    // A level line's box the detector tilted by a few pixels is squared where its tilted foot
    // cuts off the underscores at the upper end; where it cuts nothing it is left as it is.
    void tiltedBoxSquaredWhereItCutsInk_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("footAbove"); // rows the left end's foot lies above the text's foot
        QTest::addColumn<bool>("squared");
        QTest::newRow("underscores under the raised end") << QStringLiteral("__USE_GNU") << 2 << true;
        QTest::newRow("underscores along its edge") << QStringLiteral("__USE_GNU") << 0 << true;
        QTest::newRow("nothing under it") << QStringLiteral("Homework") << -2 << false;
    }
    void tiltedBoxSquaredWhereItCutsInk()
    {
        QFETCH(QString, text);
        QFETCH(int, footAbove);
        QFETCH(bool, squared);
        QImage img = monoLine(text, 200, QColor(30, 30, 30), QColor(220, 220, 220), 20, 24);
        // The lowest ink of the text's first two cells: the underscores' foot, or the letters'.
        const int cell = monoCell();
        int foot = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 20; x < 20 + 2 * cell; ++x)
                if (qGray(img.pixel(x, y)) > 128)
                    foot = y;
        // Its left end's foot above, on or under the text's, its right end's 4 pixels lower.
        const int left = 16, right = 20 + int(text.size()) * cell + 4, leftFoot = foot - footAbove;
        TextBox box;
        box.points = {{left, 6}, {right, 2}, {right, leftFoot + 4}, {left, leftFoot}};
        std::vector<TextBox> boxes{box};
        const cv::Mat picture(img.height(), img.width(), CV_8UC3, img.bits(), size_t(img.bytesPerLine()));
        widenOverLineInk(picture, boxes);
        const std::vector<cv::Point> &q = boxes[0].points;
        QCOMPARE(q[3].y == q[2].y && q[0].y == q[1].y, squared);
        QCOMPARE(std::max(q[2].y, q[3].y), leftFoot + 4);
    }

    // A box ending on the row of its line's underscores (a line without descenders) is lowered
    // over them with a blank row under them; not over a rule running on past the line, the tops
    // of the next line's letters, or where its foot cuts through letters.
    void boxLoweredOverUnderscoresUnderIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("under"); // what else is drawn under the line
        QTest::addColumn<bool>("light");    // light text on a dark ground
        QTest::addColumn<int>("footUp");    // rows the box's foot lies above the underscores' top
        QTest::addColumn<bool>("lowered");
        QTest::newRow("dark terminal") << QStringLiteral("# ifndef __USE_FILE_OFFSET64") << QString() << true << 0 << true;
        QTest::newRow("light editor, a row above") << QStringLiteral("#ifdef __USE_GNU") << QString() << false << 1 << true;
        QTest::newRow("no underscores") << QStringLiteral("# ifndef USE FILE OFFSET64") << QString() << true << 0 << false;
        QTest::newRow("a rule under the line") << QStringLiteral("# ifndef USE FILE OFFSET64") << QStringLiteral("rule") << true << 0 << false;
        QTest::newRow("the next line close under it") << QStringLiteral("# ifndef USE FILE OFFSET64") << QStringLiteral("next") << true << 0 << false;
        QTest::newRow("foot through the letters") << QStringLiteral("# ifndef __USE_FILE_OFFSET64") << QString() << true << 5 << false;
    }
    void boxLoweredOverUnderscoresUnderIt()
    {
        QFETCH(QString, text);
        QFETCH(QString, under);
        QFETCH(bool, light);
        QFETCH(int, footUp);
        QFETCH(bool, lowered);
        const QColor ground = light ? QColor(30, 30, 30) : QColor(250, 250, 250);
        const QColor ink = light ? QColor(210, 210, 210) : QColor(20, 20, 20);
        const int width = 40 + int(text.size()) * monoCell() + 40;
        // The letters' rows, from the line without underscores; the underscores', from the line.
        const auto inkInRow = [&](const QImage &img, int y) {
            for (int x = 0; x < img.width(); ++x)
                if (std::abs(qGray(img.pixel(x, y)) - ground.lightness()) > 90)
                    return true;
            return false;
        };
        const auto inkRows = [&](const QImage &img, int from, int &first, int &last) {
            first = last = -1;
            for (int y = from; y < img.height(); ++y)
                if (inkInRow(img, y)) {
                    first = first < 0 ? y : first;
                    last = y;
                }
        };
        int capTop = 0, letterFoot = 0, underscoreTop = 0, lowest = 0;
        inkRows(monoLine(QString(text).replace(QLatin1Char('_'), QLatin1Char(' ')), width, ground, ink, 40, 22), 0,
                capTop, letterFoot);
        QImage img = monoLine(text, width, ground, ink, 40, 22);
        inkRows(img, letterFoot + 1, underscoreTop, lowest);
        if (underscoreTop < 0)
            underscoreTop = lowest = letterFoot + 2;
        QPainter p(&img);
        if (under == QLatin1String("rule"))
            p.fillRect(QRect(0, underscoreTop, width, 1), ink);
        else if (under == QLatin1String("next")) {
            // The next line's first character begins with a bar (a "二"), its others lower.
            p.fillRect(QRect(60, underscoreTop, 14, 1), ink);
            p.fillRect(QRect(90, underscoreTop + 2, 40, 6), ink);
        }
        p.end();
        const int foot = underscoreTop - footUp, right = width - 30;
        TextBox box;
        box.points = {{40 + 2 * monoCell(), capTop - 3}, {right, capTop - 3}, {right, foot}, {40 + 2 * monoCell(), foot}};
        std::vector<TextBox> boxes{box};
        const cv::Mat picture(img.height(), img.width(), CV_8UC3, img.bits(), size_t(img.bytesPerLine()));
        lowerFeetOverUnderscores(picture, boxes);
        const int newFoot = std::min(boxes[0].points[2].y, boxes[0].points[3].y);
        const QString where = QStringLiteral("foot %1 -> %2, letters to %3, ink to %4").arg(foot).arg(newFoot).arg(letterFoot).arg(lowest);
        if (lowered)
            QVERIFY2(newFoot == lowest + 2, qPrintable(where));
        else
            QVERIFY2(newFoot == foot, qPrintable(where));
        QCOMPARE(boxes[0].points[0].y, capTop - 3);
    }

    // Two boxes the detector cut a line into are joined where the cut goes through ink (the
    // middle of "__"), not where it goes through a space.
    void boxesCutThroughInkJoined_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cutCell"); // the cut lies in the middle of this cell
        QTest::addColumn<bool>("joined");
        QTest::newRow("through underscores") << QStringLiteral("types/__fpos_t.h") << 6 << true;
        QTest::newRow("through a space") << QStringLiteral("typedef size_t") << 7 << false;
    }
    void boxesCutThroughInkJoined()
    {
        QFETCH(QString, text);
        QFETCH(int, cutCell);
        QFETCH(bool, joined);
        const int cell = monoCell();
        QImage img = monoLine(text, 300, QColor(250, 250, 250), QColor(20, 20, 20), 20, 24);
        const int cut = 20 + cutCell * cell + cell / 2, end = 20 + int(text.size()) * cell + 4;
        TextBox left, right;
        left.points = {{16, 6}, {cut - 1, 6}, {cut - 1, 31}, {16, 31}};
        right.points = {{cut, 7}, {end, 7}, {end, 30}, {cut, 30}};
        std::vector<TextBox> boxes{left, right};
        const cv::Mat picture(img.height(), img.width(), CV_8UC3, img.bits(), size_t(img.bytesPerLine()));
        joinBoxesCutThroughInk(picture, boxes);
        QCOMPARE(boxes.size(), size_t(joined ? 1 : 2));
        if (joined) {
            const cv::Rect r = cv::boundingRect(boxes[0].points);
            QCOMPARE(QRect(r.x, r.y, r.width, r.height), QRect(16, 6, end - 16 + 1, 26));
        }
    }

    void lineWithoutClassesKeepsItsText()
    {
        TextLine line;
        line.text = "a，b";
        QCOMPARE(settleLinePunctuation(line, {"#", "a"}), std::string("a，b"));
    }
};

SKARBO_TEST_MAIN(TestLinePunctuation)
#include "test_line_punctuation.moc"
