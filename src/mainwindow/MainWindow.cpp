// The main window: construction, the strip itself (layout, styles, painting, dragging), the
// single-instance server, quitting and the small dialogs it opens.

#include "mainwindow/MainWindow.h"

#include "history/HistoryDatabase.h"

#include "ai/AIServiceSettingsDialog.h"
#include "ai/SkarboAIService.h"
#include "capture/RegionSelector.h"
#include "capture/ScreenshotTool.h"
#include "config/AIServiceConfig.h"
#include "config/JsonConfigManager.h"
#include "detection/WindowDetector.h"
#include "hotkeys/GlobalHotkey.h"
#include "mainwindow/UpdateChecker.h"
#include "platform/InstanceChannel.h"
#include "platform/ProgramFolders.h"
#include "recording/RecordingFiles.h"
#include "recording/RecordingSave.h"
#include "recording/ScreenRecorder.h"
#include "settings/RecordingSettingsWidget.h"
#include "settings/UnifiedSettingsDialog.h"
#include "ui/placement/DialogStacking.h"
#include "ui/theme/SeeThroughWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLinearGradient>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {


// The pressed rule stands after the hover rule because both match while the mouse holds a button
// down, and of two equally specific rules the later one wins.
const char *const kButtonStyle =
    "QPushButton {"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255, 255, 255, 0.95), stop:1 rgba(248, 249, 250, 0.90));"
    " border: 1px solid rgba(0, 0, 0, 0.08); border-radius: 12px; padding: 0px; }"
    "QPushButton:hover {"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(245, 248, 255, 1.0), stop:1 rgba(235, 242, 255, 0.95));"
    " border: 1px solid rgba(0, 123, 255, 0.25); }"
    "QPushButton:pressed {"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(230, 235, 245, 0.95), stop:1 rgba(240, 243, 248, 0.90));"
    " border: 1px solid rgba(0, 123, 255, 0.4); }";

// The pressed rule sets only a background; with the mouse over the button the border still comes
// from the hover rule.
const char *const kCloseStyle =
    "QPushButton {"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255, 95, 87, 0.90), stop:1 rgba(255, 82, 74, 0.85));"
    " border: 1px solid rgba(255, 255, 255, 0.3); border-radius: 9px; color: white; font-size: 12px; font-weight: bold; }"
    "QPushButton:hover {"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255, 105, 97, 0.95), stop:1 rgba(255, 92, 84, 0.90));"
    " border: 1px solid rgba(255, 255, 255, 0.5); }"
    "QPushButton:pressed {"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(245, 75, 67, 0.95), stop:1 rgba(235, 65, 57, 0.90)); }";

// The background stays transparent because paintEvent() draws the rounded body itself. The label
// rule is overridden for the drag handle by that label's own sheet.
const char *const kWindowStyle =
    "MainWindow { background: transparent; }"
    "QLabel { color: rgba(108, 117, 125, 0.8); font-size: 12px; background: transparent; }";

const char *const kButtonMargin = "\nmargin: 0px;\n";

// Notes when the application is asked to quit: the quit request closes every window first,
// and the main window must not turn that close into a hide.
class QuitRequestWatcher : public QObject
{
public:
    // The flag stays the caller's and must remain valid while the filter is installed. It is only
    // ever set to true here, never reset.
    QuitRequestWatcher(QObject *parent, bool *flag)
        : QObject(parent)
        , m_flag(flag)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter on the application object sees the events of other objects too, so the receiver
        // is checked as well as the type.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
            *m_flag = true;
        // The event is only observed; returning true would swallow the quit request.
        return false;
    }

