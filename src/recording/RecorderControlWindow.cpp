// RecorderControlWindow while recording: layout, painting, dragging, buttons, time and
// frame-rate displays, annotation tools and the style popover.
#include "recording/RecorderControlWindow.h"

#include "config/JsonConfigManager.h"
#include "annotation/StylePopover.h"
#include "recording/RecordingBorderWindow.h"
#include "recording/RecordingFiles.h"
#include "recording/RecordingWindows.h"
#include "recording/ScreenRecorder.h"
#include "ui/theme/SeeThroughWindow.h"
#include "ui/theme/SvgIconRecolor.h"
#include "ui/theme/ThemeManager.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// At least 64 pixels wide, wider when the button's text (a translation, the resume text) needs it.
void fitButtonWidth(QPushButton *button)
{
    // The size hint depends on the text, icon and style sheet set so far, so callers set those
    // first and call this again after changing the text.
    button->setFixedWidth(qMax(64, button->sizeHint().width()));
}

// Reads the theme at each call, so the background follows a theme change at its next paint and the
// time's colour at the next tick of a running recording.
bool darkTheme()
{
    return ThemeManager::instance()->currentTheme() == ThemeManager::Dark;
}

QString normalDurationColor()
{
    return darkTheme() ? QStringLiteral("#F5F5F7") : QStringLiteral("#2C3E50");
}

QString warningDurationColor()
{
    return darkTheme() ? QStringLiteral("#FF9F0A") : QStringLiteral("#FF9500");
}

QIcon tinted(const char *path)
{
    // One cache serves all calls, so its log prefix is fixed at the first one.
    static RecoloredIconCache cache(QStringLiteral("[RecorderControlWindow]"));
    return cache.themedIcon(QLatin1String(path));
}

// %1 in both style strings takes the text colour; the styles are set again as a whole whenever
// that colour changes.
const char *kDurationStyle = "QLabel {  color: %1;  font-size: 14px;  font-weight: 700;  font-family: 'SF Mono', "
                             "'Consolas', 'Monaco', monospace;  letter-spacing: 0.5px;}";
const char *kFpsStyle = "QLabel {  color: %1;  font-size: 10px;  font-family: 'SF Mono', 'Consolas', 'Monaco', "
                        "monospace;  font-weight: 600;}";

} // namespace

RecorderControlWindow::RecorderControlWindow(ScreenRecorder *recorder, RecordingBorderWindow *borderWindow,
                                             QWidget *parent, bool)
    : QWidget(parent)
    , m_recorder(recorder)
    , m_borderWindow(borderWindow)
{
    setupUi();
    // The recorder may be null: the bar then shows without reacting, and the slots that use the
    // recorder test the pointer first.
    if (m_recorder) {
        connect(m_recorder, &ScreenRecorder::recordingStarted, this, &RecorderControlWindow::onRecordingStarted);
        connect(m_recorder, &ScreenRecorder::recordingStopping, this, &RecorderControlWindow::onRecordingStopping);
        connect(m_recorder, &ScreenRecorder::recordingStopped, this, &RecorderControlWindow::onRecordingStopped);
        connect(m_recorder, &ScreenRecorder::recordingPaused, this, &RecorderControlWindow::onRecordingPaused);
        connect(m_recorder, &ScreenRecorder::recordingResumed, this, &RecorderControlWindow::onRecordingResumed);
        connect(m_recorder, &ScreenRecorder::recordingError, this, &RecorderControlWindow::onRecordingError);
        connect(m_recorder, &ScreenRecorder::audioVideoMixingProgress, this,
                &RecorderControlWindow::onAudioVideoMixingProgress);
        connect(m_recorder, &ScreenRecorder::performanceUpdate, this, &RecorderControlWindow::updatePerformanceIndicator);
        connect(m_recorder, &ScreenRecorder::fpsAutoAdjusted, this, &RecorderControlWindow::onFpsAutoAdjusted);
    }
    m_durationTimer = new QTimer(this);
    connect(m_durationTimer, &QTimer::timeout, this, &RecorderControlWindow::updateDuration);
    // The time shows whole seconds, but ticking ten times a second makes it change at most about
    // 0.1 s late instead of skipping a second now and then.
    m_durationTimer->start(100);
    // The check waits for the event loop, so that the code creating the bar can place it first:
    // the outcome depends on the bar's position.
    if (JsonConfigManager::instance()->value(QStringLiteral("recorder/controlWindowExcludeFromCapture"), true).toBool())
        QTimer::singleShot(0, this, &RecorderControlWindow::applyCaptureExclusion);
    else
        qDebug() << "[RecorderControlWindow] Exclusion from capture disabled by user config";
    qDebug() << "[RecorderControlWindow] Initialized";
}

