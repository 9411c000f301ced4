/*
 * Builds real editor windows over small synthetic pixmaps, drives them through their public
 * methods, toolbar signals and posted wheel events, and checks the rendered pixels, the item list,
 * the undo entries and the emitted signals. The helpers at the top supply images with known
 * colours, red outline items that double as labelled entries, and pixel counting. Each test
 * creates its own editor, so what can leak from one test to the next is the state held outside it:
 * the watermark configuration, the stored settings and the static number counter. The watermark is
 * therefore switched off after each test.
 */
#include "config/JsonConfigManager.h"
#include "annotation/AnnotationPainting.h"
#include "annotation/EditableTextBox.h"
#include "editor/ScreenshotEditWindow.h"
#include "editor/ScreenshotToolbar.h"
#include "annotation/WatermarkManager.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTextEdit>
#include <QWheelEvent>

#include <memory>

// Hands out the editor's own item list by reference. The undo test needs this to move an item in
// place, as a drag does, without passing through a method that might record an undo entry by
// itself.
class ScreenshotEditWindowTestAccess
{
public:
    static QList<DrawItem> &items(ScreenshotEditWindow &e) { return e.m_drawItems; }
};

namespace {

// The size is in physical pixels. The ratio is set after the fill and doesn't resize anything, so
// solid(200, 200, white, 2.0) is a picture of 100 by 100 logical units.
QPixmap solid(int w, int h, QColor c, double dpr = 1.0)
{
    QPixmap pm(w, h);
    pm.fill(c);
    pm.setDevicePixelRatio(dpr);
    return pm;
}

// Red steps by 7 per column and green by 11 per row, so neighbouring pixels differ and a crop, a
// shift or a mosaic changes the content. A solid image would hide such changes.
QPixmap gradient(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 7) % 256, (y * 11) % 256, 200));
    return QPixmap::fromImage(img);
}

// The caller owns the window, which is not shown yet. The last rectangle is the same 100 by 100
// for each image, so tests that depend on the editor's size get it from the pixmap.
std::unique_ptr<ScreenshotEditWindow> editorOn(const QPixmap &pm)
{
    return std::make_unique<ScreenshotEditWindow>(pm, QPoint(0, 0), QRect(0, 0, 100, 100));
}

// Points are logical coordinates, not physical pixels. The text of a rectangle serves here as a
// label by which the undo test finds the item again.
DrawItem rectItem(QPoint s, QPoint e, const QString &label = QString())
{
    DrawItem d;
    d.toolType = int(ToolType::Rect);
    d.startPoint = s;
    d.endPoint = e;
    d.color = QColor(255, 0, 0);
    d.thickness = 4;
    d.text = label;
    return d;
}

// Fills a fresh config and replaces the one in the singleton, so position and colour from an
// earlier call don't survive. The call also reaches editors that are already open, since the
// manager is shared.
void setWatermark(bool enabled, WatermarkPosition pos = WatermarkPosition::BottomRight, QColor color = Qt::black)
{
    WatermarkConfig c;
    c.enabled = enabled;
    c.text = QStringLiteral("WM");
    c.fontSize = 20;
    c.color = color;
    c.position = pos;
    c.tileSpacing = 40;
    WatermarkManager::instance()->setConfig(c);
}

// The area must lie inside the image; both its edges are included, as QRect::right() and bottom()
// name the last pixel. Pure red has a qGray of 255 * 11 / 32, about 87, so the red item outline
// stays above the limit of 60 and is not mistaken for black watermark ink.
int darkPixels(const QImage &img, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(img.pixel(x, y)) < 60)
                ++n;
    return n;
}

// Delivers the event directly and synchronously, so the position may lie outside the widget, which
// the thickness test uses. A dy of 120 is one notch of an ordinary wheel, positive when turned
// away from the user.
void wheel(QWidget *w, QPoint at, int dy)
{
    QWheelEvent ev(QPointF(at), w->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &ev);
}

} // namespace