private:
    bool *m_flag;
};

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    m_stateTimer.start();
    m_actionTimer.start();
    // The watcher is a child of the window, so it goes away together with the flag it writes to.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(new QuitRequestWatcher(this, &m_quitRequested));
    DialogStacking::install();

    setupUI();
    setupScreenshotTool();
    // A recording without a cached encoder finds one as the recording settings page does.
    ScreenRecorder::setEncoderDetector([] {
        // The page is a widget, so the detector has to be called on the GUI thread. It is built
        // for this one call and destroyed on return.
        RecordingSettingsWidget page;
        return page.autoDetectEncoder(true);
    });

    if (QScreen *primary = QGuiApplication::primaryScreen()) {
        const QRect screen = primary->geometry();
        // Places the strip 20 pixels from the right edge, centred vertically. With a 60 x 190
        // strip on a 1920 x 1080 screen this gives (1840, 445). It relies on setupUI() having
        // settled the size.
        move(screen.width() - width() - 20, (screen.height() - height()) / 2);
    }

    qDebug() << "[MainWindow] OCR engine will be initialized on first use (lazy loading)";

    setAcceptDrops(true);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(30);
    shadow->setColor(QColor(80, 200, 255, 60));
    shadow->setOffset(0, 10);
    setGraphicsEffect(shadow);

    // Must run before the check of m_trayIcon further down, which decides whether the window is
    // shown at start.
    setupTray();
    // Problems of the history database: those found at start, and any found later.
    connect(HistoryDatabase::instance(), &HistoryDatabase::problemFound, this, &MainWindow::reportHistoryProblems,
            Qt::QueuedConnection);
    // Runs once the event loop turns, after construction. It covers problems found before the
    // connection above existed, whose signal this window could not have received.
    QTimer::singleShot(0, this, &MainWindow::reportHistoryProblems);
    // The same for the settings store.
    connect(JsonConfigManager::instance(), &JsonConfigManager::problemFound, this, &MainWindow::reportSettingsProblems,
            Qt::QueuedConnection);
    QTimer::singleShot(0, this, &MainWindow::reportSettingsProblems);
    createHotkeys();
    applyHotkeySettings();

    // This combination is fixed in code and set after applyHotkeySettings() has run. The pointer
    // is used unchecked, so the hotkey object must exist by now.
    m_emergencyResetHotkey->setShortcut(QKeySequence(QStringLiteral("Shift+Esc")));
    qDebug() << "[MainWindow] 🚨 Emergency reset hotkey registered: Shift+Esc";

    setupUpdateChecker();
    setupLocalServer();
    installComponentDownloadHooks();

    QTimer::singleShot(8000, [] {
        // Cursor and screen are read here on the GUI thread; the query itself runs on the pool.
        const QPoint cursor = QCursor::pos();
        const QScreen *primary = QGuiApplication::primaryScreen();
        const double ratio = primary ? primary->devicePixelRatio() : 1.0;
        // The task carries copies of both values and calls a static method, so it does not depend
        // on the window still being there when it runs.
        QThreadPool::globalInstance()->start([cursor, ratio] { prewarmUIAutomation(cursor, ratio); });
    });

    // Without a system tray the window is the only way in: it comes up at start.
    if (!m_trayIcon) {
        qInfo() << "[MainWindow] No system tray available, showing the main window";
        QTimer::singleShot(0, this, &MainWindow::showAndActivate);
    }

    // However the program ends (the quit entry, a logout), its recorders end with the event
    // loop: a finish still running is cut short there and keeps what the next start needs to
    // recover the recording, instead of leaving its ffmpeg behind.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [] { ScreenRecorder::releaseAllAtQuit(); });
    // A save dialog of a finished recording that the quit closes keeps the recording.
    RecordingSave::watchForQuit();
    // Recordings that an earlier run left unfinished, once the program is up and idle.
    const QDateTime startedAt = QDateTime::currentDateTime();
    // The time was taken during construction, not when this timer fires, so a recording begun
    // within the first five seconds is later than the cut-off passed on.
    QTimer::singleShot(5000, this, [this, startedAt] { recoverLeftoverRecordings(startedAt); });
    // The delayed jobs are spread over 5, 8, 12 and 18 seconds, so they do not all compete with
    // startup at once. Those that use the window name it as context and lapse if it is destroyed
    // first.
    QTimer::singleShot(12000, this, [this] { autoDownloadComponents(); });
    QTimer::singleShot(18000, [] { warmupAIService(); });
}

