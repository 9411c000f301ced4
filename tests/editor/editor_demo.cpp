// Opens the annotation editor on an image file, outside the capture road, for looking at it by
// hand: `editor_demo IMAGE [--samples] [--select N] [--move DX,DY] [--rotate DEG] [--text]
// [--watermark POS] [--save OUT] [--copy-then-save OUT1 OUT2] [--undo N] [--on-copy OUT] [--report]`.
// --on-copy saves every image the editor copies (Enter, Ctrl+C, double-click); --report prints the
// items when the editor asks to close.
#include "config/JsonConfigManager.h"
#include "annotation/EditableTextBox.h"
#include "editor/ScreenshotEditWindow.h"
#include "annotation/WatermarkManager.h"

#include <QApplication>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>

namespace {

// Sets only the fields that the sample kinds share. The rest keep the defaults of DrawItem, so
// samples() fills in what a kind needs on top, such as a control point, pen samples or a number.
DrawItem item(ToolType kind, QPoint s, QPoint e, QColor c, int t)
{
    DrawItem d;
    d.toolType = int(kind);
    d.startPoint = s;
    d.endPoint = e;
    d.color = c;
    d.thickness = t;
    return d;
}

// Builds one list with both arrow styles, a half-opaque line and two number styles, placed apart
// so that the items can be told from each other on the image.
QList<DrawItem> samples()
{
    QList<DrawItem> items;
    items << item(ToolType::Rect, {40, 40}, {240, 160}, QColor(255, 0, 0), 4);
    DrawItem tapered = item(ToolType::Arrow, {300, 60}, {480, 150}, QColor(59, 130, 246), 4);
    tapered.arrowStyle = 1;
    items << tapered;
    DrawItem classic = item(ToolType::Arrow, {300, 200}, {480, 260}, QColor(16, 185, 129), 3);
    classic.isCurved = true;
    classic.controlPoint = {380, 300};
    items << classic;
    items << item(ToolType::Circle, {60, 200}, {220, 300}, QColor(245, 158, 11), 3);
    DrawItem line = item(ToolType::Line, {520, 40}, {620, 120}, QColor(216, 70, 239), 5);
    line.opacity = 50;
    items << line;
    DrawItem pen = item(ToolType::Pen, {520, 180}, {640, 260}, QColor(33, 33, 33), 3);
    // Makes 25 samples from x = 520 to x = 640, on a sine wave 30 px either way of y = 220. A
    // sample is a line, and one of zero length stands for a single point.
    for (int i = 0; i <= 24; ++i) {
        const QPoint p(520 + i * 5, 220 + int(30 * std::sin(i / 3.0)));
        pen.penSamples.append(QLine(p, p));
    }
    items << pen;
    DrawItem poly = item(ToolType::Polyline, {40, 340}, {260, 330}, QColor(255, 0, 0), 3);
    poly.polylinePoints = {{40, 340}, {120, 380}, {180, 320}, {260, 330}};
    items << poly;
    // A number sits on one point, so start and end are equal: 1 lands at (380, 360) in style 0,
    // and 2 at (440, 360) in style 1.
    for (int n = 1; n <= 2; ++n) {
        DrawItem num = item(ToolType::Number, {320 + n * 60, 360}, {320 + n * 60, 360}, QColor(255, 0, 0), 3);
        num.number = n;
        num.numberStyle = n - 1;
        items << num;
    }
    return items;
}

} // namespace