class TestEditorOutput : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, also after a failed one.
    // Without it a watermark left on would put ink into the images of later tests.
    void cleanup() { setWatermark(false); }

    void finalImageCarriesItemsAndWatermark_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QRect>("inked");  // quarter that holds the watermark
        const QRect tl(0, 0, 200, 100), tr(200, 0, 200, 100), bl(0, 100, 200, 100), br(200, 100, 200, 100);
        QTest::newRow("top left") << int(WatermarkPosition::TopLeft) << tl;
        QTest::newRow("top right") << int(WatermarkPosition::TopRight) << tr;
        QTest::newRow("bottom left") << int(WatermarkPosition::BottomLeft) << bl;
        QTest::newRow("bottom right") << int(WatermarkPosition::BottomRight) << br;
        // A null rectangle stands for "no single quarter": the tiled mark must leave ink in each
        // of the four.
        QTest::newRow("tiled") << int(WatermarkPosition::Tiled) << QRect();
    }
    void finalImageCarriesItemsAndWatermark()
    {
        QFETCH(int, position);
        QFETCH(QRect, inked);
        setWatermark(true, WatermarkPosition(position));
        auto e = editorOn(solid(400, 200, Qt::white));
        // The rectangle lies across the centre of the 400 by 200 image and so touches all four
        // quarters. The outline checks below hit its left edge at x 150 and its top edge at y 60;
        // (200, 100) is its middle.
        e->setDrawItems({rectItem({150, 60}, {250, 140})});
        const QImage before = e->screenshot().toImage();
        const QImage out = e->renderFinalImage().toImage();

        // The rectangle's outline, not its inside.
        QCOMPARE(QColor(out.pixel(150, 100)), QColor(255, 0, 0));
        QCOMPARE(QColor(out.pixel(200, 60)), QColor(255, 0, 0));
        QCOMPARE(QColor(out.pixel(200, 100)), QColor(Qt::white));
        // The watermark in its corner only.
        const QRect quarters[] = {{0, 0, 200, 100}, {200, 0, 200, 100}, {0, 100, 200, 100}, {200, 100, 200, 100}};
        for (const QRect &q : quarters) {
            // Cuts away the sides of the quarter that face the centre, where the red rectangle is.
            // The top left quarter shrinks to x 0..139 and y 0..49, the bottom right one to x
            // 260..399 and y 150..199, both clear of an outline that runs from (150, 60) to (250,
            // 140).
            const QRect outer = q.adjusted(q.left() ? 60 : 0, q.top() ? 50 : 0, q.left() ? 0 : -60, q.top() ? 0 : -50);
            const int dark = darkPixels(out, outer);
            if (inked.isNull() || q == inked)
                QVERIFY2(dark > 0, qPrintable(QStringLiteral("quarter %1,%2").arg(q.x()).arg(q.y())));
            else
                QCOMPARE(dark, 0);
        }
        // The working image and the items stay as they were.
        QCOMPARE(e->screenshot().toImage(), before);
        QCOMPARE(e->drawItems().size(), 1);
    }

    void emptyListWithoutWatermarkLeavesTheImage()
    {
        // With nothing to draw, rendering must hand back the same pixels. The gradient makes a
        // shift or a resampling visible. The watermark is off here, as cleanup() leaves it after
        // the tests before.
        auto e = editorOn(gradient(64, 48));
        QCOMPARE(e->renderFinalImage().toImage(), e->screenshot().toImage());
    }

    void itemsLandAtTheirPlaceOnHighRatioImages()
    {
        auto e = editorOn(solid(200, 200, Qt::white, 2.0));
        // At ratio 2 the left edge at logical x 10 lies at physical x 20, and its thickness of 4
        // covers 8 pixels. An item drawn without the ratio would have its edge at physical x 10
        // and leave the probe at (20, 70) white.
        e->setDrawItems({rectItem({10, 10}, {60, 60})});
        const QPixmap out = e->renderFinalImage();
        QCOMPARE(out.devicePixelRatio(), 2.0);
        const QImage img = out.toImage();
        QCOMPARE(QColor(img.pixel(20, 70)), QColor(255, 0, 0));  // logical (10, 35)
        QCOMPARE(QColor(img.pixel(70, 70)), QColor(Qt::white));   // logical (35, 35)
    }

    void copyThenSaveCarriesOneWatermark()
    {
        // Half-transparent black is what makes doubling measurable: over white it gives a grey of
        // about 127, and a second layer on the same spot about 63. Opaque text would look the same
        // after two passes.
        setWatermark(true, WatermarkPosition::BottomRight, QColor(0, 0, 0, 128));
        auto e = editorOn(solid(300, 150, Qt::white));
        e->setDrawItems({rectItem({20, 20}, {80, 80})});
        QSignalSpy copied(e.get(), &ScreenshotEditWindow::copyRequested);
        QSignalSpy kept(e.get(), &ScreenshotEditWindow::copyAndKeepEditingRequested);
        QSignalSpy saved(e.get(), &ScreenshotEditWindow::saveRequested);
        // The copy comes first on purpose: if rendering for the clipboard wrote the watermark into
        // the working image, the save after it would carry two. One copy click emits both copy
        // signals, each once.
        e->onCopyClicked();
        e->onSaveClicked();
        QCOMPARE(copied.count(), 1);
        QCOMPARE(kept.count(), 1);
        QCOMPARE(saved.count(), 1);
        const QImage copy = copied.at(0).at(0).value<QPixmap>().toImage();
        const QImage save = saved.at(0).at(0).value<QPixmap>().toImage();
        QCOMPARE(save, copy);
        // A second watermark over the first would darken the half-transparent text.
        const QImage twice = WatermarkManager::instance()->applyWatermark(QPixmap::fromImage(copy)).toImage();
        // Guards the comparison above: it proves that a second watermark would really have changed
        // the picture, so that equal images mean something.
        QVERIFY(twice != save);
        QCOMPARE(QColor(save.pixel(20, 50)), QColor(255, 0, 0));
    }

    void saveClosesOnceAndCommitsText()
    {
        auto e = editorOn(solid(300, 150, Qt::white));
        QSignalSpy saved(e.get(), &ScreenshotEditWindow::saveRequested);
        QSignalSpy closed(e.get(), &ScreenshotEditWindow::closeRequested);
        // The text box is still open when save is clicked, so the save itself has to turn the
        // typed text into an item. The second save must not add it again, hence one item after two
        // clicks.
        e->startTextInputAt(QPoint(30, 30));
        e->textBox()->textEdit()->setPlainText(QStringLiteral("keep me"));
        e->onSaveClicked();
        e->onSaveClicked();
        QCOMPARE(saved.count(), 2);
        QCOMPARE(e->drawItems().size(), 1);
        // Closing is requested from the event loop and not inside the click, so the count is still
        // 0 here. The later wait gives a second request, one per save, time to show up; there must
        // be just one.
        QCOMPARE(closed.count(), 0);
        QTRY_COMPARE(closed.count(), 1);
        QTest::qWait(150);
        QCOMPARE(closed.count(), 1);
    }

    // A long note placed low in a small capture keeps every line in the saved image.
    void longTextLowInASmallCaptureIsSavedWhole()
    {
        // The click at y 100 leaves 31 pixels below it, too little for the wrapped text. The box
        // therefore has to move up to stay within the 131 pixels of the capture.
        auto e = editorOn(solid(661, 131, Qt::white));
        QCOMPARE(e->size(), QSize(661, 131));
        e->startTextInputAt(QPoint(20, 100));
        e->textBox()->textEdit()->setPlainText(QStringLiteral(
            "Please check these numbers before the Friday meeting with the finance team, and send corrections to "
            "the finance team."));
        // Emitting the box's signal takes the place of the user confirming the text; the editor
        // then stores it as an item.
        emit e->textBox()->confirmed();
        QCOMPARE(e->drawItems().size(), 1);
        const DrawItem item = e->drawItems().first();
        const QRect box = QRect(item.startPoint, item.endPoint);
        QVERIFY2(QRect(0, 0, 661, 131).contains(box), qPrintable(QStringLiteral("%1,%2 %3x%4")
                     .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        // Ink on every line of the box, the last one included.
        const QImage out = e->renderFinalImage().toImage();
        // The box height is divided by the line spacing of the item's own font, and a remainder is
        // dropped. Requiring at least two lines keeps the loop below from passing on a text that
        // never wrapped.
        const int lineHeight = QFontMetrics(item.font).lineSpacing();
        const int lines = box.height() / lineHeight;
        QVERIFY(lines >= 2);
        for (int line = 0; line < lines; ++line) {
            bool ink = false;
            // Searches the strip of one line and stops at the first pixel that isn't pure white. A
            // strip without such a pixel means that the line was reserved in the box but not
            // drawn.
            for (int y = box.top() + line * lineHeight; y < box.top() + (line + 1) * lineHeight && !ink; ++y)
                for (int x = box.left(); x <= box.right() && !ink; ++x)
                    ink = out.pixel(x, y) != qRgb(255, 255, 255);
            QVERIFY2(ink, qPrintable(QStringLiteral("line %1 of %2 is empty").arg(line + 1).arg(lines)));
        }
    }

    // A note taller than the whole capture cannot all be in the picture: the lines that fit are
    // saved as the editor shows them once the box is closed, the last one ending in "…", and
    // the whole text stays in the item.
    void textTallerThanTheCaptureIsSavedAsShown()
    {
        auto e = editorOn(solid(300, 60, Qt::white));
        // The window must really be on screen: isVisible() of the notice label is false as long as
        // a parent is hidden, and the test compares against what the editor shows.
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.get()));
        e->startTextInputAt(QPoint(20, 45));
        const QString sentence = QStringLiteral("Please check these numbers before the Friday meeting with the "
                                                "finance team, and send corrections to Anna.");
        e->textBox()->textEdit()->setPlainText(sentence);
        QVERIFY(e->textBox()->overflows());
        // The label pointer is tested before it is used, as it may be null when there is no
        // notice.
        QVERIFY(e->textBox()->overflowNoticeLabel() && e->textBox()->overflowNoticeLabel()->isVisible());
        emit e->textBox()->confirmed();
        QCOMPARE(e->drawItems().size(), 1);
        const DrawItem item = e->drawItems().first();
        QCOMPARE(item.text, sentence);
        const QRect box(item.startPoint, item.endPoint);
        QVERIFY2(QRect(0, 0, 300, 60).contains(box), qPrintable(QStringLiteral("%1,%2 %3x%4")
                     .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));

        // Deletes the closed box now instead of at the next turn of the event loop, so that
        // nothing of it is left when grab() draws the editor together with its children.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed box
        const QImage saved = e->renderFinalImage().toImage().convertToFormat(QImage::Format_RGB32);
        // Both images are brought to one format, so that alpha plays no part in the pixel
        // comparison, and to one size, so that a screen with another device pixel ratio still
        // compares pixel by pixel.
        const QImage shown = e->grab().toImage().convertToFormat(QImage::Format_RGB32).scaled(saved.size());
        // Inside the editor's own frame, the screen and the file are the same pixels.
        int differing = 0;
        for (int y = 2; y < saved.height() - 2; ++y)
            for (int x = 2; x < saved.width() - 2; ++x)
                differing += saved.pixel(x, y) != shown.pixel(x, y);
        QCOMPARE(differing, 0);
        // Ink in the last line the box holds: the mark's dots sit on it.
        const QFont font = item.font;
        // Repeats the fitting with the font, widget and box that the item has, to learn which text
        // was drawn. It must end in the ellipsis and hold at least one line break, that is two
        // lines or more.
        const QString fitted = fittedAnnotationText(font, e.get(), box, sentence);
        QVERIFY2(fitted.endsWith(QStringLiteral("…")), qPrintable(fitted));
        QVERIFY2(fitted.count(QLatin1Char('\n')) >= 1, qPrintable(fitted));
    }

    void stickyNoteCopiesFirstThenPins()
    {
        auto e = editorOn(solid(100, 80, Qt::white));
        QList<QString> order;
        connect(e.get(), &ScreenshotEditWindow::copyRequested, this, [&]() { order << QStringLiteral("copy"); });
        connect(e.get(), &ScreenshotEditWindow::createStickyNoteRequested, this, [&]() { order << QStringLiteral("pin"); });
        // The toolbar is shown first, otherwise the check that it is hidden afterwards would pass
        // without the action doing anything.
        e->toolbar()->show();
        e->triggerStickyNote();
        QCOMPARE(order, (QList<QString>{"copy", "pin"}));
        QVERIFY(e->toolbar()->isHidden());
    }

    void undoSequences_data()
    {
        // A step is an operation, optionally with a label after a colon, such as "del:b". The
        // entries column is the number of undo entries that remain after the last step: three adds
        // and a delete make four, and one undo leaves three.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("items"); // label@x,y of the start points, in list order
        QTest::addColumn<QString>("image");     // original, mosaic or cropped
        QTest::addColumn<int>("entries");
        QTest::newRow("add add undo") << QStringList{"add:a", "add:b", "undo"} << QStringList{"a@10,10"} << "original" << 1;
        QTest::newRow("delete middle, undo restores it")
            << QStringList{"add:a", "add:b", "add:c", "del:b", "undo"} << QStringList{"a@10,10", "b@10,10", "c@10,10"}
            << "original" << 3;
        QTest::newRow("delete middle, undo twice")
            << QStringList{"add:a", "add:b", "add:c", "del:b", "undo", "undo"} << QStringList{"a@10,10", "b@10,10"}
            << "original" << 2;
        QTest::newRow("move then undo") << QStringList{"add:a", "move:a", "undo"} << QStringList{"a@10,10"}
                                        << "original" << 1;
        // A move is an entry of its own. Add, move and add make three; the undo removes "b" and
        // must leave "a" at its moved place, 10 + 5 = 15.
        QTest::newRow("move, add, undo once") << QStringList{"add:a", "move:a", "add:b", "undo"}
                                              << QStringList{"a@15,15"} << "original" << 2;
        QTest::newRow("delete then undo twice") << QStringList{"add:a", "del:a", "undo", "undo"} << QStringList{}
                                                << "original" << 0;
        QTest::newRow("mosaic between items") << QStringList{"add:a", "mosaic", "add:b", "undo"}
                                              << QStringList{"a@10,10"} << "mosaic" << 2;
        QTest::newRow("mosaic undone") << QStringList{"add:a", "mosaic", "add:b", "undo", "undo"}
                                       << QStringList{"a@10,10"} << "original" << 1;
        QTest::newRow("crop undone") << QStringList{"add:a", "crop", "undo"} << QStringList{"a@10,10"} << "original" << 1;
        QTest::newRow("crop kept") << QStringList{"crop"} << QStringList{} << "cropped" << 1;
        // Of the images before a change five are kept. Six mosaics push the original out, five
        // undos lead back to the picture after the first mosaic, and the sixth undo finds nothing.
        // So the image stays changed while the entries are at 0.
        QTest::newRow("six images keep five")
            << QStringList{"mosaic", "mosaic", "mosaic", "mosaic", "mosaic", "mosaic", "undo", "undo", "undo", "undo",
                           "undo", "undo"}
            << QStringList{} << "mosaic" << 0;
        QTest::newRow("nothing to undo") << QStringList{"undo"} << QStringList{} << "original" << 0;
    }
    void undoSequences()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, items);
        QFETCH(QString, image);
        QFETCH(int, entries);
        auto e = editorOn(gradient(120, 90));
        const QImage original = e->screenshot().toImage();
        auto indexOf = [&](const QString &label) {
            for (int i = 0; i < e->drawItems().size(); ++i)
                if (e->drawItems()[i].text == label)
                    return i;
            return -1;
        };
        for (const QString &step : steps) {
            // "add:a" splits into "add" and "a"; a step without a colon, such as "undo", gets an
            // empty label.
            const QString op = step.section(':', 0, 0);
            const QString label = step.section(':', 1);
            if (op == "add") {
                e->addDrawItem(rectItem({10, 10}, {40, 40}, label));
            } else if (op == "del") {
                e->deleteItem(indexOf(label));
            } else if (op == "move") {
                // What the item drag does: move the item, then record the state before.
                const int i = indexOf(label);
                // The copy must be taken before translate(), which changes the item in the list
                // itself. recordItemChange() then gets the old state as the one to go back to.
                const DrawItem before = e->drawItems()[i];
                e->selectItem(i);
                ScreenshotEditWindowTestAccess::items(*e)[i].translate({5, 5});
                e->recordItemChange(i, before);
            } else if (op == "mosaic") {
                // The mosaic doesn't store the old image by itself here, so it is pushed first.
                // The crop below needs no such call: a lone crop leaves one entry.
                e->pushScreenshotUndo();
                e->applyMosaicToRect(QRect(0, 0, 60, 45));
            } else if (op == "crop") {
                e->replaceScreenshot(e->screenshot().copy(10, 10, 50, 40));
            } else if (op == "undo") {
                e->undo();
            }
        }
        QStringList got;
        for (const DrawItem &d : e->drawItems())
            got << QStringLiteral("%1@%2,%3").arg(d.text).arg(d.startPoint.x()).arg(d.startPoint.y());
        QCOMPARE(got, items);
        QCOMPARE(e->undoTypes().size(), entries);
        const QImage now = e->screenshot().toImage();
        if (image == "original") {
            QCOMPARE(now, original);
            // Undoing a crop has to bring back the window's size as well as the pixels.
            QCOMPARE(e->size(), QSize(120, 90));
        } else if (image == "cropped") {
            QCOMPARE(now.size(), QSize(50, 40));
            QCOMPARE(e->logicalSize(), QSize(50, 40));
        } else {
            QCOMPARE(now.size(), original.size());
            QVERIFY(now != original);
            // At (5, 5) the untouched gradient has red 35 and green 55. Equal values show that the
            // mosaic reached this pixel.
            QCOMPARE(qRed(now.pixel(5, 5)), qGreen(now.pixel(5, 5)));
        }
    }

    void undoWalksBackOpenWorkFirst()
    {
        auto e = editorOn(gradient(120, 90));
        e->addDrawItem(rectItem({10, 10}, {40, 40}, "a"));
        e->startTextInputAt(QPoint(60, 60));
        e->textBox()->textEdit()->setPlainText(QStringLiteral("typed"));
        // The first undo just ends the open text box: "typed" does not become an item and "a"
        // stays. It takes the second undo to remove "a".
        e->undo();
        QVERIFY(!e->isEditingText());
        QCOMPARE(e->drawItems().size(), 1);
        e->undo();
        QVERIFY(e->drawItems().isEmpty());
    }

    void wheelStepsThickness()
    {
        auto e = editorOn(solid(300, 200, Qt::white));
        e->setDrawItems({rectItem({10, 10}, {60, 60})});
        e->selectItem(0);
        // The item starts at 4 and one notch is one step, so 26 notches reach the limit of 30 and
        // the other 14 must have no effect.
        for (int i = 0; i < 40; ++i)
            wheel(e.get(), QPoint(100, 100), 120);
        QCOMPARE(e->drawItems()[0].thickness, 30);
        QCOMPARE(e->currentThickness(), 30);
        QCOMPARE(e->hintLabel()->text(), QStringLiteral("粗细: 30px"));
        QVERIFY(!e->hintLabel()->isHidden());
        // Near the right and bottom edges the hint goes left of and above the cursor.
        wheel(e.get(), QPoint(295, 195), -120);
        QCOMPARE(e->drawItems()[0].thickness, 29);
        QVERIFY(e->hintLabel()->geometry().right() < 295);
        QVERIFY(e->hintLabel()->geometry().bottom() < 195);
        // Outside the image: nothing changes.
        wheel(e.get(), QPoint(400, 100), 120);
        QCOMPARE(e->drawItems()[0].thickness, 29);
        // No selection, a drawing tool: the thickness for new items, down to 1.
        e->deselectItem();
        // With nothing selected the wheel sets the value for items yet to be drawn, and the
        // toolbar has to follow. Forty notches exceed the whole range from 30 to 1, so the lower
        // limit is reached from whatever value was set before.
        e->switchTool(int(ToolType::Pen));
        for (int i = 0; i < 40; ++i)
            wheel(e.get(), QPoint(100, 100), -120);
        QCOMPARE(e->currentThickness(), 1);
        QCOMPARE(e->toolbar()->currentThickness(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(e->hintLabel()->isHidden(), 2000);
    }

    void numberToolSecondClickResetsTheCounter()
    {
        auto e = editorOn(solid(300, 200, Qt::white));
        e->onNumberToolClicked();
        QCOMPARE(e->currentTool(), int(ToolType::Number));
        // The counter is static and so shared by editors. It is set to 4 to make the reset by the
        // second click on the already active tool visible.
        ScreenshotEditWindow::s_numberCounter = 4;
        e->onNumberToolClicked();
        QCOMPARE(ScreenshotEditWindow::s_numberCounter, 0);
        QCOMPARE(e->currentTool(), int(ToolType::Number));
        QLabel *toast = nullptr;
        for (QLabel *l : e->findChildren<QLabel *>())
            if (l->text() == QStringLiteral("序号已重置为 1"))
                toast = l;
        QVERIFY(toast);
        // The toast removes itself. A QPointer turns null when its object is deleted, whereas the
        // plain pointer would dangle during the wait.
        QPointer<QLabel> watch(toast);
        QTRY_VERIFY_WITH_TIMEOUT(!watch, 2000);
    }

    void watermarkSwitchIsASavedSetting()
    {
        auto e = editorOn(solid(100, 80, Qt::white));
        // Starts from a known state, so that the value read below comes from the toolbar signal.
        // The switch has to change both the manager's config in memory and the stored setting.
        setWatermark(false);
        emit e->toolbar()->watermarkToggled(true);
        QVERIFY(WatermarkManager::instance()->config().enabled);
        QVERIFY(JsonConfigManager::instance()->value(QStringLiteral("screenshot/watermark/enabled")).toBool());
        e->removeWatermark();
        QVERIFY(!WatermarkManager::instance()->config().enabled);
        QVERIFY(!JsonConfigManager::instance()->value(QStringLiteral("screenshot/watermark/enabled")).toBool());
    }

    void toolChangeTakesTheToolbarStyle()
    {
        auto e = editorOn(solid(100, 80, Qt::white));
        e->setDrawItems({rectItem({10, 10}, {60, 60})});
        e->selectItem(0);
        // Setting the toolbar's values is not what is tested: the editor takes them over when the
        // tool changes, and the same change drops the selection.
        e->toolbar()->setCurrentColor(QColor(16, 185, 129));
        e->toolbar()->setCurrentThickness(7);
        emit e->toolbar()->toolChanged(int(ToolType::Circle));
        QCOMPARE(e->currentTool(), int(ToolType::Circle));
        QCOMPARE(e->currentColor(), QColor(16, 185, 129));
        QCOMPARE(e->currentThickness(), 7);
        QCOMPARE(e->selectedIndex(), -1);
        emit e->toolbar()->mosaicModeChanged(1);
        // Mode 5 is not accepted, and the mode set just before stays.
        emit e->toolbar()->mosaicModeChanged(5);
        QCOMPARE(e->mosaicMode(), 1);
        e->selectItem(0);
        emit e->toolbar()->opacityChanged(25);
        QCOMPARE(e->drawItems()[0].opacity, 25);
        QCOMPARE(e->currentOpacity(), 25);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included in the
// same file, after the class.
SKARBO_TEST_MAIN(TestEditorOutput)
#include "tst_editoroutput.moc"
