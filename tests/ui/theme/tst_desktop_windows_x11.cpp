// Our windows on a plain X11 desktop (openbox, no compositor): see-through parts never show
// black, and a dialog opened where windows of ours stay on top shows above them and takes
// the keys.
#include "support/OpenboxSession.h"
#include "support/TestMain.h"
#include "support/TestWindowProcess.h"
#include "ui/placement/DialogStacking.h"
#include "ui/theme/SeeThroughWindow.h"

#include <QDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

using skarbo::test::DesktopBackdrop;
using skarbo::test::OpenboxSession;
using skarbo::test::screenPixel;
using skarbo::test::TestWindowProcess;

namespace {

void xdotoolKey(const QString &key)
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
}

// Whether the window manager has mapped our window.
bool viewable(WId window)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    xwininfo.waitForFinished(5000);
    return xwininfo.readAllStandardOutput().contains("IsViewable");
}

// A window of one colour over the whole screen, to see what shows through.
std::unique_ptr<QWidget> filledScreen(const QColor &colour, Qt::WindowFlags flags)
{
    auto window = std::make_unique<QWidget>(nullptr, flags);
    window->setStyleSheet(QStringLiteral("background: %1;").arg(colour.name()));
    window->setGeometry(QGuiApplication::primaryScreen()->geometry());
    window->show();
    return window;
}

// A rounded blue card that paints nothing around its rounded rectangle.
class RoundedCard : public QWidget
{
public:
    RoundedCard() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    {
        SeeThroughWindow::keepRounded(this, 12);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 90, 200));
        p.drawRoundedRect(QRectF(rect()), 12, 12);
    }
};

// A dialog in a colour of its own, with a line edit that takes the keys.
struct ColouredDialog
{
    explicit ColouredDialog(QWidget *parent)
    {
        dialog = new QDialog(parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setStyleSheet(QStringLiteral("QDialog { background: #ff00ff; }"));
        dialog->resize(320, 200);
        auto *layout = new QVBoxLayout(dialog);
        edit = new QLineEdit(dialog);
        layout->addWidget(edit);
        layout->addStretch();
    }
    // The dialog's own colour shows at its bottom-left, where nothing else lies on it.
    bool onTop() const
    {
        return dialog && dialog->isVisible()
               && screenPixel(dialog->mapToGlobal(QPoint(6, dialog->height() - 6))) == QColor(QStringLiteral("#ff00ff"));
    }
    QPointer<QDialog> dialog;
    QLineEdit *edit = nullptr;
};

} // namespace

class TestDesktopWindowsX11 : public QObject
{
    Q_OBJECT

    OpenboxSession m_openbox; // for the life of the test object

private slots:
    void initTestCase()
    {
        QVERIFY2(m_openbox.isReady(), "openbox did not start");
        QVERIFY(!SeeThroughWindow::blends());
        DialogStacking::install();
    }

    // The corners outside the rounded card show the window below, not black.
    void roundedWindowShowsTheDesktopAtItsCorners()
    {
        DesktopBackdrop desktop(Qt::white);
        QTRY_VERIFY(desktop.isShown());
        RoundedCard card;
        card.setGeometry(400, 300, 240, 80);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        QVERIFY(!card.testAttribute(Qt::WA_TranslucentBackground));
        QTRY_COMPARE(screenPixel(QPoint(520, 340)), QColor(30, 90, 200));
        for (const QPoint corner : {QPoint(400, 300), QPoint(639, 300), QPoint(400, 379), QPoint(639, 379)})
            QCOMPARE(screenPixel(corner), QColor(Qt::white));
    }