MainWindow::~MainWindow()
{
    qDebug() << "[MainWindow] 🧹 Destructor called, cleaning up application";
    qDebug() << "[MainWindow] Current state:" << stateToString(AppState(m_appState));
    if (m_regionSelector) {
        qDebug() << "[MainWindow] ⚠️ Region selector still exists, cleaning up";
        // Detection is stopped at once because deleteLater() only schedules the deletion and
        // leaves the object alive for now.
        m_regionSelector->stopDetection();
        m_regionSelector->deleteLater();
        m_regionSelector = nullptr;
    }
    if (m_recorder) {
        qDebug() << "[MainWindow] ⚠️ Recorder still exists, cleaning up";
        m_recorder->deleteLater();
        m_recorder = nullptr;
    }
    qDebug() << "[MainWindow] ✓ Destructor completed";
}

// Builds the strip from top to bottom: drag handle, three action buttons, close button. With no
// spacing the height is 18 + 3 * 50 + 22 = 190 pixels, and the side margins make the width 5 + 50
// + 5 = 60.
void MainWindow::setupUI()
{
    setWindowTitle(tr("Skarbo - 截图录屏"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/resources/icons/app.ico")));
    setFixedWidth(60);
    // Without a frame there is no title bar to drag, so the mouse handlers and eventFilter() move
    // the window themselves.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The same radius as the body drawn in paintEvent(); the two have to change together.
    SeeThroughWindow::keepRounded(this, 12);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(5, 0, 5, 0);
    outer->setSpacing(0);
    // Holds the window at the layout's size hint, so a button added or removed changes the height
    // without further code.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    auto *handle = new QLabel(QStringLiteral("⋮⋮⋮"), this);
    handle->setAlignment(Qt::AlignCenter);
    handle->setFixedHeight(18);
    handle->setStyleSheet(QStringLiteral(
        "QLabel { color: rgba(80, 80, 80, 0.9); font-size: 14px; font-weight: bold; background: rgba(255, 255, 255, "
        "0.1); border-radius: 8px; padding: 1px; }"));
    handle->setCursor(Qt::SizeAllCursor);
    // Lets eventFilter() see presses and moves on the handle, which covers the top of the strip,
    // and start the drag from there.
    handle->installEventFilter(this);
    handle->setAcceptDrops(true);
    outer->addWidget(handle);

    auto *inner = new QVBoxLayout;
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    inner->setAlignment(Qt::AlignCenter);
    // Creates an icon button as a child of the window and appends it to the inner column. The
    // buttons carry no text, so the accessible name is what a screen reader has to go by.
    auto makeButton = [this, inner](const char *icon, const QString &tooltip, const QString &name) {
        auto *button = new QPushButton(this);
        button->setIcon(QIcon(QString::fromLatin1(icon)));
        button->setIconSize(QSize(32, 32));
        button->setFixedSize(50, 50);
        button->setToolTip(tooltip);
        button->setAccessibleName(name);
        inner->addWidget(button);
        return button;
    };
    m_regionButton = makeButton(":/icons/resources/icons/area_screenshot.svg", tr("区域截图 (F1)"), tr("区域截图"));
    m_openButton = makeButton(":/icons/resources/icons/open_file.svg", tr("打开图片/视频"), tr("打开图片/视频"));
    m_recordButton = makeButton(":/icons/resources/icons/recorder.svg", tr("录制屏幕"), tr("录制屏幕"));
    connect(m_regionButton, &QPushButton::clicked, this, &MainWindow::onRegionCapture);
    connect(m_openButton, &QPushButton::clicked, this, &MainWindow::onOpenImage);
    connect(m_recordButton, &QPushButton::clicked, this, &MainWindow::onRecordScreen);
    outer->addLayout(inner);

    m_closeButton = new QPushButton(QStringLiteral("×"), this);
    m_closeButton->setFixedSize(50, 22);
    m_closeButton->setAccessibleName(tr("关闭"));
    // Calls hide() directly, so closeEvent() and its tray check are not involved.
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::hide);
    outer->addWidget(m_closeButton);

    setStyleSheet(QString::fromLatin1(kWindowStyle));
    const QString buttonSheet = QString::fromLatin1(kButtonStyle) + QString::fromLatin1(kButtonMargin);
    for (QPushButton *button : {m_regionButton, m_openButton, m_recordButton})
        button->setStyleSheet(buttonSheet);
    m_closeButton->setStyleSheet(QString::fromLatin1(kCloseStyle) + QString::fromLatin1(kButtonMargin));

    // The close button is included here, so the strip can also be dragged by it and takes drops
    // like the others.
    for (QPushButton *button : {m_regionButton, m_openButton, m_recordButton, m_closeButton}) {
        button->installEventFilter(this);
        button->setAcceptDrops(true);
    }
    // Settles the size now, since the constructor computes the start position from width() and
    // height() right after this.
    adjustSize();
}

// Applies the same sheets as setupUI() to buttons handed in by the caller. Either pointer may be
// null and is then skipped; the second button gets the red close style.
void MainWindow::setupStyles(QPushButton *regionBtn, QPushButton *minimizeBtn)
{
    setStyleSheet(QString::fromLatin1(kWindowStyle));
    if (regionBtn)
        regionBtn->setStyleSheet(QString::fromLatin1(kButtonStyle) + QString::fromLatin1(kButtonMargin));
    if (minimizeBtn)
        minimizeBtn->setStyleSheet(QString::fromLatin1(kCloseStyle) + QString::fromLatin1(kButtonMargin));
}

void MainWindow::setupScreenshotTool()
{
    m_screenshotTool = new ScreenshotTool(this);
    connectScreenshotTool();
}

void MainWindow::setupUpdateChecker()
{
    m_updateChecker = new UpdateChecker(this);
    // Handed over before startAutoCheck(), so no check can begin without the version to compare
    // against.
    m_updateChecker->setCurrentVersion(QCoreApplication::applicationVersion());
    m_updateChecker->startAutoCheck(24);
}

// Runs on a pool thread, possibly after the window is gone, so it must stay free of members and
// widgets.
void MainWindow::prewarmUIAutomation(const QPoint &cursor, double devicePixelRatio)
{
    qDebug() << "[MainWindow] 🔧 Pre-warming COM/UIAutomation in thread pool...";
    // The result is dropped on purpose: the call is made for the loading that its first use brings
    // with it.
    WindowDetector::getHierarchyAt(cursor, devicePixelRatio, 0, UIDetectionMode::WindowOnly, {});
    qDebug() << "[MainWindow] ✅ COM/UIAutomation pre-warmed in thread pool";
}

void MainWindow::warmupAIService()
{
    // Only a service the user chose (and this build has an address for) is asked anything.
    AIServiceConfig *ai = AIServiceConfig::instance();
    // Read afresh because this runs 18 seconds after the start, and the choice of service may have
    // changed by then.
    ai->reload();
    if (!ai->useSkarboAI()) {
        qDebug() << "[MainWindow] Skarbo AI not in use, no warm-up";
        return;
    }
    qDebug() << "[MainWindow] 🌐 Warming up Skarbo AI connection...";
    SkarboAIService::instance()->warmupConnection();
}

// --- painting and dragging -------------------------------------------------------------------

void MainWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();

    QPainterPath body;
    body.addRoundedRect(bounds, 12, 12);
    // Runs from top to bottom in window coordinates. Both stops are slightly transparent, with
    // alpha 240 and 235, so the desktop shows through a little.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(255, 255, 255, 240));
    gradient.setColorAt(1, QColor(245, 245, 250, 235));
    painter.fillPath(body, gradient);
    painter.setPen(QPen(QColor(0, 0, 0, 25), 1));
    painter.drawPath(body);

    // A light edge on the upper half.
    QPainterPath highlight;
    // Inset by one pixel, hence radius 11 inside the body's 12. For a 190 pixel high strip the
    // bottom edge is raised by 95, so the outline spans y from 1 to 95.
    highlight.addRoundedRect(bounds.adjusted(1, 1, -1, -height() / 2.0), 11, 11);
    painter.setPen(QPen(QColor(255, 255, 255, 80), 1));
    painter.drawPath(highlight);
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    // Remembers where inside the window the press fell; mouseMoveEvent() keeps that point under
    // the cursor.
    if (event->button() == Qt::LeftButton) {
        m_dragPosition = event->position().toPoint();
        m_dragging = true;
    }
    QWidget::mousePressEvent(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    // The new top left corner is the cursor's screen position minus the remembered offset. A press
    // at (30, 100) with the cursor now at (1870, 545) puts the window at (1840, 445). The button
    // state is checked too, in case a release was missed.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - m_dragPosition);
    QWidget::mouseMoveEvent(event);
}

void MainWindow::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent *)
{
    // Key presses on the strip are swallowed.
}