// The bar disposes of the recorder it was given, so whoever passed it in must not delete it as
// well or use it after the bar has gone.
RecorderControlWindow::~RecorderControlWindow()
{
    qDebug() << "[RecorderControlWindow] Destroying...";
    if (m_stylePopover) {
        m_stylePopover->close();
        m_stylePopover->deleteLater();
        m_stylePopover = nullptr;
    }
    closeProcessingDialog();
    // deleteLater() keeps the recorder alive until control is back in the event loop, so one of
    // its signals still on the call stack can finish.
    if (m_recorder) {
        m_recorder->deleteLater();
        m_recorder = nullptr;
        qDebug() << "[RecorderControlWindow] Recorder scheduled for deletion";
    }
    qDebug() << "[RecorderControlWindow] Destroyed";
}

QString RecorderControlWindow::pauseKeyText() const
{
    const QString key = JsonConfigManager::instance()->value(QStringLiteral("hotkeys/pauseResume"), QStringLiteral("F4")).toString();
    // F4 is the fallback handed to the lookup. A key set to an empty text means that there is no
    // hotkey, and the tooltip then says so instead of showing empty brackets.
    return key.isEmpty() ? tr("无") : key;
}

// Builds three rows from top to bottom: time, frame rate and close; pause and stop; annotation
// tools. The fixed size and the outline come last, since the outline is cut from the final
// rectangle.
void RecorderControlWindow::setupUi()
{
    setWindowTitle(tr("录屏控制"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Its shadow would fall on a recorded area beside it.
    SeeThroughWindow::keepShadowless(this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(8);
    // Each call appends its row to the column, so the order of the calls is the order on the
    // screen.
    auto makeRow = [column](int spacing) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(spacing);
        column->addLayout(row);
        return row;
    };
    auto button = [this](const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };

    QHBoxLayout *top = makeRow(8);
    // The label must exist before setDurationColor(), which uses it unchecked.
    m_durationLabel = new QLabel(QStringLiteral("00:00:00"), this);
    setDurationColor(normalDurationColor());
    auto *lightning = new QLabel(QStringLiteral("⚡"), this);
    lightning->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;")
                                 .arg(darkTheme() ? QStringLiteral("#FFD60A") : QStringLiteral("#FFB800")));
    m_fpsLabel = new QLabel(this);
    // Stays hidden until updatePerformanceIndicator() has a first measurement to show.
    m_fpsLabel->hide();
    QPushButton *close = button(QStringLiteral("✕"));
    close->setFixedSize(20, 20);
    close->setAccessibleName(tr("关闭"));
    close->setStyleSheet(QStringLiteral("QPushButton {  background-color: %1;  border: none;  border-radius: 10px;  color: "
                                        "%2;  font-size: 14px;  font-weight: bold;}QPushButton:hover {  background-color: "
                                        "%3;  color: white;}QPushButton:pressed {  background-color: %4;}")
                             .arg(darkTheme() ? QStringLiteral("rgba(255, 255, 255, 0.1)") : QStringLiteral("rgba(0, 0, 0, 0.05)"),
                                  darkTheme() ? QStringLiteral("#999") : QStringLiteral("#666"),
                                  darkTheme() ? QStringLiteral("rgba(255, 69, 58, 0.9)") : QStringLiteral("rgba(255, 59, 48, 0.9)"),
                                  QStringLiteral("rgba(230, 50, 40, 0.9)")));
    connect(close, &QPushButton::clicked, this, &RecorderControlWindow::onCloseClicked);
    top->addWidget(m_durationLabel);
    top->addWidget(lightning);
    top->addWidget(m_fpsLabel);
    top->addStretch();
    top->addWidget(close);

    QHBoxLayout *controls = makeRow(6);
    m_pauseButton = button(tr("暂停"));
    m_pauseButton->setIcon(tinted(":/icons/resources/icons/pause_recording.svg"));
    m_pauseButton->setIconSize(QSize(16, 16));
    m_pauseButton->setFixedHeight(30);
    m_pauseButton->setStyleSheet(ThemeManager::instance()->recorderButtonStyleSheet());
    fitButtonWidth(m_pauseButton);
    // Pause and stop stay disabled until onRecordingStarted(), so neither can reach a recorder
    // that has not begun.
    m_pauseButton->setEnabled(false);
    m_pauseButton->setToolTip(tr("暂停录制 (%1)").arg(pauseKeyText()));
    connect(m_pauseButton, &QPushButton::clicked, this, &RecorderControlWindow::onPauseClicked);
    m_stopButton = button(tr("停止"));
    m_stopButton->setIcon(tinted(":/icons/resources/icons/end_recording.svg"));
    m_stopButton->setIconSize(QSize(16, 16));
    m_stopButton->setFixedHeight(30);
    m_stopButton->setStyleSheet(ThemeManager::instance()->dangerButtonStyleSheet());
    fitButtonWidth(m_stopButton);
    m_stopButton->setEnabled(false);
    connect(m_stopButton, &QPushButton::clicked, this, &RecorderControlWindow::onStopClicked);
    controls->addWidget(m_pauseButton);
    controls->addWidget(m_stopButton);
    controls->addStretch();

    QHBoxLayout *tools = makeRow(4);
    const QString toolStyle = ThemeManager::instance()->recorderToolButtonStyleSheet();
    // `slot` is the address of the member that receives the button, so one loop can build the
    // buttons and fill five different members.
    struct ToolSpec
    {
        QPushButton **slot;
        const char *icon;
        QString tip;
        int tool;
    };
    // The tool numbers are shared with toolButton() and with the loop over 1 to 5 in
    // onAnnotationToolClicked(); a new tool has to be added in all three places.
    const ToolSpec specs[] = {{&m_penButton, ":/icons/resources/icons/pen.svg", tr("画笔工具"), 1},
                              {&m_lineButton, ":/icons/resources/icons/line.svg", tr("直线工具"), 2},
                              {&m_arrowButton, ":/icons/resources/icons/arrow.svg", tr("箭头工具"), 3},
                              {&m_circleButton, ":/icons/resources/icons/circle.svg", tr("圆形工具"), 4},
                              {&m_rectButton, ":/icons/resources/icons/rect.svg", tr("矩形工具"), 5}};
    for (const ToolSpec &spec : specs) {
        QPushButton *b = button(QString());
        b->setIcon(tinted(spec.icon));
        b->setIconSize(QSize(20, 20));
        b->setFixedSize(28, 24);
        b->setCheckable(true);
        b->setToolTip(spec.tip);
        b->setAccessibleName(spec.tip);
        b->setStyleSheet(toolStyle);
        // Copied because the lambda outlives `specs`, which ends with this method.
        const int tool = spec.tool;
        // Clicking the active tool unchecks it and passes 0, which turns annotation off. The
        // signal is clicked and not toggled, so unchecking the other buttons from code does not
        // come back here.
        connect(b, &QPushButton::clicked, this, [this, tool](bool checked) { onAnnotationToolClicked(checked ? tool : 0); });
        *spec.slot = b;
        tools->addWidget(b);
    }
    tools->addSpacing(6);
    m_undoButton = button(QString());
    m_undoButton->setIcon(tinted(":/icons/resources/icons/undo.svg"));
    m_undoButton->setIconSize(QSize(20, 20));
    m_undoButton->setFixedSize(24, 24);
    m_undoButton->setToolTip(tr("撤销"));
    m_undoButton->setAccessibleName(tr("撤销"));
    m_undoButton->setStyleSheet(toolStyle);
    connect(m_undoButton, &QPushButton::clicked, this, [this] {
        if (m_recorder)
            m_recorder->undoLastAnnotation();
    });
    m_styleButton = button(QStringLiteral("🎨"));
    m_styleButton->setFixedSize(24, 24);
    m_styleButton->setToolTip(tr("样式（颜色和粗细）"));
    m_styleButton->setAccessibleName(m_styleButton->toolTip());
    m_styleButton->setStyleSheet(toolStyle);
    connect(m_styleButton, &QPushButton::clicked, this, &RecorderControlWindow::showStylePopover);
    tools->addWidget(m_undoButton);
    tools->addWidget(m_styleButton);
    tools->addStretch();

    setFixedSize(280, 98);
    applyOutline();
}

// Works on the current rect(), so it has to follow each size change. The radius of 10 matches the
// one in paintEvent(); if they differed, the mask would cut into the border or leave corners
// outside it.
void RecorderControlWindow::applyOutline()
{
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), 10, 10);
    maskUnlessComposited(this, QRegion(outline.toFillPolygon().toPolygon()));
}

