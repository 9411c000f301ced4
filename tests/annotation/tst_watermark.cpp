/*
 * Drives the one WatermarkManager through its public calls and checks what comes out: values in
 * the JSON configuration, dark pixels on a white image, or the number of text draws. The image
 * tests take a config from visible(), render it onto white() and shrink the result to a box with
 * inkBounds(), so they judge placement and extent without depending on exact glyph shapes. The
 * draw-count test paints onto TextDrawCounter, which rasterises nothing. The manager and
 * JsonConfigManager outlive each test and nothing here restores them, so a test has to set the
 * values it depends on before it loads or renders.
 */
#include "config/JsonConfigManager.h"
#include "annotation/WatermarkManager.h"
#include "support/TestMain.h"

#include <QPaintEngine>
#include <QPainter>
#include <QSignalSpy>

#include <cmath>

namespace {

// Bounding box of the pixels that the watermark darkened on a white image.
QRect inkBounds(const QImage &img)
{
    // A default QRect is null, and uniting it with a pixel gives that pixel, so the first dark
    // pixel starts the box. An image without ink returns an empty box, which callers test with
    // isEmpty(). Coordinates are device pixels, whatever the device pixel ratio.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 200)
                box |= QRect(x, y, 1, 1);
    return box;
}

QPixmap white(int w, int h, double dpr = 1.0)
{
    // Width and height are device pixels: 800 by 400 at a ratio of 2.0 is 400 by 200 in logical
    // units.
    QPixmap pm(w, h);
    pm.fill(Qt::white);
    pm.setDevicePixelRatio(dpr);
    return pm;
}

// A device whose painter only counts the text it is asked to draw.
class TextDrawCounter : public QPaintDevice
{
public:
    explicit TextDrawCounter(const QSize &size) : m_size(size) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    int draws() const { return m_engine.draws; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        // QPainter and the font code ask the device for its size and resolution through here, so
        // the answers must agree with each other.
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        // The millimetres follow from 96 dots per inch, as 254 / 960 is 25.4 / 96 in whole
        // numbers: a width of 1920 gives 508 mm.
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        case PdmNumColors: return 0;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        // This metric is a fixed-point number, so returning the scale factor itself means a ratio
        // of exactly 1.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 96; // the resolutions
        }
    }

private:
    // Overrides what QPaintEngine leaves abstract, plus drawTextItem() to count. begin() must
    // return true, or QPainter would refuse to start and the count would stay 0.
    struct Engine : QPaintEngine
    {
        int draws = 0;
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawTextItem(const QPointF &, const QTextItem &) override { ++draws; }
        Type type() const override { return User; }
    };
    // Mutable because paintEngine() is const yet has to hand out a pointer that QPainter can
    // change. The count runs on for the life of the device, so a fresh count needs a new device.
    mutable Engine m_engine;
    QSize m_size;
};

WatermarkConfig visible(WatermarkPosition pos)
{
    // Margin, tile spacing and the date fields keep their WatermarkConfig defaults. Black text
    // falls well below the grey level of 200 that inkBounds() looks for.
    WatermarkConfig c;
    c.enabled = true;
    c.text = QStringLiteral("WM");
    c.color = Qt::black;
    c.fontSize = 20;
    c.position = pos;
    return c;
}

} // namespace