// Gives the handle and the buttons the same dragging as the bare strip and passes drops on them to
// handleChildDrop(). Objects that are not widgets, and the window itself, go straight to the base
// class.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *child = qobject_cast<QWidget *>(watched);
    if (child && child != this) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            if (handleChildDrop(event))
                return true;
            break;
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                // Converts from child to screen to window coordinates, so the offset means the
                // same as in mousePressEvent(). A press at (10, 5) in the handle, which sits at
                // (5, 0), is stored as (15, 5).
                m_dragPosition = mapFromGlobal(child->mapToGlobal(mouse->position().toPoint()));
                m_dragging = true;
            }
            // Not consumed, so a button still receives the press and can be clicked.
            return false;
        }
        case QEvent::MouseButtonRelease:
            m_dragging = false;
            return false;
        case QEvent::MouseMove: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (m_dragging && (mouse->buttons() & Qt::LeftButton)) {
                move(mouse->globalPosition().toPoint() - m_dragPosition);
                // A move that drags the window is consumed, so the child under the cursor does not
                // handle it as well.
                return true;
            }
            return false;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- showing, hiding, closing ----------------------------------------------------------------

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The action may not exist, so it is checked first. setChecked() emits toggled() but not
    // triggered(), so keeping the check mark in step does not count as a click on the entry.
    if (m_showMainAction)
        m_showMainAction->setChecked(true);
}

void MainWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_showMainAction)
        m_showMainAction->setChecked(false);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Has to be tested before the tray branch: an ignored close during a quit request would stop
    // the program from quitting.
    if (m_quitRequested) {
        event->accept();
        return;
    }
    // A tray icon that exists but is hidden does not count, because the user could not bring the
    // window back through it.
    if (m_trayIcon && m_trayIcon->isVisible()) {
        hide();
        event->ignore();
        return;
    }
    // Without a tray the window is the only way to reach the program: closing it quits.
    event->accept();
    // Deferred to the event loop so that this close event is finished before onQuit() runs, which
    // may open a question box.
    QTimer::singleShot(0, this, &MainWindow::onQuit);
}

void MainWindow::showAndActivate()
{
    // show() does nothing for a window that is already visible, so raising and activating are
    // needed to bring it to the front in that case.
    show();
    raise();
    activateWindow();
}

void MainWindow::onShow()
{
    showAndActivate();
}

// --- single instance -------------------------------------------------------------------------

void MainWindow::setupLocalServer()
{
    m_localServer = new QLocalServer(this);
    // Only this user may connect.
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    // Connected before listen(), so the first connection cannot arrive unnoticed.
    connect(m_localServer, &QLocalServer::newConnection, this, &MainWindow::onNewConnection);
    // The socket lives in a folder of this user only: another user's instance never counts.
    const QString serverName = InstanceChannel::serverName();
    // On Unix a crashed run leaves its socket file behind, and listen() would then fail because
    // the address is in use. The call does not ask whether someone still listens there, so the
    // check for a running instance has to come earlier.
    QLocalServer::removeServer(serverName);
    // A failure is only logged: the program goes on, but a second start cannot reach it through
    // this server.
    if (m_localServer->listen(serverName))
        qDebug() << "[LocalServer] Started successfully";
    else
        qDebug() << "[LocalServer] Failed to start:" << m_localServer->errorString();
}

