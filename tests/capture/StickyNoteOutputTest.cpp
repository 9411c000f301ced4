// The capture controller's pinned images: placement, border choice and the requests it serves.
#include "capture/ScreenshotTool.h"
#include "config/JsonConfigManager.h"
#include "support/DialogAnswerer.h"
#include "support/TestMain.h"
#include "viewer/StickyNoteWindow.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>

namespace {

// Finds pinned notes among the application's top-level widgets. Qt promises no order for that
// list, so tests with two notes tell them apart by position or pointer.
QList<StickyNoteWindow *> visibleNotes()
{
    QList<StickyNoteWindow *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *note = qobject_cast<StickyNoteWindow *>(w); note && note->isVisible())
            found << note;
    return found;
}

QPixmap filled(int w, int h, const QColor &color)
{
    QPixmap pixmap(w, h);
    pixmap.fill(color);
    return pixmap;
}

} // namespace

class TestStickyNoteOutput : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function, also a failed one, so the next test counts its notes from
    // zero.
    void cleanup() { qDeleteAll(visibleNotes()); }

    void placementAndBorder()
    {
        ScreenshotTool tool;
        tool.createStickyNote(filled(50, 30, Qt::red), QPoint(300, 200));
        QCOMPARE(visibleNotes().size(), 1);
        StickyNoteWindow *note = visibleNotes().first();
        QCOMPARE(note->pos(), QPoint(280, 180)); // the image itself shows at the given point
        QVERIFY(note->showBorder());

        // The setting is on just while the second note is created. Both notes are checked after it
        // is off again, so what counts is the value at creation.
        JsonConfigManager::instance()->setValue(QStringLiteral("settings/hideStickyBorder"), true);
        tool.createStickyNote(filled(50, 30, Qt::red), QPoint(600, 200));
        JsonConfigManager::instance()->setValue(QStringLiteral("settings/hideStickyBorder"), false);
        QCOMPARE(visibleNotes().size(), 2);
        // The notes stand at x 280 and 580, so 500 separates them whatever their order: the left
        // one has a border, the right one has none.
        for (StickyNoteWindow *n : visibleNotes())
            QCOMPARE(n->showBorder(), n->pos().x() < 500);
    }

    // An image higher than the screen starts scaled down and centred when large pins shrink
    // (the default), and at its full size where it was captured when they do not.
    void largeImageShrinksByTheSetting()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // At three times the available height, fitting needs a scale of at most 1/3; the check for
        // less than 0.3 therefore asks for some room around the image as well.
        const QPixmap tall = filled(area.width() / 2, area.height() * 3, Qt::red);
        ScreenshotTool tool;
        tool.createStickyNote(tall, area.topLeft() + QPoint(10, 10));
        StickyNoteWindow *note = visibleNotes().first();
        QVERIFY(note->scale() < 0.3f);
        // Takes the 20 px margin off both sides, 40 px in each dimension, to get the rectangle of
        // the image alone.
        const QRect image(note->pos() + QPoint(20, 20), note->size() - QSize(40, 40));
        QVERIFY2(area.contains(image), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(image.x()).arg(image.y())
                                                       .arg(image.width()).arg(image.height())));
        QVERIFY(qAbs(image.center().x() - area.center().x()) <= 1);
        QVERIFY(qAbs(image.center().y() - area.center().y()) <= 1);
        // Without this, first() below could return the shrunken note.
        qDeleteAll(visibleNotes());

        JsonConfigManager::instance()->setValue(QStringLiteral("settings/autoScaleLargeImage"), false);
        // A failing QCOMPARE returns from the function; the guard puts the default back even then.
        const auto restore = qScopeGuard(
            [] { JsonConfigManager::instance()->setValue(QStringLiteral("settings/autoScaleLargeImage"), true); });
        tool.createStickyNote(tall, area.topLeft() + QPoint(10, 10));
        note = visibleNotes().first();
        QCOMPARE(note->scale(), 1.0f);
        QCOMPARE(note->pos(), area.topLeft() + QPoint(-10, -10));
        QCOMPARE(note->size(), tall.size() + QSize(40, 40));
    }

    void requestsAreServed()
    {
        ScreenshotTool tool;
        tool.createStickyNote(filled(80, 40, Qt::blue), QPoint(100, 100));
        QPointer<StickyNoteWindow> note = visibleNotes().first();

        QGuiApplication::clipboard()->clear();
        emit note->copyRequested();
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(80, 40));

        // A crop becomes a new note whose window lands 20 px up and left of the reported place.
        emit note->cropCompleted(filled(20, 10, Qt::green), QPoint(150, 120), true);
        QCOMPARE(visibleNotes().size(), 2);
        StickyNoteWindow *cropped = visibleNotes().first() == note ? visibleNotes().last() : visibleNotes().first();
        QCOMPARE(cropped->getPixmap().size(), QSize(20, 10));
        QCOMPARE(cropped->pos(), QPoint(130, 100));

        emit note->closeRequested();
        // The deletion may be left to the event loop, so the check polls until the QPointer turns
        // null.
        QTRY_VERIFY(note.isNull());
    }

    // "保存贴图" keeps a dotted name and adds the chosen filter's suffix; a file at that name is
    // asked about, and "no" shows the dialog again with it.
    void saveKeepsADottedNameAndAsksBeforeReplacing()
    {
        using skarbo::test::DialogAnswerer;
        const auto answerNoMore = qScopeGuard([] { DialogAnswerer::cancelPending(); });
        QTemporaryDir dir;
        JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/lastSaveDirectory"), dir.path());
        ScreenshotTool tool;
        tool.createStickyNote(filled(40, 20, Qt::blue), QPoint(100, 100));
        QPointer<StickyNoteWindow> note = visibleNotes().first();

        // Queued before the signal: the file is checked right after the emit, so the dialog has to
        // be answered while the emit is still running.
        DialogAnswerer::answerFileDialog(dir.filePath(QStringLiteral("shot 1.5")));
        emit note->saveRequested();
        const QString first = dir.filePath(QStringLiteral("shot 1.5.png"));
        QCOMPARE(QImageReader(first).format(), QByteArray("png"));
        QFile earlier(first);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        // Kept for comparison after the second save, which must leave this file untouched.
        const QByteArray earlierBytes = earlier.readAll();
        earlier.close();

        skarbo::test::SeenDialog box, again;
        // Each answer queues the next from its callback, and the whole chain runs inside the one
        // emit below: the taken name again, then the button that asks for another name, then
        // "v1.2" in the reopened dialog.
        DialogAnswerer::answerFileDialog(dir.filePath(QStringLiteral("shot 1.5")), nullptr, [&] {
            DialogAnswerer::answerMessageBox(QStringLiteral("另选文件名"), &box, false, [&] {
                DialogAnswerer::answerFileDialog(dir.filePath(QStringLiteral("v1.2")), &again);
            });
        });
        emit note->saveRequested();
        QCOMPARE(box.title, QStringLiteral("确认替换"));
        QCOMPARE(again.proposedPath, first);
        QCOMPARE(QImageReader(dir.filePath(QStringLiteral("v1.2.png"))).format(), QByteArray("png"));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), earlierBytes);
        // Hidden files are listed too, so a temporary file left behind by a save would fail this.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("shot 1.5.png"), QStringLiteral("v1.2.png")}));
    }
};

SKARBO_TEST_MAIN(TestStickyNoteOutput)
#include "StickyNoteOutputTest.moc"
