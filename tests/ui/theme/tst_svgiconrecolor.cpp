/*
 * Checks how SVG icons take the theme's colour, from the text rewriting up to the finished pixels.
 * A table of small SVG fragments goes through the text rules first. Icons written to a temporary
 * folder then show when the cache renders again and what it does with unusable files. The last
 * test draws the shipped icons from the resources in both themes and compares their opaque pixels
 * with the theme's icon colour.
 */
#include "support/TestMain.h"

#include "ui/theme/SvgIconRecolor.h"
#include "ui/theme/ThemeManager.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

class TestSvgIconRecolor : public QObject
{
    Q_OBJECT

private slots:
    void rewritesRecognisedColours_data();
    void rewritesRecognisedColours();
    void cacheRendersOncePerColour();
    void unusableFilesFallBackUncached();
    void shippedIconsTakeThemeColour();
};

// Qt Test runs the function without the _data suffix once per row here. An input equal to its
// expected text marks a colour or shape that the rules must leave alone.
void TestSvgIconRecolor::rewritesRecognisedColours_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // Must be the same colour that rewritesRecognisedColours() passes in, or the rows that expect
    // a change fail.
    const QString c = QStringLiteral("#32d74b");

    QTest::newRow("hex fill") << "<rect fill=\"#3E3A39\"/>" << "<rect fill=\"" + c + "\"/>";
    QTest::newRow("short hex fill") << "<rect fill=\"#000\"/>" << "<rect fill=\"" + c + "\"/>";
    QTest::newRow("named fill any case") << "<rect fill=\"BLACK\"/><rect fill=\"currentcolor\"/>"
                                         << "<rect fill=\"" + c + "\"/><rect fill=\"" + c + "\"/>";
    QTest::newRow("fill none stays") << "<rect fill=\"none\"/>" << "<rect fill=\"none\"/>";
    QTest::newRow("other names and rgb stay") << "<rect fill=\"orange\" stroke=\"rgb(1,2,3)\"/>"
                                              << "<rect fill=\"orange\" stroke=\"rgb(1,2,3)\"/>";
    QTest::newRow("named stroke red stays") << "<path fill=\"none\" stroke=\"red\"/>"
                                            << "<path fill=\"none\" stroke=\"red\"/>";
    QTest::newRow("empty fill on path gets colour") << "<path fill=\"\" d=\"M0 0\"/>"
                                                    << "<path fill=\"" + c + "\" d=\"M0 0\"/>";
    // The path has no fill of its own, so one is inserted as its first attribute, while the hex
    // stroke is replaced where it stands.
    QTest::newRow("path without fill, hex stroke")
        << "<path d=\"M0 0h4\" stroke=\"#abc\"/>" << "<path fill=\"" + c + "\" d=\"M0 0h4\" stroke=\"" + c + "\"/>";
    QTest::newRow("circle without fill is left alone") << "<circle r=\"2\"/>" << "<circle r=\"2\"/>";
    QTest::newRow("style declaration fill") << "<g style=\"fill: #123456;opacity:1\"/>"
                                            << "<g style=\"fill:" + c + ";opacity:1\"/>";
    QTest::newRow("named strokes") << "<line stroke=\"Grey\"/><line stroke=\"white\"/>"
                                   << "<line stroke=\"" + c + "\"/><line stroke=\"" + c + "\"/>";
}

void TestSvgIconRecolor::rewritesRecognisedColours()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(SvgIconRecolor::recolorSvgText(input, QStringLiteral("#32d74b")), expected);
}