void MainWindow::onNewConnection()
{
    QLocalSocket *socket = m_localServer->nextPendingConnection();
    if (!socket)
        return;
    qDebug() << "[LocalServer] Received connection from another instance";
    // Blocks the GUI thread, hence the short limit of 100 ms. If nothing arrives in time the
    // message is empty and ends up in the branch that ignores it.
    socket->waitForReadyRead(100);
    const QByteArray message = socket->readAll();
    qDebug() << "[LocalServer] Received message:" << message;
    // A second start of the program sends exactly this; anything else is not ours.
    if (message.trimmed() == "SHOW") {
        qDebug() << (isVisible() ? "[LocalServer] Window already visible, raising to top" : "[LocalServer] Showing window");
        showAndActivate();
    } else {
        qWarning() << "[LocalServer] Ignoring unexpected message";
    }
    socket->disconnectFromServer();
    // The socket is a child of the server and would otherwise stay until the server is destroyed.
    // Deletion is deferred because the socket may still be closing.
    socket->deleteLater();
}

// --- quitting --------------------------------------------------------------------------------

void MainWindow::onQuit()
{
    // A recording that runs is stopped; one whose file is still being made (joined, mixed,
    // converted) cannot be finished once the program ends: what was recorded is kept and
    // recovered at the next start.
    const bool recordingRuns = !ScreenRecorder::activeRecordingAreas().isEmpty();
    // Separates a file still being made from a recording still running. In state Stopping with no
    // active recording area this is true and the first question is asked; with an area still
    // active it is false and the second question is asked instead.
    const bool finishing = !recordingRuns
                           && (m_appState == Stopping || m_appState == Mixing || ScreenRecorder::anyFinishing());
    if (finishing) {
        // The box has no parent, so it does not depend on the strip being visible. No is the
        // default, so pressing Enter by reflex does not quit.
        const auto answer = QMessageBox::question(
            nullptr, tr("退出确认"),
            tr("录制已停止，正在生成视频文件。\n现在退出，这段录制会在下次启动程序时恢复，保存到：\n%1\n\n是否仍要退出程序？")
                .arg(QDir::toNativeSeparators(RecordingFiles::offeredFolder())),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            qDebug() << "[MainWindow] 用户取消退出";
            return;
        }
        qDebug() << "[MainWindow] 用户确认退出，录制将在下次启动时恢复";
    } else if (m_appState == Recording || m_appState == Stopping) {
        const auto answer = QMessageBox::question(
            nullptr, tr("退出确认"), tr("当前正在录制，是否要停止录制并退出程序？\n未保存的录制将丢失！"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            qDebug() << "[MainWindow] 用户取消退出";
            return;
        }
        qDebug() << "[MainWindow] 用户确认退出，停止录制";
        // Only asks the recorder to stop; the quit below follows at once, and the handler of
        // aboutToQuit releases whatever is still at work.
        if (m_recorder)
            m_recorder->stopRecording();
    }
    qDebug() << "[MainWindow] 程序退出";
    // The icon goes at once, not only when the window is destroyed at the end of the shutdown.
    if (m_trayIcon)
        m_trayIcon->hide();
    // Brings about the quit event that QuitRequestWatcher notes, so closeEvent() lets the window
    // close instead of hiding it.
    QCoreApplication::quit();
}

void MainWindow::showCloseMenu(QPoint pos)
{
    auto *menu = new QMenu(this);
    // The menu deletes itself once closed, so the pointer must not be used after exec().
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *close = menu->addAction(QIcon(QStringLiteral(":/icons/resources/icons/close.png")), tr("关闭应用"));
    connect(close, &QAction::triggered, this, &QWidget::close);
    // exec() expects screen coordinates, so the caller has to pass a global position.
    menu->exec(pos);
}

// --- documents and dialogs -------------------------------------------------------------------

QStringList MainWindow::documentCandidates(const QString &relativePath, const QString &applicationDir,
                                           const QString &currentDir)
{
    QStringList candidates;
    QDir dir(applicationDir);
    // Collects the path below the application folder and up to five folders above it, nearest
    // first. For "/a/b" and "docs/x.md" the list begins with "/a/b/docs/x.md", then
    // "/a/docs/x.md". Nothing is checked for existence here; the caller does that.
    for (int level = 0; level < 6; ++level) {
        candidates << QDir::cleanPath(dir.absoluteFilePath(relativePath));
        // cdUp() refuses a parent that is not on disk. The path is then shortened as text, so the
        // search still climbs from a folder that does not exist.
        if (!dir.cdUp())
            dir.setPath(QDir::cleanPath(dir.absolutePath() + QStringLiteral("/..")));
    }
    // The current folder comes last, so it only counts when nothing was found near the
    // application.
    candidates << QDir::cleanPath(QDir(currentDir).absoluteFilePath(relativePath));
    return candidates;
}

void MainWindow::openDocument(const QString &relativePath, const QString &fallbackUrl)
{
    const QStringList candidates =
        documentCandidates(relativePath, ProgramFolders::dataFolder(), QDir::currentPath());
    for (const QString &candidate : candidates) {
        // The first match wins, so the order of the candidates is their priority. isFile() passes
        // over a folder that happens to have the same name.
        if (QFileInfo(candidate).isFile()) {
            qDebug() << "[Help] Opening local doc:" << relativePath;
            QDesktopServices::openUrl(QUrl::fromLocalFile(candidate));
            return;
        }
    }
    qDebug() << "[Help] Local doc not found, opening web:" << fallbackUrl;
    QDesktopServices::openUrl(QUrl(fallbackUrl));
}

void MainWindow::showAboutDialog()
{
    QMessageBox box(this);
    box.setWindowTitle(tr("关于 Skarbo"));
    box.setIconPixmap(QPixmap(QStringLiteral(":/icons/resources/icons/app.ico"))
                          .scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    box.setTextFormat(Qt::RichText);
    // Setting these flags replaces the default set, so link access has to be named beside text
    // selection for the website link to stay usable.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                Qt::LinksAccessibleByKeyboard);
    // Each arg() belongs to the string directly before it, so the translated parts joined in
    // between are not searched for placeholders.
    const QString text =
        QStringLiteral("<h2>Skarbo v%1</h2><p><b>").arg(QStringLiteral(SKARBO_VERSION)) + tr("从像素到无限可能") +
        QStringLiteral("</b></p><p>") + tr("一个免费免登录的截图、录屏、OCR工具") + QStringLiteral("</p><hr>") +
        QStringLiteral("<p>🌐 <a href=\"%1\">").arg(QStringLiteral(SKARBO_WEBSITE_URL)) + tr("官方网站") +
        QStringLiteral("</a></p><p>") + tr("💬 QQ群：%1").arg(QStringLiteral(SKARBO_COMMUNITY_GROUP)) +
        QStringLiteral("</p><hr><p>© Skarbo Team</p>");
    box.setText(text);
    box.exec();
    qDebug() << "[Tray] About dialog shown";
}

void MainWindow::showSettingsDialog()
{
    // The dialog is kept between openings, so its fields are reloaded to show the current
    // settings. The signals are connected only on creation; connecting on each opening would run
    // the slots several times per change.
    if (m_settingsDialog) {
        m_settingsDialog->loadSettings();
    } else {
        m_settingsDialog = new UnifiedSettingsDialog(nullptr);
        connect(m_settingsDialog, &UnifiedSettingsDialog::hotkeysChanged, this, &MainWindow::applyHotkeySettings);
        connect(m_settingsDialog, &UnifiedSettingsDialog::trayIconChanged, this, &MainWindow::refreshTrayIcon);
    }
    m_settingsDialog->showPage(0);
    m_settingsDialog->show();
    m_settingsDialog->raise();
    // Unlike exec(), show() returns at once, so the strip stays usable while the settings are open
    // and changes arrive through the two signals.
    m_settingsDialog->activateWindow();
}

void MainWindow::onAIServiceSettings()
{
    qDebug() << "[MainWindow] Opening AI service settings dialog";
    AIServiceSettingsDialog dialog(this);
    // Modal and local to this call: it blocks until closed, and the result serves only the log, so
    // nothing is applied here.
    if (dialog.exec() == QDialog::Accepted)
        qDebug() << "[MainWindow] AI service settings saved";
    else
        qDebug() << "[MainWindow] AI service settings cancelled";
}

// --- actions whose flows live in their own subsystems ----------------------------------------