// The options are applied in the order of the code, not in that of the command line: samples,
// text, selection with move and rotation, watermark, undo, and last the timed copy or save. Exit
// code 2 means a missing argument, 1 an image that could not be loaded.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Skarbo"));
    QCoreApplication::setOrganizationName(QStringLiteral("Skarbo Team"));
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: editor_demo IMAGE [options]\n");
        return 2;
    }
    QPixmap image(args[1]);
    if (image.isNull()) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(args[1]));
        return 1;
    }
    auto *editor = new ScreenshotEditWindow(image, QPoint(100, 120), QRect(100, 120, image.width(), image.height()));
    // Returns the argument after the name, or an empty string when the name is absent or comes
    // last, so callers test for emptiness only.
    auto option = [&](const QString &name) {
        const int i = args.indexOf(name);
        return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
    };
    // Connected before the quit handler below. Qt calls slots in the order of connection, so the
    // items are printed first.
    if (args.contains(QStringLiteral("--report"))) {
        QObject::connect(editor, &ScreenshotEditWindow::closeRequested, [editor]() {
            std::printf("items: %d\n", int(editor->drawItems().size()));
            for (const DrawItem &d : editor->drawItems()) {
                std::printf("  tool %d start %d,%d end %d,%d number %d rotation %.1f curved %d text %s\n", d.toolType,
                            d.startPoint.x(), d.startPoint.y(), d.endPoint.x(), d.endPoint.y(), d.number, d.rotation,
                            int(d.isCurved), qPrintable(d.text));
            }
            std::fflush(stdout);
        });
    }
    QObject::connect(editor, &ScreenshotEditWindow::closeRequested, &app, &QApplication::quit);
    // The path is captured by value because it goes out of scope with this if statement, long
    // before the signal can fire.
    if (const QString out = option(QStringLiteral("--on-copy")); !out.isEmpty()) {
        QObject::connect(editor, &ScreenshotEditWindow::copyRequested, [out](const QPixmap &pm) {
            pm.save(out);
            std::printf("copied to %s\n", qPrintable(out));
            std::fflush(stdout);
        });
    }
    editor->show();
    if (args.contains(QStringLiteral("--samples")))
        editor->setDrawItems(samples());
    if (args.contains(QStringLiteral("--text"))) {
        editor->startTextInputAt(QPoint(60, 420));
        editor->textBox()->textEdit()->setPlainText(QStringLiteral("Skarbo 标注 text"));
        editor->commitTextBox();
    }
    // --move and --rotate are read only together with --select. Both edit a copy of the list, hand
    // it back and select the index again. The rotation fetches the list anew, so it keeps a move
    // made just before.
    if (const QString n = option(QStringLiteral("--select")); !n.isEmpty()) {
        const int index = n.toInt();
        editor->selectItem(index);
        if (const QString d = option(QStringLiteral("--move")); !d.isEmpty()) {
            const DrawItem before = editor->drawItems()[index];
            DrawItem moved = before;
            // "12,-5" moves by 12 right and 5 up. A missing second part converts to 0.
            moved.translate(QPoint(d.section(',', 0, 0).toInt(), d.section(',', 1, 1).toInt()));
            QList<DrawItem> items = editor->drawItems();
            items[index] = moved;
            editor->setDrawItems(items);
            editor->selectItem(index);
        }
        if (const QString r = option(QStringLiteral("--rotate")); !r.isEmpty()) {
            QList<DrawItem> items = editor->drawItems();
            items[index].rotation = r.toDouble();
            editor->setDrawItems(items);
            editor->selectItem(index);
        }
    }
    // Starts from the current configuration, so fields not set here keep their values. It has to
    // be stored before addWatermark() is called.
    if (const QString pos = option(QStringLiteral("--watermark")); !pos.isEmpty()) {
        WatermarkConfig c = WatermarkManager::instance()->config();
        c.text = QStringLiteral("Skarbo watermark");
        c.position = WatermarkManager::positionFromString(pos);
        c.color = QColor(0, 0, 0, 160);
        c.showDateTime = true;
        WatermarkManager::instance()->setConfig(c);
        editor->addWatermark();
    }
    if (const QString n = option(QStringLiteral("--undo")); !n.isEmpty()) {
        for (int i = 0; i < n.toInt(); ++i)
            editor->undo();
    }
    // Looks the option up when the signal fires, so a save without --save writes nothing here. The
    // references stay valid because app.exec() runs inside main.
    QObject::connect(editor, &ScreenshotEditWindow::saveRequested, [&](const QPixmap &pm) {
        if (const QString out = option(QStringLiteral("--save")); !out.isEmpty())
            pm.save(out);
    });
    // Both paths must follow the option; with fewer, the plain --save branch is tried instead.
    const int ct = args.indexOf(QStringLiteral("--copy-then-save"));
    if (ct >= 0 && ct + 2 < args.size()) {
        QObject::connect(editor, &ScreenshotEditWindow::copyRequested, [&, ct](const QPixmap &pm) { pm.save(args[ct + 1]); });
        QObject::connect(editor, &ScreenshotEditWindow::saveRequested, [&, ct](const QPixmap &pm) { pm.save(args[ct + 2]); });
        // The timer can fire only once app.exec() runs, when the handlers above are in place.
        QTimer::singleShot(500, editor, [editor]() {
            editor->onCopyClicked();
            editor->onSaveClicked();
        });
    } else if (!option(QStringLiteral("--save")).isEmpty()) {
        QTimer::singleShot(500, editor, &ScreenshotEditWindow::onSaveClicked);
    }
    return app.exec();
}
