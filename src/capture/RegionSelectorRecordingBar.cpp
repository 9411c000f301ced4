// RegionSelector: the recording bar of a selector that chooses a recording region. It only
// asks (every button emits a selector signal); the recording's owner reports back through
// setRecordingState.
#include "capture/RegionSelector.h"

#include "ui/theme/SeeThroughWindow.h"
#include "ui/theme/SvgIconRecolor.h"
#include "ui/theme/ThemeManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVariant>

namespace {

// Builds the recording bar, keeps it beside the selection and shows the recording's state on it. A
// click is mapped from the button's "action" property to a signal, and the owner answers through
// setRecordingState, which sets texts, icons and enabled buttons. The bar begins as a child of the
// selector and becomes a window of its own when recording starts; a flag records this, because
// placement then uses global instead of window coordinates. The bar has to be built before it can
// be placed, detached or given a state.
QIcon recordingBarIcon(const QString &path)
{
    static RecoloredIconCache cache(QStringLiteral("[Toolbar]"));
    return cache.themedIcon(path);
}

// Named because the pause button swaps between the two; the other icons are used once, in the
// table.
const char *kStartIcon = ":/icons/resources/icons/start_recording.svg";
const char *kPauseIcon = ":/icons/resources/icons/pause_recording.svg";

} // namespace