    // Under a window the window manager stacks (a full-screen editor): the dialog, without a
    // parent, shows above it and is the active window.
    void dialogShowsAboveAManagedWindowOnTop()
    {
        const auto editor = filledScreen(Qt::green, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        editor->activateWindow();
        ColouredDialog box(nullptr);
        box.dialog->show();
        QTRY_VERIFY(box.onTop());
        QTRY_COMPARE(QGuiApplication::focusWindow(), box.dialog->windowHandle());
        xdotoolKey(QStringLiteral("k"));
        QTRY_COMPARE(box.edit->text(), QStringLiteral("k"));
        box.dialog->close();
    }

    // Over windows outside the window manager (the frozen selector with its keyboard grab, and
    // the editor in it): the box opened on the editor shows above both, the first Esc closes
    // the box only, and the grab is back afterwards.
    void dialogShowsAboveAnUnmanagedWindowAndTakesTheKeys()
    {
        const Qt::WindowFlags unmanaged =
            Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint;
        const auto selector = filledScreen(Qt::green, unmanaged);
        QVERIFY(QTest::qWaitForWindowExposed(selector.get()));
        QWidget editor(nullptr, unmanaged);
        editor.setStyleSheet(QStringLiteral("background: blue;"));
        editor.setGeometry(QRect(QPoint(0, 0), QSize(400, 300)));
        editor.move(QGuiApplication::primaryScreen()->geometry().center() - QPoint(200, 150));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        selector->activateWindow();
        selector->grabKeyboard();
        ColouredDialog box(&editor);
        box.dialog->setModal(true);
        box.dialog->show();
        QTRY_VERIFY(box.onTop());
        QCOMPARE(QWidget::keyboardGrabber(), nullptr);
        xdotoolKey(QStringLiteral("k"));
        QTRY_COMPARE(box.edit->text(), QStringLiteral("k"));
        xdotoolKey(QStringLiteral("Escape"));
        QTRY_VERIFY(!box.dialog);
        QVERIFY(selector->isVisible());
        QCOMPARE(QWidget::keyboardGrabber(), selector.get());
        selector->releaseKeyboard();
    }

    // A full-screen program of another process has the keyboard when our frozen selector opens
    // over it and grabs the keys; a dialog that shows without activating meanwhile leaves the
    // selector above it and above the program, with its grab.
    void dialogShownWithoutActivatingLeavesAnUnmanagedWindowOnTop()
    {
        const QColor programColour(200, 40, 40);
        TestWindowProcess program(QRect(100, 100, 300, 200), programColour.name(), QStringLiteral("full-screen program"),
                                  TestWindowProcess::FullScreen);
        QVERIFY(program.rect().isValid());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QPoint aside = screen.bottomLeft() + QPoint(100, -100);
        QTRY_COMPARE(screenPixel(aside), programColour);

        const auto selector = filledScreen(
            Qt::green, Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
        QVERIFY(QTest::qWaitForWindowExposed(selector.get()));
        selector->grabKeyboard();
        QTRY_COMPARE(screenPixel(aside), QColor(Qt::green));

        ColouredDialog box(nullptr);
        box.dialog->setAttribute(Qt::WA_ShowWithoutActivating);
        box.dialog->show();
        QTRY_VERIFY(viewable(box.dialog->winId()));
        // Shown after the window manager mapped the dialog, the marker is exposed after the dialog.
        QWidget marker(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        marker.setGeometry(screen.right() - 9, 0, 10, 10);
        marker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&marker));
        const QPoint onDialog = box.dialog->geometry().center();
        QCOMPARE(screenPixel(aside), QColor(Qt::green));
        QCOMPARE(screenPixel(onDialog), QColor(Qt::green));
        QCOMPARE(QWidget::keyboardGrabber(), selector.get());

        selector->releaseKeyboard();
        box.dialog->close();
    }

    // A dialog that no window of ours covers is left as it is (it does not stay on top).
    void dialogBesideOurWindowsIsLeftAlone()
    {
        QWidget pin(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        pin.setGeometry(0, 0, 100, 100);
        pin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pin));
        ColouredDialog box(nullptr);
        box.dialog->move(800, 500);
        box.dialog->show();
        QTRY_VERIFY(box.onTop());
        QVERIFY(!(box.dialog->windowHandle()->flags() & Qt::WindowStaysOnTopHint));
        box.dialog->close();
    }
};

SKARBO_TEST_MAIN(TestDesktopWindowsX11)
#include "tst_desktop_windows_x11.moc"
