// The editor of a whole-screen capture on a plain X11 desktop (openbox, no compositor). Openbox
// raises a focused, undecorated window of the screen's size into its full-screen layer, above
// every window that stays on top: the editor's bar and style popover must stay above it anyway,
// and the keyboard with the editor.
#include "editor/ScreenshotEditWindow.h"
#include "editor/ScreenshotToolbar.h"
#include "support/OpenboxSession.h"
#include "support/RealPointer.h"
#include "support/TestMain.h"

#include "annotation/StylePopover.h"

#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

using skarbo::test::OpenboxSession;
using skarbo::test::screenPixel;

namespace {

const QColor kCapture(255, 0, 255);

// What the screen shows in the middle of `widget`: not the capture when the widget is on top.
bool shownAboveTheCapture(const QWidget *widget)
{
    return widget && widget->isVisible() && screenPixel(widget->mapToGlobal(widget->rect().center())) != kCapture;
}

} // namespace

class TestEditorX11 : public QObject
{
    Q_OBJECT

    OpenboxSession m_openbox; // for the life of the test object

private slots:
    void initTestCase() { QVERIFY2(m_openbox.isReady(), "openbox did not start"); }

    // The editor's own bar, and the selector's bar handed over while it is on the screen.
    void barStaysAboveAWholeScreenEditor_data()
    {
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("own bar") << false;
        QTest::newRow("selector's bar") << true;
    }

    void barStaysAboveAWholeScreenEditor()
    {
        QFETCH(bool, handedOver);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QPixmap capture(screen.size());
        capture.fill(kCapture);
        std::unique_ptr<ScreenshotToolbar> selectorBar;
        if (handedOver) {
            selectorBar = std::make_unique<ScreenshotToolbar>();
            selectorBar->move(screen.center());
            selectorBar->show();
            QVERIFY(QTest::qWaitForWindowExposed(selectorBar.get()));
        }
        auto editor = std::make_unique<ScreenshotEditWindow>(capture, screen.topLeft(), screen, 0, nullptr,
                                                             selectorBar.get());
        QSignalSpy copies(editor.get(), &ScreenshotEditWindow::copyRequested);
        editor->show();
        editor->activateWindow();

        // A message box over the editor at once (no code found), answered with Return: the
        // keyboard then goes back to the editor, not to its bar.
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, this, [&answer] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box || QGuiApplication::focusWindow() != box->windowHandle())
                return;
            answer.stop();
            realpointer::xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        });
        answer.start();
        editor->triggerQrCode();
        QVERIFY(!answer.isActive());
        QTRY_COMPARE(QGuiApplication::focusWindow(), editor->windowHandle());
        QTRY_COMPARE(screenPixel(screen.center()), kCapture);

        ScreenshotToolbar *bar = editor->toolbar();
        auto *copy = bar->findChild<QPushButton *>(QStringLiteral("copyButton"));
        QVERIFY(copy);
        QTRY_VERIFY(shownAboveTheCapture(copy));

        // A click on the bar's copy button reaches it.
        const QPoint centre = copy->mapToGlobal(copy->rect().center());
        realpointer::xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
                              QStringLiteral("click"), QStringLiteral("1")});
        QTRY_COMPARE(copies.count(), 1);

        // The style popover of a tool shows above the editor too.
        bar->setCurrentTool(5);
        bar->showStylePopoverForCurrentTool();
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        QTRY_VERIFY(shownAboveTheCapture(stylePopover()));
    }

private:
    static QWidget *stylePopover()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<StylePopover *>(window) && window->isVisible())
                return window;
        }
        return nullptr;
    }
};

SKARBO_TEST_MAIN(TestEditorX11)
#include "tst_editor_x11.moc"
