/*
 * Runs an annotation editor window without user input and checks its state, its undo list and the
 * pixels it produces. Each test builds its editor over a synthetic colour pattern, calls the
 * editor's methods or emits its text box signals, and compares the result through getters or
 * rendered images. Style settings live in one process-wide configuration object, so they are
 * written before an editor is created and put back to fixed values after each test. The
 * interrupted-polyline state is set directly on the editor's members, because that test starts in
 * the middle of a drawing.
 */
#include "config/JsonConfigManager.h"
#include "annotation/EditableTextBox.h"
#include "editor/ScreenshotEditWindow.h"
#include "editor/ScreenshotToolbar.h"
#include "support/TestMain.h"

#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTextEdit>

#include <memory>

using Settings = QList<QPair<QString, QVariant>>;
// QFETCH and the data columns need the type registered with Qt's meta-type system. The alias is
// required because the comma inside QPair<QString, QVariant> would split the macro's argument.
Q_DECLARE_METATYPE(Settings)

class ScreenshotEditWindowTestAccess
{
public:
    // Puts the editor into the drawing state with its vertices already placed, so
    // finalizePolyline() can be tested without simulating mouse input.
    static void startPolyline(ScreenshotEditWindow &e, const QList<QPoint> &pts)
    {
        e.m_isDrawingPolyline = true;
        e.m_polylinePoints = pts;
    }
    static bool drawingPolyline(const ScreenshotEditWindow &e) { return e.m_isDrawingPolyline; }
    static void setThickness(ScreenshotEditWindow &e, int t) { e.m_currentThickness = t; }
};
using Access = ScreenshotEditWindowTestAccess;

namespace {

// Width and height are physical pixels; dpr only changes the logical size. The channels grow at
// different rates, for example pixel (1, 0) is (7, 0, 5), so pixelated areas stand out from
// untouched ones.
QPixmap gradient(int w, int h, double dpr = 1.0)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 7) % 256, (y * 11) % 256, ((x + y) * 5) % 256));
    QPixmap pm = QPixmap::fromImage(img);
    pm.setDevicePixelRatio(dpr);
    return pm;
}

// Tool 0 matches ToolType::None, so by default the editor starts with no tool chosen. The position
// (10, 10) is checked again in windowTakesTheLogicalImageSize().
std::unique_ptr<ScreenshotEditWindow> editorOn(const QPixmap &pm, int tool = 0)
{
    return std::make_unique<ScreenshotEditWindow>(pm, QPoint(10, 10), QRect(10, 10, 100, 100), tool);
}

// Fields not set here, such as opacity, keep the defaults of DrawItem.
DrawItem rectItem(QPoint s, QPoint e)
{
    DrawItem d;
    d.toolType = int(ToolType::Rect);
    d.startPoint = s;
    d.endPoint = e;
    d.color = Qt::red;
    d.thickness = 2;
    return d;
}

// The mosaic tests use equal channels as the sign that a pixel was processed.
bool isGrey(QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c); }

// Writes explicit values instead of removing the keys. They must stay equal to the "defaults" row
// of restoredStyle_data(), because rows that set only some keys expect these values for the rest.
void clearSettings()
{
    auto *cfg = JsonConfigManager::instance();
    cfg->setValue(QStringLiteral("screenshot/lastTextColor"), QStringLiteral("#FF0000"));
    cfg->setValue(QStringLiteral("screenshot/lastThickness"), 3);
    cfg->setValue(QStringLiteral("screenshot/lastMosaicMode"), 0);
    cfg->setValue(QStringLiteral("screenshot/lastNumberStyle"), 0);
    cfg->setValue(QStringLiteral("screenshot/lastOpacity"), 100);
    cfg->setValue(QStringLiteral("screenshot/lastTextFontSize"), 21);
}

} // namespace