// Returns the full path of the new file. The QFile closes when the function ends, so the content
// is on disk before a caller hands the path to the cache.
static QString writeSvg(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

void TestSvgIconRecolor::cacheRendersOncePerColour()
{
    QTemporaryDir dir;
    const QString path = writeSvg(dir, QStringLiteral("a.svg"),
                                  "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 4 4\"><path d=\"M0 0h4v4H0z\"/></svg>");
    RecoloredIconCache cache(QStringLiteral("[Test]"));
    // The cache keeps one colour at a time, so the order of requests below decides the counts:
    // light twice is one rendering, dark twice adds one, and light again adds a third.
    const QColor light(48, 49, 51), dark(50, 215, 75);
    cache.icon(path, light);
    cache.icon(path, light);
    QCOMPARE(cache.renderCount(), 1);
    const QIcon darkIcon = cache.icon(path, dark);
    cache.icon(path, dark);
    QCOMPARE(cache.renderCount(), 2);
    cache.icon(path, light);
    QCOMPARE(cache.renderCount(), 3); // light -> dark -> light: three renderings, not one per request
    QCOMPARE(cache.size(), 1);        // the dark icon was dropped with the colour change

    const QImage image = darkIcon.pixmap(40, 40).toImage();
    QCOMPARE(image.size(), QSize(40, 40));
    // The path fills the whole 4x4 view box, so the middle of the 40x40 picture lies far from any
    // smoothed edge and must have exactly the dark colour.
    QCOMPARE(QColor(image.pixel(20, 20)).rgb(), dark.rgb());
}

void TestSvgIconRecolor::unusableFilesFallBackUncached()
{
    QTemporaryDir dir;
    const QString broken = writeSvg(dir, QStringLiteral("broken.svg"), "<svg><path d=");
    RecoloredIconCache cache(QStringLiteral("[ScreenshotToolbar]"));

    // The expected warning must be announced before the call that causes it. Qt Test also fails
    // the test when an announced message never comes, so this checks the log prefix and the path
    // too.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[ScreenshotToolbar\\] Failed to open SVG file: .*missing\\.svg$")));
    cache.icon(dir.filePath(QStringLiteral("missing.svg")), Qt::black);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[ScreenshotToolbar\\] Invalid SVG content for: .*broken\\.svg$")));
    cache.icon(broken, Qt::black);
    // Neither failure may leave an entry or count as a rendering, otherwise a file that is
    // repaired later would stay hidden behind the fallback.
    QCOMPARE(cache.size(), 0);
    QCOMPARE(cache.renderCount(), 0);

    // A failure is tried again on the next request.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Invalid SVG content for:")));
    cache.icon(broken, Qt::black);
}

// Every icon we ship must take the theme's colour in both themes: a drawing that keeps a colour
// the rules do not recognise would stay black on the dark toolbar.
void TestSvgIconRecolor::shippedIconsTakeThemeColour()
{
    const QStringList names = {
        QStringLiteral("pen"), QStringLiteral("line"), QStringLiteral("polyline"), QStringLiteral("arrow"),
        QStringLiteral("circle"), QStringLiteral("rect"), QStringLiteral("mosaic"), QStringLiteral("text"),
        QStringLiteral("serial_number"), QStringLiteral("undo"), QStringLiteral("crop"), QStringLiteral("ocr"),
        QStringLiteral("qr_code"), QStringLiteral("translator"), QStringLiteral("table"), QStringLiteral("formul"),
        QStringLiteral("interpretation"), QStringLiteral("aidialog"), QStringLiteral("scrolling_screenshot"),
        QStringLiteral("add_watermark"), QStringLiteral("save"), QStringLiteral("copy"), QStringLiteral("pin"),
        QStringLiteral("close"), QStringLiteral("start_recording"), QStringLiteral("recorder"),
        QStringLiteral("area_screenshot")};
    // One cache serves both themes, so the change of colour between the two passes has to make it
    // render every icon again.
    RecoloredIconCache cache(QStringLiteral("[Test]"));
    for (ThemeManager::Theme theme : {ThemeManager::Light, ThemeManager::Dark}) {
        ThemeManager::instance()->setTheme(theme);
        const QColor c = ThemeManager::instance()->iconColor();
        for (const QString &name : names) {
            const QString path = QStringLiteral(":/icons/resources/icons/%1.svg").arg(name);
            // A missing resource is reported by its path here, before it could show up as an
            // unexplained blank picture.
            QVERIFY2(QFile::exists(path), qPrintable(path));
            const QImage image = cache.themedIcon(path).pixmap(40, 40).toImage().convertToFormat(QImage::Format_ARGB32);
            int painted = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb px = image.pixel(x, y);
                    // Smoothed edge pixels are partly transparent and their colour channels may be
                    // rounded, so only fully opaque pixels are compared.
                    if (qAlpha(px) < 255)
                        continue;
                    ++painted;
                    QVERIFY2(qRed(px) == c.red() && qGreen(px) == c.green() && qBlue(px) == c.blue(),
                             qPrintable(QStringLiteral("%1 has a pixel off the icon colour").arg(name)));
                }
            // Without this count an empty picture would pass, because it has no opaque pixel that
            // could be off the colour.
            QVERIFY2(painted > 20, qPrintable(name + QStringLiteral(" draws almost nothing")));
        }
    }
    // With 27 names this is 54 renderings: one for each icon in each theme.
    QCOMPARE(cache.renderCount(), 2 * names.size());
}

SKARBO_TEST_MAIN(TestSvgIconRecolor)
#include "tst_svgiconrecolor.moc"