// A status text longer than the bar (the low frame-rate note, the frame-rate indicator in a
// wider font) widens it instead of being cut; the bar keeps its right edge where it stands.
void RecorderControlWindow::fitWidthToText()
{
    // Brings the layout up to date at once instead of when its posted request is handled, so that
    // the hint below counts the text just set.
    layout()->activate();
    const int wanted = layout()->sizeHint().width();
    // The bar grows but does not shrink back, so changing digits do not make it jump to and fro.
    if (wanted <= width())
        return;
    // Both edges are read before setFixedSize() changes the geometry.
    const int right = geometry().right();
    const int top = geometry().top();
    setFixedSize(wanted, height());
    // QRect::right() is left + width - 1, hence the + 1. A bar at x = 1000 with a width of 280 has
    // its right edge at 1279; widened to 320 it moves to x = 960 and still ends at 1279.
    move(right - wanted + 1, top);
    applyOutline();
    // The recorder keeps its own copy of the bar's rectangle in global coordinates, so it has to
    // be told when the bar grows or moves.
    if (m_recorder && m_recorder->state() == RecorderState::Recording)
        m_recorder->setAnnotationExcludeRect(QRect(mapToGlobal(QPoint(0, 0)), size()));
}

QPushButton *RecorderControlWindow::toolButton(int tool) const
{
    switch (tool) {
    case 1: return m_penButton;
    case 2: return m_lineButton;
    case 3: return m_arrowButton;
    case 4: return m_circleButton;
    case 5: return m_rectButton;
    default: return nullptr;
    }
}