class TestScreenshotEditWindow : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after each test function and after each data row, so a row's settings
    // don't reach the next editor.
    void cleanup() { clearSettings(); }

    void restoredStyle_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("thickness");
        QTest::addColumn<int>("opacity");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("mosaic");
        QTest::addColumn<int>("numberStyle");
        // Stores nothing. As the first row of the first test it runs before any cleanup(), so it
        // sees the configuration the process started with.
        QTest::newRow("defaults") << Settings{} << QColor(255, 0, 0) << 3 << 100 << 21 << 0 << 0;
        QTest::newRow("stored values")
            << Settings{{"screenshot/lastTextColor", "#00ff00"}, {"screenshot/lastThickness", 7},
                        {"screenshot/lastOpacity", 50}, {"screenshot/lastTextFontSize", 30},
                        {"screenshot/lastMosaicMode", 1}, {"screenshot/lastNumberStyle", 1}}
            << QColor(0, 255, 0) << 7 << 50 << 30 << 1 << 1;
        // Bad values are handled in two ways: the font size is clamped, 5 becoming 11, while the
        // others fall back to their default. Opacity 75 lies between the accepted 50 and 100 and
        // still becomes 100, so it is not a range clamp.
        QTest::newRow("out of range")
            << Settings{{"screenshot/lastOpacity", 75}, {"screenshot/lastTextFontSize", 5},
                        {"screenshot/lastMosaicMode", 2}, {"screenshot/lastNumberStyle", -1}}
            << QColor(255, 0, 0) << 3 << 100 << 11 << 0 << 0;
        // The upper clamp for the font size: 200 becomes 96.
        QTest::newRow("font too large") << Settings{{"screenshot/lastTextFontSize", 200}} << QColor(255, 0, 0) << 3
                                        << 100 << 96 << 0 << 0;
    }
    void restoredStyle()
    {
        QFETCH(Settings, settings);
        // Stored before the editor is built, since the test is about what a new editor picks up.
        for (const auto &kv : settings)
            JsonConfigManager::instance()->setValue(kv.first, kv.second);
        auto e = editorOn(gradient(50, 40));
        QTEST(e->currentColor(), "color");
        QTEST(e->currentThickness(), "thickness");
        QTEST(e->currentOpacity(), "opacity");
        QTEST(e->textFontSize(), "fontSize");
        QTEST(e->mosaicMode(), "mosaic");
        QTEST(e->numberStyle(), "numberStyle");
        // Arrow style and tool have no key in any row, so they are expected to be the same for all
        // of them.
        QCOMPARE(e->arrowStyle(), int(ArrowStyle::Tapered));
        QCOMPARE(e->currentTool(), int(ToolType::None));
    }

    void windowTakesTheLogicalImageSize()
    {
        auto e = editorOn(gradient(2000, 1000, 1.5));
        // Each side is divided by the ratio and rounded to nearest: 2000 / 1.5 = 1333.3 gives
        // 1333, and 1000 / 1.5 = 666.7 gives 667.
        QCOMPARE(e->logicalSize(), QSize(1333, 667));
        QCOMPARE(e->size(), QSize(1333, 667));
        QCOMPARE(e->pos(), QPoint(10, 10));
        QVERIFY(e->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(e->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void ownAndBorrowedToolbars()
    {
        auto own = editorOn(gradient(50, 40));
        QVERIFY(own->ownsToolbar());
        // QPointer turns null when its object is destroyed, which lets the test observe the
        // toolbar's lifetime without owning it.
        QPointer<ScreenshotToolbar> created = own->toolbar();
        QVERIFY(created);
        QCOMPARE(created->captureMode(), ScreenshotToolbar::Screenshot);
        QVERIFY(!created->isRecordingModeAvailable());
        own.reset();
        // No event loop is running here, so deletions requested with deleteLater() have to be
        // flushed by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!created);

        // The selector's bar, handed over: configured for the editor, and gone with it.
        QPointer<ScreenshotToolbar> borrowed = new ScreenshotToolbar;
        // Both values are the opposite of what the editor should set, so the checks below can't
        // pass by default.
        borrowed->setRecordingModeAvailable(true);
        borrowed->setCaptureMode(ScreenshotToolbar::Recording);
        {
            ScreenshotEditWindow e(gradient(50, 40), QPoint(0, 0), QRect(), 0, nullptr, borrowed);
            QVERIFY(!e.ownsToolbar());
            QCOMPARE(e.toolbar(), borrowed.data());
            QCOMPARE(borrowed->captureMode(), ScreenshotToolbar::Screenshot);
            QVERIFY(!borrowed->isRecordingModeAvailable());
        }
        // Right after the editor is gone the toolbar still exists but is hidden; it disappears
        // only once the deferred deletion is processed. Code holding such a pointer must not use
        // it beyond that point.
        QVERIFY(borrowed && borrowed->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!borrowed);
    }

    void initialToolIsTakenFromTheToolbar()
    {
        auto none = editorOn(gradient(50, 40), 0);
        auto rect = editorOn(gradient(50, 40), int(ToolType::Rect));
        // Runs the event loop for a moment, so anything the editors queued during construction can
        // take effect before the tools are compared.
        QTest::qWait(80);
        QCOMPARE(none->currentTool(), int(ToolType::None));
        QCOMPARE(rect->currentTool(), int(ToolType::Rect));
        QCOMPARE(rect->toolbar()->currentTool(), int(ToolType::Rect));
        QCOMPARE(rect->currentColor(), rect->toolbar()->currentColor());
    }

    void everyEditorRestartsTheNumbers()
    {
        // The counter is static and so shared by all editors. A non-zero start makes the reset
        // visible.
        ScreenshotEditWindow::s_numberCounter = 7;
        auto e = editorOn(gradient(20, 20));
        QCOMPARE(ScreenshotEditWindow::s_numberCounter, 0);
    }

    void switchToolIgnoresOutOfRange()
    {
        auto e = editorOn(gradient(20, 20));
        // 0 and 10 lie on either side of the accepted tools and must leave the current tool alone.
        // A valid switch also has to reach the toolbar, so the two stay in step.
        e->switchTool(0);
        e->switchTool(10);
        QCOMPARE(e->currentTool(), int(ToolType::None));
        e->switchTool(int(ToolType::Arrow));
        QCOMPARE(e->currentTool(), int(ToolType::Arrow));
        QCOMPARE(e->toolbar()->currentTool(), int(ToolType::Arrow));
    }

    void selectionAndItemsUnderAPoint()
    {
        auto e = editorOn(gradient(200, 200));
        QSignalSpy sel(e.get(), &ScreenshotEditWindow::annotationSelectionChanged);
        // Replacing the list records one undo step per item and reports that nothing is selected.
        // Each takeFirst() below removes the signal it checks, so the final count covers only the
        // last call.
        e->setDrawItems({rectItem({10, 10}, {100, 100}), rectItem({20, 20}, {110, 110})});
        QCOMPARE(e->undoTypes(), (QList<UndoType>{UndoType::DrawItem, UndoType::DrawItem}));
        QCOMPARE(sel.takeFirst().at(0).toBool(), false);
        // The point (15, 20) is 5 px from the left edge of both rectangles. The later item lies on
        // top, so index 1 wins, and the full list runs from top to bottom.
        QCOMPARE(e->itemIndexAt({15, 20}), 1);
        QCOMPARE(e->itemIndicesAt({15, 20}, 10), (QList<int>{1, 0}));
        // (60, 60) is inside both rectangles but 40 px from the nearest edge of either, so only
        // the outline of a Rect counts as a hit.
        QCOMPARE(e->itemIndexAt({60, 60}), -1);

        e->selectItem(0);
        QCOMPARE(sel.takeFirst().at(0).toBool(), true);
        e->deselectItem();
        QCOMPARE(sel.takeFirst().at(0).toBool(), false);
        // Deselecting with nothing selected must not emit the signal again.
        e->deselectItem();
        QCOMPARE(sel.count(), 0);
    }

    void textBoxCommitAndCancel()
    {
        auto e = editorOn(gradient(300, 200));
        e->startTextInputAt(QPoint(40, 40));
        QVERIFY(e->isEditingText());
        e->textBox()->textEdit()->setPlainText(QStringLiteral("  hello  "));
        // Read before confirming, because the commit closes the box. The item's two corners must
        // come from this rectangle.
        const QRect expected = e->textBox()->textRect();
        emit e->textBox()->confirmed();
        QVERIFY(!e->isEditingText());
        QCOMPARE(e->drawItems().size(), 1);
        const DrawItem t = e->drawItems().first();
        QCOMPARE(t.toolType, int(ToolType::Text));
        // The surrounding spaces typed above are trimmed on commit.
        QCOMPARE(t.text, QStringLiteral("hello"));
        QCOMPARE(t.startPoint, expected.topLeft());
        QCOMPARE(t.endPoint, expected.bottomRight());
        QCOMPARE(t.color, e->currentColor());
        QCOMPARE(e->selectedIndex(), 0);
        QCOMPARE(e->undoTypes().size(), 1);

        // Only spaces: closes without an item or an undo step.
        e->startTextInputAt(QPoint(40, 120));
        e->textBox()->textEdit()->setPlainText(QStringLiteral("   "));
        e->commitTextBox();
        QCOMPARE(e->drawItems().size(), 1);
        QCOMPARE(e->undoTypes().size(), 1);

        // Cancel drops the input.
        e->startTextInputAt(QPoint(40, 120));
        e->textBox()->textEdit()->setPlainText(QStringLiteral("dropped"));
        emit e->textBox()->cancelled();
        QVERIFY(!e->isEditingText());
        QCOMPARE(e->drawItems().size(), 1);
    }

    void reeditedTextIsNeverLost()
    {
        auto e = editorOn(gradient(300, 200));
        e->setDrawItems({rectItem({5, 5}, {50, 50})});
        e->startTextInputAt(QPoint(100, 100));
        e->textBox()->textEdit()->setPlainText(QStringLiteral("first"));
        e->commitTextBox();
        // Places the text between two rectangles, so that returning to index 1 can be told apart
        // from being appended at the end.
        e->setDrawItems({rectItem({5, 5}, {50, 50}), e->drawItems().last(), rectItem({60, 5}, {90, 50})});
        const DrawItem original = e->drawItems()[1];

        // Cancel puts the item back at its place, unchanged.
        e->editTextItem(1);
        QCOMPARE(e->drawItems().size(), 2);
        QCOMPARE(e->textBox()->text(), QStringLiteral("first"));
        emit e->textBox()->cancelled();
        QCOMPARE(e->drawItems().size(), 3);
        QCOMPARE(e->drawItems()[1].text, QStringLiteral("first"));
        QCOMPARE(e->drawItems()[1].startPoint, original.startPoint);

        // Undo while the box is open is a cancel too.
        e->editTextItem(1);
        e->undo();
        QCOMPARE(e->drawItems()[1].text, QStringLiteral("first"));

        // A confirmed change is one undo step that brings the old text back at its place.
        e->editTextItem(1);
        e->textBox()->textEdit()->setPlainText(QStringLiteral("second"));
        emit e->textBox()->confirmed();
        QCOMPARE(e->drawItems().size(), 3);
        // The confirmed text is appended at the end, yet undo has to restore the old one at index
        // 1, so the undo step must remember the original position as well as the item.
        QCOMPARE(e->drawItems().last().text, QStringLiteral("second"));
        e->undo();
        QCOMPARE(e->drawItems().size(), 3);
        QCOMPARE(e->drawItems()[1].text, QStringLiteral("first"));

        // Not a text item, or out of range: nothing.
        e->editTextItem(0);
        e->editTextItem(7);
        QVERIFY(!e->isEditingText());
        QCOMPARE(e->drawItems().size(), 3);
    }

    void polylineFinalisation_data()
    {
        QTest::addColumn<QList<QPoint>>("points");
        QTest::addColumn<QList<QPoint>>("kept");
        // The last segment, from (100, 0) to (103, 0), is only 3 px long, so its end vertex is
        // discarded and the line ends at (100, 0).
        QTest::newRow("last vertex 3 px away dropped") << QList<QPoint>{{0, 0}, {100, 0}, {103, 0}}
                                                       << QList<QPoint>{{0, 0}, {100, 0}};
        // Dropping (2, 0) leaves a single point, which is not a line. An empty list of kept points
        // stands for no item and no undo step.
        QTest::newRow("one vertex left creates nothing") << QList<QPoint>{{0, 0}, {2, 0}} << QList<QPoint>{};
        QTest::newRow("three vertices") << QList<QPoint>{{0, 0}, {50, 0}, {50, 50}}
                                        << QList<QPoint>{{0, 0}, {50, 0}, {50, 50}};
    }
    void polylineFinalisation()
    {
        QFETCH(QList<QPoint>, points);
        QFETCH(QList<QPoint>, kept);
        auto e = editorOn(gradient(200, 200));
        Access::startPolyline(*e, points);
        e->finalizePolyline();
        // The drawing state has to end in either case, even when no item is created.
        QVERIFY(!Access::drawingPolyline(*e));
        if (kept.isEmpty()) {
            QVERIFY(e->drawItems().isEmpty());
            QVERIFY(e->undoTypes().isEmpty());
            return;
        }
        QCOMPARE(e->drawItems().size(), 1);
        const DrawItem p = e->drawItems().first();
        QCOMPARE(p.toolType, int(ToolType::Polyline));
        QCOMPARE(p.polylinePoints, kept);
        // Start and end must follow the kept vertices, not the ones originally placed.
        QCOMPARE(p.startPoint, kept.first());
        QCOMPARE(p.endPoint, kept.last());
        QCOMPARE(p.opacity, e->currentOpacity());
        QCOMPARE(e->selectedIndex(), 0);
    }

    void brushMosaicSnapsToItsGrid_data()
    {
        QTest::addColumn<double>("dpr");
        QTest::addColumn<QPoint>("center");
        QTest::addColumn<QRect>("block"); // physical
        // At the default thickness 3 the block spans pixels 18 to 35, three cells of 6 in each
        // direction.
        QTest::newRow("middle") << 1.0 << QPoint(30, 30) << QRect(18, 18, 18, 18);
        QTest::newRow("top-left corner clipped") << 1.0 << QPoint(0, 0) << QRect(0, 0, 12, 12);
        // The centre is logical, so (15, 15) is physical (30, 30). The block doubles to 36
        // physical pixels, while the cells stay at 6.
        QTest::newRow("ratio 2") << 2.0 << QPoint(15, 15) << QRect(12, 12, 36, 36);
    }
    void brushMosaicSnapsToItsGrid()
    {
        QFETCH(double, dpr);
        QFETCH(QPoint, center);
        QFETCH(QRect, block);
        auto e = editorOn(gradient(72, 72, dpr));
        // Taken before the call, as the mosaic changes the editor's own screenshot.
        const QImage before = e->screenshot().toImage();
        e->applyMosaicAt(center);
        const QImage after = e->screenshot().toImage();
        QCOMPARE(e->screenshot().devicePixelRatio(), dpr);
        for (int y = 0; y < 72; ++y) {
            for (int x = 0; x < 72; ++x) {
                // Each pixel is compared with its cell's top-left corner, for example (20, 25)
                // with (18, 24). The block edges are multiples of 6, so that corner is always
                // inside the block.
                if (block.contains(x, y)) {
                    QVERIFY2(isGrey(after.pixel(x, y)), qPrintable(QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(after.pixel(x, y), 0, 16)));
                    // Cells of 6 x 6 physical pixels on the image's grid.
                    QCOMPARE(after.pixel(x, y), after.pixel(x - x % 6, y - y % 6));
                } else {
                    QCOMPARE(after.pixel(x, y), before.pixel(x, y));
                }
            }
        }
    }

    void rectangleMosaicUsesThicknessCells()
    {
        auto e = editorOn(gradient(72, 72));
        const QImage before = e->screenshot().toImage();
        // The area holds 2 x 2 cells. (35, 35) is its last pixel, and (40, 40) lies outside and
        // must stay unchanged.
        e->applyMosaicToRect(QRect(0, 0, 36, 36));
        const QImage after = e->screenshot().toImage();
        QVERIFY(isGrey(after.pixel(35, 35)));
        QCOMPARE(after.pixel(17, 17), after.pixel(0, 0)); // 18 x 18 cells for thickness 3
        QCOMPARE(after.pixel(40, 40), before.pixel(40, 40));
    }

    void selectionHandlesOnScreen()
    {
        auto e = editorOn(gradient(200, 120));
        DrawItem text;
        text.toolType = int(ToolType::Text);
        text.startPoint = {10, 70};
        text.endPoint = {110, 110};
        text.text = QStringLiteral("t");
        text.color = Qt::red;
        e->setDrawItems({rectItem({10, 10}, {110, 60}), text});
        // Renders the whole window into an image of its own size, so item coordinates can be used
        // directly as pixel coordinates.
        auto paint = [&]() {
            QImage img(e->size(), QImage::Format_ARGB32);
            img.fill(Qt::transparent);
            e->render(&img);
            return img;
        };
        const QColor blue(0, 120, 255);
        e->selectItem(0);
        QImage img = paint();
        // Handle 1 of a Rect sits 4 px inside its bounding rectangle: a blue outline, white inside.
        QCOMPARE(QColor(img.pixel(11, 11)).blue(), 255);
        // The gradient at this pixel is (91, 143, 130), so white can only come from the handle's
        // fill.
        QCOMPARE(QColor(img.pixel(13, 13)), QColor(Qt::white));
        e->selectItem(1);
        img = paint();
        // A text item must not show the square corner handle of a Rect: neither its blue outline
        // at the corner nor its white fill 2 px further in.
        const QRect b = e->drawItems()[1].boundingRect();
        QVERIFY(QColor(img.pixel(b.topLeft())) != blue);
        QVERIFY(QColor(img.pixel(b.topLeft() + QPoint(2, 2))) != QColor(Qt::white));
    }

    void itemOpacityReplacesThePaintersOpacity()
    {
        auto e = editorOn(gradient(20, 20));
        QImage img(40, 40, QImage::Format_ARGB32);
        img.fill(Qt::white);
        DrawItem r = rectItem({5, 5}, {30, 30});
        // The 6 px stroke is centred on the left edge at x = 5 and covers about 2 to 8, so the
        // sample at (5, 15) falls well inside it.
        r.thickness = 6;
        r.opacity = 50;
        {
            // The inner block ends the painter before the image is read.
            QPainter p(&img);
            p.setOpacity(0.2);
            e->drawItem(&p, r, false);
        }
        const QColor c = img.pixel(5, 15);
        // Red at 50 % over white leaves green at about 128. Multiplying by the painter's 0.2 would
        // give about 230, and using 0.2 alone 204.
        QVERIFY(qAbs(c.green() - 128) <= 2);
        QCOMPARE(c.red(), 255);
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included below, after the
// class definition.
SKARBO_TEST_MAIN(TestScreenshotEditWindow)
#include "tst_screenshoteditwindow.moc"