// Starts with a space because it is appended to the status text, and is empty for zero or less.
// 3725 seconds give " 01:02:05".
QString RegionSelector::recordingElapsedText(int elapsedSeconds)
{
    if (elapsedSeconds <= 0)
        return QString();
    return QStringLiteral(" %1:%2:%3")
        .arg(elapsedSeconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((elapsedSeconds % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(elapsedSeconds % 60, 2, 10, QLatin1Char('0'));
}

void RegionSelector::buildRecordingBar()
{
    ThemeManager *theme = ThemeManager::instance();
    auto *bar = new QWidget(this);
    bar->setStyleSheet(theme->toolbarBackgroundStyleSheet());
    bar->setCursor(Qt::ArrowCursor);
    bar->setAttribute(Qt::WA_AlwaysShowToolTips);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 3, 4, 3);
    layout->setSpacing(2);

    m_statusLabel = new QLabel(bar);
    m_statusLabel->setMinimumWidth(125);
    m_statusLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_statusLabel);
    layout->addSpacing(4);

    struct Spec
    {
        // The action text ties a button to its branch in onControlBarButtonClicked, so a new entry
        // needs a branch there as well.
        const char *icon;
        QString tip;
        QString name; // the spoken name when the tooltip carries more than the button's words
        const char *action;
        bool annotation;
    };
    const Spec specs[] = {
        {kStartIcon, tr("开始录制"), {}, "start_record", false},
        {kPauseIcon, tr("暂停录制"), {}, "pause_record", false},
        {":/icons/resources/icons/end_recording.svg", tr("停止录制"), {}, "stop_record", false},
        {":/icons/resources/icons/penetrate.svg", tr("恢复鼠标穿透（按Esc）"), tr("恢复鼠标穿透"), "annotation_clear", true},
        {":/icons/resources/icons/line.svg", tr("直线标注"), {}, "annotation_line", true},
        {":/icons/resources/icons/arrow.svg", tr("箭头标注"), {}, "annotation_arrow", true},
        {":/icons/resources/icons/circle.svg", tr("圆形标注"), {}, "annotation_circle", true},
        {":/icons/resources/icons/rect.svg", tr("矩形标注"), {}, "annotation_rect", true},
        {":/icons/resources/icons/undo.svg", tr("撤销标注"), {}, "annotation_undo", true},
    };
    const QString buttonStyle = theme->toolbarToolButtonStyleSheet();
    for (const Spec &spec : specs) {
        auto *button = new QPushButton(bar);
        button->setIcon(recordingBarIcon(QLatin1String(spec.icon)));
        button->setIconSize(QSize(20, 20));
        button->setMinimumSize(24, 24);
        button->setToolTip(spec.tip);
        button->setAccessibleName(spec.name.isEmpty() ? spec.tip : spec.name);
        button->setStyleSheet(buttonStyle);
        button->setCursor(Qt::PointingHandCursor);
        button->setProperty("action", QString::fromLatin1(spec.action));
        // setRecordingState looks the annotation buttons up by this object name to switch them
        // together.
        if (spec.annotation)
            button->setObjectName(QStringLiteral("annotation_tool"));
        connect(button, &QPushButton::clicked, this, &RegionSelector::onControlBarButtonClicked);
        layout->addWidget(button);
        const QByteArray action(spec.action);
        if (action == "start_record") {
            button->setObjectName(QStringLiteral("recordStartButton"));
            m_startButton = button;
        } else if (action == "pause_record") {
            m_pauseButton = button;
        } else if (action == "stop_record") {
            m_stopButton = button;
        }
    }
    // These pointers are filled by the loop above, so the table must keep its pause and stop
    // entries.
    m_pauseButton->setEnabled(false);
    m_stopButton->setEnabled(false);
    bar->installEventFilter(this);
    m_recordingBar = bar;
    // Comes last because it needs the label, the three buttons and m_recordingBar to be set.
    setRecordingState(0, 0);
}

void RegionSelector::placeRecordingBar()
{
    QWidget *bar = m_recordingBar;
    if (!bar)
        return;
    // Applies pending layout changes first, so adjustSize measures the buttons and text as they
    // are now.
    bar->layout()->activate();
    bar->adjustSize();
    QCoreApplication::processEvents();
    // Handling events may run code that takes the bar away, so the member is tested again before
    // the local pointer is used.
    if (!m_recordingBar)
        return;
    if (!m_recordingBarDetached) {
        // Inside the selector, wholly on the monitor under the selection's bottom-right end:
        // the selector may span monitors of different sizes, with strips no monitor shows.
        QScreen *screen = screenAtFrame(m_selection.bottomRight());
        // The corner may lie in a strip that no monitor shows; then the monitor is found from the
        // selection's global position.
        if (!screen) {
            const QRect global = globalOf(m_selection);
            screen = QGuiApplication::screenAt(anchorMonitorArea(global).center());
        }
        QRect area = screen ? frameOfAvailable(screen).intersected(coveredGeometry()) : coveredGeometry();
        // If the usable part of that monitor and the selector do not overlap, the whole covered
        // area serves as bounds.
        if (area.isEmpty())
            area = coveredGeometry();
        bar->move(toLocal(recordingBarPlace(m_selection, bar->size(), area)));
    } else {
        // A detached bar is a top-level window, so selection, screen and move are all in global
        // coordinates here.
        const QRect selection = globalOf(m_selection);
        QScreen *screen = QGuiApplication::screenAt(selection.center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        bar->move(recordingBarPlace(selection, bar->size(), screen ? screen->geometry() : selection));
    }
    bar->show();
    bar->raise();
}

// Prefers a spot below the selection, right-aligned with it. For a selection at (100, 100) of 800
// x 600, a 400 x 30 bar and a 1920 x 1080 area, right is 899 and bottom 699, so the bar goes to
// (499, 709).
QPoint RegionSelector::recordingBarPlace(const QRect &selection, const QSize &bar, const QRect &area)
{
    const int w = bar.width();
    const int h = bar.height();
    // A narrow selection near the left edge would push the bar out, so x is held 10 px inside. The
    // right edge is checked afterwards and wins if the bar does not fit both.
    int x = qMax(selection.right() - w, area.left() + 10);
    if (x + w > area.right() - 9)
        x = area.right() - w - 9;
    int y = selection.bottom() + 10;
    // Without room below, the bar goes above the selection with the same 10 px gap.
    if (selection.bottom() + h + 10 > area.bottom() - 9)
        y = selection.top() - h - 10;
    // A selection as tall as the area has no room on either side, so the bar lies inside it at the
    // bottom: with a last row of 1079 and a height of 30, y is 1040.
    if (y < area.top())
        y = area.bottom() - h - 9;
    return QPoint(x, y);
}

void RegionSelector::onControlBarButtonClicked()
{
    // Works only as a slot: called directly there is no sender, and nothing happens.
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    const QString action = button->property("action").toString();
    qDebug() << "[Toolbar] Button clicked, action:" << action << "selection:" << m_selection;
    if (action == QLatin1String("start_record")) {
        qDebug() << "[Toolbar] Start recording requested, region:" << m_selection;
        // The input grabs and the cursor are given back before the signal, since directly
        // connected receivers run inside the emit.
        releaseKeyboard();
        releaseMouse();
        unsetCursor();
        emit startRecordingRequested(globalOf(m_selection));
    } else if (action == QLatin1String("pause_record")) {
        qDebug() << "[Toolbar] Pause/Resume recording requested";
        emit pauseResumeRecordingRequested();
    } else if (action == QLatin1String("stop_record")) {
        if (m_stopping)
            return;
        // Set before the signal, so a second click while the first is being handled does not ask
        // for another stop.
        m_stopping = true;
        m_stopButton->setEnabled(false);
        // Shows the processing state first, so the bar is already up to date when a receiver does
        // its work inside the emit.
        setRecordingState(3, 0);
        emit stopRecordingRequested();
    } else if (action == QLatin1String("annotation_clear")) {
        emit annotationToolRequested(0);
    } else if (action == QLatin1String("annotation_line")) {
        emit annotationToolRequested(2);
    } else if (action == QLatin1String("annotation_arrow")) {
        emit annotationToolRequested(3);
    } else if (action == QLatin1String("annotation_circle")) {
        emit annotationToolRequested(4);
    } else if (action == QLatin1String("annotation_rect")) {
        emit annotationToolRequested(5);
    } else if (action == QLatin1String("annotation_undo")) {
        emit annotationUndoRequested();
    }
}

// Does nothing before the bar is built or for a state outside 0 to 3. 0 is ready, 1 recording, 2
// paused and 3 processing; the elapsed time is shown in 1 and 2 only.
void RegionSelector::setRecordingState(int state, int elapsedSeconds)
{
    if (!m_statusLabel || !m_startButton || !m_pauseButton || !m_stopButton || state < 0 || state > 3)
        return;
    const QString elapsed = recordingElapsedText(elapsedSeconds);
    switch (state) {
    case 0:
        m_statusLabel->setText(tr("⚪ 准备录制"));
        m_statusLabel->setStyleSheet(QStringLiteral("QLabel { color: %1; padding: 2px 8px; font-size: 11px; }")
                                         .arg(ThemeManager::instance()->textSecondaryColor().name()));
        m_startButton->setVisible(true);
        m_startButton->setEnabled(true);
        m_pauseButton->setVisible(false);
        m_pauseButton->setEnabled(false);
        m_stopButton->setEnabled(false);
        break;
    case 1:
    case 2:
        m_statusLabel->setText((state == 1 ? tr("🔴 录制中") : tr("⏸️ 已暂停")) + elapsed);
        m_statusLabel->setStyleSheet(
            QStringLiteral("QLabel { color: %1; padding: 2px 8px; font-size: 11px; font-weight: bold; }")
                .arg(state == 1 ? QStringLiteral("#ff3333") : QStringLiteral("#FFA500")));
        m_startButton->setVisible(false);
        m_pauseButton->setVisible(true);
        m_pauseButton->setEnabled(true);
        // One button serves both directions: while paused it shows the start icon and the resume
        // tooltip, but its action stays the same.
        m_pauseButton->setIcon(recordingBarIcon(QLatin1String(state == 1 ? kPauseIcon : kStartIcon)));
        m_pauseButton->setToolTip(state == 1 ? tr("暂停录制") : tr("恢复录制"));
        // Follows the tooltip, or a screen reader would go on announcing the previous meaning.
        m_pauseButton->setAccessibleName(m_pauseButton->toolTip());
        m_stopButton->setEnabled(true);
        break;
    case 3:
        m_statusLabel->setText(tr("⏳ 正在处理..."));
        m_statusLabel->setStyleSheet(
            QStringLiteral("QLabel { color: #3399ff; padding: 2px 8px; font-size: 11px; font-weight: bold; }"));
        m_startButton->setVisible(false);
        m_stopButton->setEnabled(false);
        break;
    }
    // Annotation tools are available in every state except processing.
    const bool annotations = state != 3;
    for (QWidget *tool : m_recordingBar->findChildren<QWidget *>(QStringLiteral("annotation_tool")))
        tool->setEnabled(annotations);
}

void RegionSelector::detachControlBarForRecording()
{
    releaseKeyboard();
    releaseMouse();
    unsetCursor();
    if (m_recordingBar && m_recordingBar->isVisible()) {
        // Read while the bar is still a child; after the change of parent its position would no
        // longer be relative to the selector.
        const QPoint at = m_recordingBar->mapToGlobal(QPoint(0, 0));
        // Takes the bar out of the selector, so that hiding the selector below does not hide it
        // too. From here Qt no longer deletes it along with the selector.
        m_recordingBar->setParent(nullptr);
        // Beside the recorded area for the whole recording: outside every window manager's
        // control, which could frame, move or stretch it, and without a compositor's shadow,
        // which would fall on the area.
        m_recordingBar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                       | Qt::BypassWindowManagerHint);
        SeeThroughWindow::keepShadowless(m_recordingBar);
        m_recordingBar->setAttribute(Qt::WA_AlwaysShowToolTips);
        m_recordingBar->move(at);
        // Changing the parent and the window flags hides a widget, so it has to be shown again.
        m_recordingBar->show();
        m_recordingBar->raise();
        m_recordingBar->activateWindow();
        // From now on placeRecordingBar uses global coordinates.
        m_recordingBarDetached = true;
    }
    // Done even when there was no visible bar to detach: the selector lets mouse input through and
    // disappears.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    hide();
}

// Goes through the button, so it takes the same path as a real click, and a disabled button
// ignores it.
void RegionSelector::clickStartRecordingButton()
{
    if (m_state == StateSelected && m_startButton && m_startButton->isVisible())
        m_startButton->click();
}