class TestWatermark : public QObject
{
    Q_OBJECT
private slots:
    void loadReadsWordsAndColours_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("color");
        QTest::addColumn<int>("expectedPosition");
        QTest::addColumn<QColor>("expectedColor");
        QTest::newRow("top left") << "topLeft" << "#FF112233" << int(WatermarkPosition::TopLeft) << QColor(0x11, 0x22, 0x33, 0xFF);
        // Eight digits are read alpha first, and 0x80 is 128, so alpha and all three channels come
        // out as 128.
        QTest::newRow("tiled") << "tiled" << "#80808080" << int(WatermarkPosition::Tiled) << QColor(128, 128, 128, 128);
        // Position words are case-sensitive: an unknown one falls back to BottomRight. Six digits
        // carry no alpha, so the colour is opaque.
        QTest::newRow("wrong case") << "TopLeft" << "#000000" << int(WatermarkPosition::BottomRight) << QColor(0, 0, 0);
        // An unreadable colour becomes half-transparent grey while the position beside it is still
        // used. The row before leaves black in place, so grey shows a fallback and not a kept
        // value.
        QTest::newRow("bad colour") << "bottomLeft" << "no colour" << int(WatermarkPosition::BottomLeft)
                                    << QColor(128, 128, 128, 128);
    }
    void loadReadsWordsAndColours()
    {
        QFETCH(QString, position);
        QFETCH(QString, color);
        auto *cfg = JsonConfigManager::instance();
        cfg->setValue(QStringLiteral("screenshot/watermark/position"), position);
        cfg->setValue(QStringLiteral("screenshot/watermark/color"), color);
        // The manager works from its own copy of the settings, so the load has to follow both
        // setValue() calls.
        WatermarkManager::instance()->loadConfig();
        const WatermarkConfig c = WatermarkManager::instance()->config();
        QTEST(int(c.position), "expectedPosition");
        QTEST(c.color, "expectedColor");
    }

    void saveWritesWhatLoadReads()
    {
        WatermarkManager *wm = WatermarkManager::instance();
        QSignalSpy changed(wm, &WatermarkManager::configChanged);
        WatermarkConfig c;
        c.enabled = true;
        c.text = QStringLiteral("mine");
        c.fontSize = 33;
        c.color = QColor(1, 2, 3, 4);
        c.position = WatermarkPosition::TopRight;
        c.margin = 7;
        c.tileSpacing = 99;
        c.showDateTime = true;
        c.dateTimeFormat = QStringLiteral("yyyy");
        wm->setConfig(c);
        // One setConfig() gives one signal, however many fields differ.
        QCOMPARE(changed.count(), 1);
        QVERIFY(wm->saveConfig());
        auto *cfg = JsonConfigManager::instance();
        // Alpha is written first, so QColor(1, 2, 3, 4) becomes 04, 01, 02, 03. Four different
        // values make a swapped channel show up.
        QCOMPARE(cfg->value(QStringLiteral("screenshot/watermark/color")).toString(), QStringLiteral("#04010203"));
        QCOMPARE(cfg->value(QStringLiteral("screenshot/watermark/position")).toString(), QStringLiteral("topRight"));
        // Puts defaults into the manager first, so the values compared below must have come back
        // through the configuration.
        wm->setConfig(WatermarkConfig());
        wm->loadConfig();
        const WatermarkConfig back = wm->config();
        QCOMPARE(back.text, c.text);
        QCOMPARE(back.fontSize, 33);
        QCOMPARE(back.color, c.color);
        QCOMPARE(back.position, WatermarkPosition::TopRight);
        QCOMPARE(back.margin, 7);
        QCOMPARE(back.tileSpacing, 99);
        QVERIFY(back.enabled && back.showDateTime);
        QCOMPARE(back.dateTimeFormat, QStringLiteral("yyyy"));
    }

    void offOrEmptyLeavesTheImage()
    {
        WatermarkManager *wm = WatermarkManager::instance();
        WatermarkConfig c = visible(WatermarkPosition::TopLeft);
        c.text.clear();
        wm->setConfig(c);
        const QPixmap img = white(100, 60);
        QCOMPARE(wm->applyWatermark(img).toImage(), img.toImage());
        QImage drawn(100, 60, QImage::Format_ARGB32);
        drawn.fill(Qt::white);
        QPainter p(&drawn);
        wm->drawWatermark(&p, drawn.size());
        p.end();
        // Images of different formats do not compare equal, so the pixmap's image is brought to
        // the format of the one painted on.
        QCOMPARE(drawn, img.toImage().convertToFormat(QImage::Format_ARGB32));
        c = visible(WatermarkPosition::TopLeft);
        c.enabled = false;
        wm->setConfig(c);
        QCOMPARE(wm->applyWatermark(img).toImage(), img.toImage());
    }

    void cornerPlacement_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("corner"); // 0 tl, 1 tr, 2 bl, 3 br
        QTest::newRow("top left") << int(WatermarkPosition::TopLeft) << 20 << 0;
        QTest::newRow("top right") << int(WatermarkPosition::TopRight) << 20 << 1;
        QTest::newRow("bottom left") << int(WatermarkPosition::BottomLeft) << 20 << 2;
        QTest::newRow("bottom right") << int(WatermarkPosition::BottomRight) << 20 << 3;
        // A margin of 0 is expected to place the ink as 10 would, with its left edge from 10 to
        // 19.
        QTest::newRow("margin 0 acts as 10") << int(WatermarkPosition::TopLeft) << 0 << 0;
    }
    void cornerPlacement()
    {
        QFETCH(int, position);
        QFETCH(int, margin);
        QFETCH(int, corner);
        WatermarkConfig c = visible(WatermarkPosition(position));
        c.margin = margin;
        WatermarkManager::instance()->setConfig(c);
        const QImage out = WatermarkManager::instance()->applyWatermark(white(400, 200)).toImage();
        const QRect ink = inkBounds(out);
        QVERIFY(!ink.isEmpty());
        // Mirrors the manager's smallest margin. With 20 on a 400 pixel wide image, left ink must
        // start in columns 20 to 29 and right ink must end in columns 371 to 379, since
        // QRect::right() is the last column inside the box.
        const int m = std::max(margin, 10);
        const bool left = corner == 0 || corner == 2;
        const bool top = corner == 0 || corner == 1;
        // The ink lies inside the margin and within a text block's size of its corner.
        if (left)
            QVERIFY(ink.left() >= m && ink.left() < m + 10);
        else
            QVERIFY(ink.right() < 400 - m && ink.right() > 400 - m - 10);
        // Vertically the block gets 40 pixels, enough for one line at font size 20: with margin
        // 20, rows 20 to 59 at the top or 141 to 179 at the bottom.
        if (top)
            QVERIFY(ink.top() >= m && ink.bottom() < m + 40);
        else
            QVERIFY(ink.bottom() < 200 - m && ink.top() > 200 - m - 40);
    }

    void layoutFollowsTheRatioAndStaysInside()
    {
        WatermarkManager *wm = WatermarkManager::instance();
        wm->setConfig(visible(WatermarkPosition::TopLeft));
        // Both images are 400 by 200 in logical units, so the ink at ratio 2.0 should be twice as
        // wide and start twice as far in. Three pixels of slack absorb rounding and glyph
        // rasterising.
        const QRect one = inkBounds(wm->applyWatermark(white(400, 200)).toImage());
        const QPixmap twice = wm->applyWatermark(white(800, 400, 2.0));
        QCOMPARE(twice.devicePixelRatio(), 2.0);
        const QRect two = inkBounds(twice.toImage());
        QVERIFY(qAbs(two.width() - 2 * one.width()) <= 3);
        QVERIFY(qAbs(two.left() - 2 * one.left()) <= 3);

        // A block larger than the image is pinned to the top-left corner.
        WatermarkConfig big = visible(WatermarkPosition::BottomRight);
        big.text = QString(40, QLatin1Char('W'));
        wm->setConfig(big);
        const QRect ink = inkBounds(wm->applyWatermark(white(120, 60)).toImage());
        QVERIFY(ink.left() <= 3);
    }

    void tiledCoversTheImageWhateverTheSpacing()
    {
        WatermarkManager *wm = WatermarkManager::instance();
        // At -500 the text's width plus the spacing is below zero, so a step taken straight from
        // that sum would not advance.
        for (int spacing : {150, 0, -500}) {
            WatermarkConfig c = visible(WatermarkPosition::Tiled);
            c.tileSpacing = spacing;
            c.fontSize = 12;
            wm->setConfig(c);
            // The wide spacing needs a larger image for a copy to land in each quarter; the dense
            // cases manage with quarters of 60 by 40.
            const int w = spacing > 0 ? 600 : 120;
            const int h = spacing > 0 ? 400 : 80;
            const QImage out = wm->applyWatermark(white(w, h)).toImage();
            // Ink in all four quarters.
            for (const QRect &q : {QRect(0, 0, w / 2, h / 2), QRect(w / 2, 0, w / 2, h / 2), QRect(0, h / 2, w / 2, h / 2),
                                   QRect(w / 2, h / 2, w / 2, h / 2)})
                QVERIFY2(!inkBounds(out.copy(q)).isEmpty(), qPrintable(QString::number(spacing)));
        }
    }

    // A spacing of 0 or below, written into the configuration by hand, must not turn one
    // full-screen render into hundreds of thousands of overlapping copies.
    void tiledDrawsNoMoreCopiesThanFitWhateverTheSpacing()
    {
        WatermarkManager *wm = WatermarkManager::instance();
        const QSize screen(1920, 1080);
        for (int spacing : {0, -40}) {
            WatermarkConfig c = visible(WatermarkPosition::Tiled);
            c.text = QStringLiteral("Skarbo");
            c.fontSize = 24;
            c.tileSpacing = spacing;
            wm->setConfig(c);
            // The limit below is computed from this font's metrics, so family, pixel size and
            // weight should stay in step with what the manager draws.
            QFont font(QStringLiteral("Microsoft YaHei"));
            font.setPixelSize(24);
            font.setWeight(QFont::Bold);
            const QFontMetrics fm(font);
            // The rotated square that the rows and columns sweep, filled with copies that do
            // not overlap.
            const int d = int(std::sqrt(double(screen.width()) * screen.width() + double(screen.height()) * screen.height()));
            // Rows that fit in twice the diagonal times columns that fit in three times it, each
            // rounded up by one. For 1920 by 1080, d is 2202; with a line height of 30 and a text
            // width of 90 that gives (146 + 1) * (73 + 1) = 10878 copies.
            const int fitting = (2 * d / fm.height() + 1) * (3 * d / fm.horizontalAdvance(c.text) + 1);

            TextDrawCounter counter(screen);
            QPainter painter(&counter);
            wm->drawWatermark(&painter, screen);
            painter.end();
            // Without this lower bound, drawing nothing at all would pass the limit below.
            QVERIFY2(counter.draws() > 0, qPrintable(QString::number(spacing)));
            QVERIFY2(counter.draws() <= fitting,
                     qPrintable(QStringLiteral("spacing %1: %2 draws, %3 fit").arg(spacing).arg(counter.draws()).arg(fitting)));
        }
    }

    void dateLineJoinsTheText()
    {
        WatermarkManager *wm = WatermarkManager::instance();
        WatermarkConfig c = visible(WatermarkPosition::TopLeft);
        wm->setConfig(c);
        const QRect oneLine = inkBounds(wm->applyWatermark(white(400, 200)).toImage());
        c.showDateTime = true;
        c.dateTimeFormat = QStringLiteral("yyyy-MM-dd");
        wm->setConfig(c);
        const QRect twoLines = inkBounds(wm->applyWatermark(white(400, 200)).toImage());
        // The date adds a second line, so the ink grows by more than 10 pixels in height, and the
        // ten characters of the date are wider than "WM".
        QVERIFY(twoLines.height() > oneLine.height() + 10);
        QVERIFY(twoLines.width() > oneLine.width());
    }
};

SKARBO_TEST_MAIN(TestWatermark)
#include "tst_watermark.moc"