// Compares the bar's present place with the recorded area and logs the outcome. The constructor
// schedules this once, and dragging the bar later does not repeat it.
void RecorderControlWindow::applyCaptureExclusion()
{
    // Without a recorder the list of areas is empty.
    const QList<QRect> areas = m_recorder ? QList<QRect>{m_recorder->recordingArea()} : QList<QRect>();
    if (staysOutOfRecordings(QRegion(frameGeometry()), areas)) {
        qDebug() << "[RecorderControlWindow] ✓ Bar lies outside the recorded area";
        return;
    }
    qWarning() << "[RecorderControlWindow] ⚠ Exclusion from capture not supported";
    qDebug() << "[RecorderControlWindow] Control window will be recorded while it lies in the recorded area";
}

void RecorderControlWindow::setDurationColor(const QString &color)
{
    m_durationLabel->setStyleSheet(QString::fromLatin1(kDurationStyle).arg(color));
}

void RecorderControlWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 10, 10);
    if (darkTheme()) {
        p.fillPath(path, QColor(30, 30, 32, 245));
        p.setPen(QPen(QColor(255, 255, 255, 25), 1));
        p.drawPath(path);
        p.setPen(QPen(QColor(255, 255, 255, 15), 1));
        // One pixel further in than the border, with a radius of 9 instead of 10, so the two lines
        // run parallel round the corners.
        p.drawRoundedRect(QRectF(rect().adjusted(1, 1, -1, -1)), 9, 9);
        return;
    }
    p.fillPath(path, QColor(255, 255, 255, 250));
    p.setPen(QPen(QColor(0, 0, 0, 25), 1));
    p.drawPath(path);
    // Below its three pixels the gradient continues with its last colour, which is fully
    // transparent. The tall rectangle filled with it therefore gets a faint shade at its top edge
    // alone.
    QLinearGradient shade(rect().topLeft(), rect().topLeft() + QPoint(0, 3));
    shade.setColorAt(0, QColor(0, 0, 0, 15));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(rect().adjusted(1, 1, -1, 4), shade);
}

void RecorderControlWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    // The pointer's distance from the frame's corner is kept, so the bar stays under the same
    // point of the pointer while it moves.
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    event->accept();
}

void RecorderControlWindow::mouseMoveEvent(QMouseEvent *event)
{
    // The button state is tested besides the flag, so a move that arrives without the left button
    // held does not drag the bar.
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    move(event->globalPosition().toPoint() - m_dragOffset);
    // Sent at each move, so that the area left out of annotation stays under the bar during the
    // drag.
    if (m_recorder && m_recorder->state() == RecorderState::Recording)
        m_recorder->setAnnotationExcludeRect(QRect(mapToGlobal(QPoint(0, 0)), size()));
    event->accept();
}

// Starts from Idle or Stopped alone, so a call while a recording runs or is paused has no effect.
void RecorderControlWindow::startRecordingIfIdle()
{
    if (m_recorder && (m_recorder->state() == RecorderState::Idle || m_recorder->state() == RecorderState::Stopped))
        onRecordButtonClicked();
}

// Uses the recorder unchecked: callers test it first, as startRecordingIfIdle() does. The output
// path must be set before the start.
void RecorderControlWindow::onRecordButtonClicked()
{
    const QString path = RecordingFiles::temporaryOutputPath();
    qDebug() << "[RecorderControlWindow] Starting recording to temp path:" << path;
    m_recorder->setOutputPath(path);
    m_recorder->startRecording();
}

// One button pauses and resumes, chosen by the recorder's state. Icon, text and tooltip are not
// touched here: they change in onRecordingPaused() and onRecordingResumed(), so they follow a
// pause by hotkey too.
void RecorderControlWindow::onPauseClicked()
{
    if (!m_recorder)
        return;
    if (m_recorder->state() == RecorderState::Recording) {
        qDebug() << "[RecorderControlWindow] Pausing recording...";
        m_recorder->pauseRecording();
    } else if (m_recorder->state() == RecorderState::Paused) {
        qDebug() << "[RecorderControlWindow] Resuming recording...";
        m_recorder->resumeRecording();
    }
}

// May run twice for one stop, from the stop button and again from onRecordingStopping(); the
// second run finds things hidden and disabled and changes nothing.
void RecorderControlWindow::leaveTheScreen()
{
    if (m_borderWindow)
        m_borderWindow->hide();
    if (m_stylePopover && m_stylePopover->isVisible())
        m_stylePopover->hide();
    m_pauseButton->setEnabled(false);
    m_stopButton->setEnabled(false);
    hide();
}

void RecorderControlWindow::onStopClicked()
{
    // The bar goes and the processing dialog comes before stopRecording() is called, so the user
    // sees a reaction however long the stop takes.
    leaveTheScreen();
    qDebug() << "[RecorderControlWindow] Control window hidden immediately on stop button click";
    showProcessingDialog(tr("正在处理录制文件，请稍候..."));
    if (m_recorder)
        m_recorder->stopRecording();
}

void RecorderControlWindow::onCloseClicked()
{
    const bool running = m_recorder && (m_recorder->state() == RecorderState::Recording
                                        || m_recorder->state() == RecorderState::Paused);
    // With nothing being recorded the bar closes at once; the popover is a window of its own and
    // is hidden first.
    if (!running) {
        if (m_stylePopover && m_stylePopover->isVisible())
            m_stylePopover->hide();
        close();
        return;
    }
    // The question runs an event loop of its own, so timers and recorder signals keep arriving
    // while it is open. Any answer but Yes leaves the recording as it is.
    if (QMessageBox::question(this, tr("确认关闭"), tr("录制正在进行中，关闭窗口将停止录制。\n确定要关闭吗？"),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    leaveTheScreen();
    // Set before stopRecording(), so that a slot called during the stop already sees it. The
    // window is just hidden here; the real close comes when the recorder reports the end, as in
    // onRecordingError().
    m_closePending = true;
    qDebug() << "[RecorderControlWindow] Window close pending, waiting for recording to stop";
    if (m_recorder)
        m_recorder->stopRecording();
}

QString RecorderControlWindow::durationText(qint64 durationMs, int framesSent, bool *lowFrameRate)
{
    // Whole seconds, rounded down: 3,725,900 ms gives 3725 s, shown as 01:02:05. Hours above 99
    // take more than two digits.
    const qint64 s = durationMs / 1000;
    QString text = QStringLiteral("%1:%2:%3")
                       .arg(s / 3600, 2, 10, QLatin1Char('0'))
                       .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'))
                       .arg(s % 60, 2, 10, QLatin1Char('0'));
    // An average over the whole recording, not the present rate; a duration of 0 gives 0 instead
    // of a division by zero.
    const double rate = durationMs > 0 ? framesSent * 1000.0 / double(durationMs) : 0.0;
    // The first 60 frames are left out because an average over so few says little. 900 frames in
    // 60,000 ms make 15 fps, so the text becomes "00:01:00" followed by the sign and "15.0fps".
    const bool low = framesSent > 60 && rate > 0 && rate < 25;
    if (low)
        text += QStringLiteral(" ⚠️%1fps").arg(rate, 0, 'f', 1);
    if (lowFrameRate)
        *lowFrameRate = low;
    return text;
}

void RecorderControlWindow::updateDuration()
{
    if (!m_recorder)
        return;
    const RecorderState state = m_recorder->state();
    // In other states the last text stays as it is.
    if (state != RecorderState::Recording && state != RecorderState::Paused)
        return;
    bool low = false;
    const QString text = durationText(m_recorder->recordingDuration(), m_recorder->framesSent(), &low);
    // A paused recording shows the warning colour even at a good frame rate, which keeps the
    // colour set by onRecordingPaused() from being undone at the next tick.
    setDurationColor(state == RecorderState::Paused || low ? warningDurationColor() : normalDurationColor());
    m_durationLabel->setText(text);
    fitWidthToText();
}

void RecorderControlWindow::updatePerformanceIndicator(double actualFps, int targetFps)
{
    // isHidden() asks about the label itself. isVisible() would also be false whenever the bar is
    // hidden, and show() would be called needlessly.
    if (m_fpsLabel->isHidden())
        m_fpsLabel->show();
    // A floating-point division, so a target of 0 does not crash: it gives infinity, which lands
    // in the first branch, or for 0 of 0 a NaN, which fails each comparison and lands in the last.
    const double ratio = actualFps / double(targetFps);
    QString color;
    QString tip;
    // Tested from the highest limit down, so each branch needs just its lower bound: 27 of 30 fps
    // is 0.9, which misses 0.95 and takes the second colour.
    if (ratio >= 0.95) {
        color = QStringLiteral("#4CAF50");
        tip = tr("性能：优秀 ✓\n录制流畅，无需调整");
    } else if (ratio >= 0.85) {
        color = QStringLiteral("#FFC107");
        tip = tr("性能：良好\n轻微性能损失，可继续录制");
    } else if (ratio >= 0.7) {
        color = QStringLiteral("#FF9800");
        tip = tr("性能：一般\n建议：\n• 降低视频质量\n• 关闭特效显示\n自适应帧率正在自动调整");
    } else {
        color = QStringLiteral("#F44336");
        tip = tr("性能：较差 ⚠\n严重丢帧！建议立即优化：\n\n1. 缩小录制区域（最有效）\n2. 降低视频质量设置\n3. "
                 "关闭鼠标点击/按键显示\n4. 降低目标帧率（30→15fps）\n5. 关闭其他后台程序\n\n自适应帧率已自动调整，"
                 "但手动优化效果更佳");
    }
    // 27 of 30 reads "FPS: 27.0/30 (90%)"; a ratio that is not finite shows the infinity sign
    // instead of a percentage.
    m_fpsLabel->setText(QStringLiteral("FPS: %1/%2 (%3%)")
                            .arg(actualFps, 0, 'f', 1)
                            .arg(targetFps)
                            .arg(std::isfinite(ratio) ? QString::number(ratio * 100, 'f', 0) : QStringLiteral("∞")));
    m_fpsLabel->setStyleSheet(QString::fromLatin1(kFpsStyle).arg(color));
    m_fpsLabel->setToolTip(tip);
    fitWidthToText();
}

// Only logged; the label takes its target from the next performance update.
void RecorderControlWindow::onFpsAutoAdjusted(int oldFps, int newFps, QString reason)
{
    qDebug() << "[RecorderControlWindow] FPS auto-adjusted:" << oldFps << "→" << newFps << reason;
}

void RecorderControlWindow::onAnnotationToolClicked(int tool)
{
    qDebug() << "[RecorderControlWindow] Tool button clicked, requesting tool:" << tool;
    // Makes the checkable buttons exclusive by hand. A button group would by default not let the
    // user uncheck the active tool, which is how annotation is switched off here; with tool 0 all
    // five are unchecked.
    for (int t = 1; t <= 5; ++t) {
        if (t != tool)
            toolButton(t)->setChecked(false);
    }
    m_currentTool = tool;
    if (!m_recorder) {
        qWarning() << "[RecorderControlWindow] ERROR: m_recorder is NULL!";
        return;
    }
    m_recorder->setAnnotationTool(tool);
    qDebug() << "[RecorderControlWindow] Tool set to:" << tool << "(0=None, 1=Pen, 2=Line, 3=Arrow, 4=Circle, 5=Rect)";
    // The bar is raised a little later, after events caused by the tool change have had time to
    // run, so that it can still be reached. As `this` is the timer's context, nothing runs if the
    // bar is destroyed first.
    if (tool != 0)
        QTimer::singleShot(50, this, [this] { raise(); });
}

void RecorderControlWindow::showStylePopover()
{
    // Created at the first use and kept, so the signals are connected once; connecting at each
    // opening would apply each choice several times.
    if (!m_stylePopover) {
        m_stylePopover = new StylePopover(this);
        connect(m_stylePopover, &StylePopover::colorSelected, this, [this](const QColor &color) {
            m_annotationColor = color;
            qDebug() << "[RecorderControlWindow] Annotation color changed to:" << color.name();
            if (m_recorder)
                m_recorder->setAnnotationColor(color);
        });
        connect(m_stylePopover, &StylePopover::thicknessSelected, this, [this](int thickness) {
            m_annotationThickness = thickness;
            qDebug() << "[RecorderControlWindow] Annotation thickness changed to:" << thickness;
            if (m_recorder)
                m_recorder->setAnnotationThickness(thickness);
        });
    }
    // Repeated at each opening, so the popover shows the style held by the bar.
    m_stylePopover->setCurrentStyle(m_annotationColor, m_annotationThickness);
    // The middle of the button's lower edge, two pixels below it, in global coordinates.
    const QPoint anchor = m_styleButton->mapToGlobal(QPoint(m_styleButton->width() / 2, m_styleButton->height() + 2));
    const QSize size = m_stylePopover->sizeHint();
    int x = anchor.x() - size.width() / 2;
    int y = anchor.y();
    // screenAt() returns null when the point lies on no screen, as with a bar dragged partly over
    // the edge.
    QScreen *screen = QGuiApplication::screenAt(anchor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect g = screen->geometry();
        // Compared with the screen's own left edge, which is not 0 on a monitor beside the first.
        if (x < g.left())
            x = g.left() + 6;
        // On a screen ending at 1919, a popover 200 wide at x = 1800 would reach 2000, so it moves
        // to 1919 - 200 - 6 = 1713.
        if (x + size.width() > g.right())
            x = g.right() - size.width() - 6;
        // No room below, so it goes above. The anchor lies the button's height plus 2 under the
        // button's top; taking both off again leaves the popover's lower edge at the top of the
        // button.
        if (y + size.height() > g.bottom())
            y = anchor.y() - size.height() - m_styleButton->height() - 2;
    }
    m_stylePopover->move(x, y);
    m_stylePopover->show();
    m_stylePopover->raise();
    m_stylePopover->activateWindow();
    qDebug() << "[RecorderControlWindow] Style popover shown at:" << x << y;
}

void RecorderControlWindow::onRecordingStarted()
{
    m_stopButton->setEnabled(true);
    m_pauseButton->setEnabled(true);
    m_pauseButton->setIcon(tinted(":/icons/resources/icons/pause_recording.svg"));
    m_pauseButton->setToolTip(tr("暂停录制 (%1)").arg(pauseKeyText()));
    if (m_borderWindow)
        m_borderWindow->setRecordingActive(true);
    // The rectangle is measured when the timer fires, not now, so a move within these 100 ms is
    // taken into account.
    QTimer::singleShot(100, this, [this] {
        raise();
        qDebug() << "[RecorderControlWindow] ✓ Control window raised on recording start";
        if (m_recorder) {
            const QRect bar(mapToGlobal(QPoint(0, 0)), size());
            m_recorder->setAnnotationExcludeRect(bar);
            qDebug() << "[RecorderControlWindow] ✓ Exclude rect set for control window:" << bar;
        }
    });
}

// However the recording was stopped (the record key, the tray, the recorder itself), the bar
// goes with it; what follows (processing, saving, the finished dialog) shows without it.
void RecorderControlWindow::onRecordingStopping()
{
    qDebug() << "[RecorderControlWindow] Recording stopping, control window hidden";
    leaveTheScreen();
}

void RecorderControlWindow::onRecordingPaused()
{
    m_pauseButton->setIcon(tinted(":/icons/resources/icons/start_recording.svg"));
    m_pauseButton->setToolTip(tr("恢复录制 (%1)").arg(pauseKeyText()));
    m_pauseButton->setText(tr("恢复"));
    // Comes after setText(), because the width is worked out from the new text.
    fitButtonWidth(m_pauseButton);
    setDurationColor(warningDurationColor());
}

void RecorderControlWindow::onRecordingResumed()
{
    m_pauseButton->setIcon(tinted(":/icons/resources/icons/pause_recording.svg"));
    m_pauseButton->setToolTip(tr("暂停录制 (%1)").arg(pauseKeyText()));
    m_pauseButton->setText(tr("暂停"));
    fitButtonWidth(m_pauseButton);
    // Until the next tick, when updateDuration() may return to the warning colour if the average
    // frame rate is low.
    setDurationColor(normalDurationColor());
}

void RecorderControlWindow::onRecordingError(QString error)
{
    qWarning() << "[RecorderControlWindow] Recording error:" << error;
    // Closed before the message is shown, as the message box blocks here and the processing dialog
    // would otherwise stay up beside it.
    closeProcessingDialog();
    // Shown also when the bar was closed during the recording: the message may name where
    // the recording was kept.
    QMessageBox::critical(isVisible() ? this : nullptr, tr("录制错误"), error, QMessageBox::Ok);
    // An error that ended the recording is its last word: the bar, off the screen since the
    // stop, closes (and lets the recorder go), as after a save.
    const bool ended = m_recorder && m_recorder->state() == RecorderState::Stopped && !m_recorder->isFinishing();
    // The recorder's state is read after the message was dismissed, so it is the state at that
    // moment. An error reported while the recording goes on leaves the bar open, unless the user
    // had already asked to close it.
    if (m_closePending || ended) {
        qDebug() << "[RecorderControlWindow] Recording ended with an error, closing window";
        if (m_borderWindow)
            m_borderWindow->hide();
        close();
    }
}
