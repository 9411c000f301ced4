/*
 * Builds the editor window and answers its keys, tab changes and closing. The constructor fits the
 * window to the screen, probes the file and prepares the preview timer before setupUi() creates
 * the widgets. Widget pointers start as null, so the handlers test them before use. Arrow keys
 * change the range only through the timeline, and one media player serves two video widgets, its
 * picture moving between them as tabs change.
 */
#include "videoeditor/VideoTrimDialog.h"

#include "videoeditor/VideoEditorStyles.h"
#include "videoeditor/VideoTimelineWidget.h"

#include <QComboBox>
#include <QDebug>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QVideoWidget>
#include <QMediaPlayer>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QUrl>

#include <algorithm>

VideoTrimDialog::VideoTrimDialog(const QString &videoPath, QWidget *parent)
    : QDialog(parent)
    , m_videoPath(videoPath)
{
    setWindowTitle(tr("编辑音视频"));
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);

    // Without a screen only a fixed minimum is set, and size and position are left to Qt.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        const WindowGeometry geometry = windowGeometryFor(available);
        setMinimumSize(geometry.minimum);
        qDebug() << "[VideoTrimDialog] Screen available height:" << available.height()
                 << "Set window minHeight:" << geometry.minimum.height() << "("
                 << QString::number(100.0 * geometry.minimum.height() / std::max(1, available.height()), 'f', 1)
                 << "%)";
        resize(geometry.initial.size());
        move(geometry.initial.topLeft());
    } else {
        setMinimumSize(800, 480);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setObjectName(QStringLiteral("videoTrimDialog"));
    setStyleSheet(VideoEditorStyles::dialog());

    probeDuration();

    // Starting a running timer begins its 300 ms again, so a burst of starts ends in a single
    // updateStartPreview().
    m_startPreviewTimer = new QTimer(this);
    m_startPreviewTimer->setSingleShot(true);
    m_startPreviewTimer->setInterval(300);
    connect(m_startPreviewTimer, &QTimer::timeout, this, &VideoTrimDialog::updateStartPreview);

    m_isPreviewPlaying = false;
    setupUi();

    qDebug() << "[VideoTrimDialog] Initialized for video:" << m_videoPath << "duration:" << m_duration << "seconds";
}

VideoTrimDialog::~VideoTrimDialog() = default;

// Takes 75% of the width and 78% of the height, centred: an area of 1920 x 1040 at the origin
// gives 1440 x 811 at (240, 114). Only the minimum height is held between 480 and 850, so an area
// 1440 high opens at 1123 but can be shrunk to 850. Adding the area's own x and y keeps the window
// clear of panels at the left or top.
VideoTrimDialog::WindowGeometry VideoTrimDialog::windowGeometryFor(const QRect &available)
{
    const int w = available.width();
    const int h = available.height();
    const int g = static_cast<int>(h * 0.78);
    const int minHeight = std::clamp(g, 480, 850);
    const int width = static_cast<int>(w * 0.75);
    const int height = std::min(g, h - 50);
    WindowGeometry result;
    result.minimum = QSize(800, minHeight);
    result.initial = QRect(available.x() + (w - width) / 2, available.y() + (h - height) / 2, width, height);
    return result;
}

// The box gets 15% of the screen height within 150 to 200, or 180 without a screen. The floors of
// 140 and 150 keep the timeline's maximum 10 px above its minimum: 1040 gives 156, 140 and 150,
// while 1400 gives 200, 155 and 165.
VideoTrimDialog::TimelineHeights VideoTrimDialog::timelineHeightsFor(int availableHeight)
{
    int h = 180;
    if (availableHeight > 0)
        h = std::clamp(static_cast<int>(availableHeight * 0.15), 150, 200);
    return {h, std::max(h - 45, 140), std::max(h - 35, 150)};
}

void VideoTrimDialog::keyPressEvent(QKeyEvent *event)
{
    // Left and Right move the start, Up and Down the end, by 0.1 s or with Ctrl by 0.5 s. The
    // moving edge stops one step short of the other: with a range of 9.5 to 10, Ctrl+Right leaves
    // the start at 9.5.
    const double s = (event->modifiers() & Qt::ControlModifier) ? 0.5 : 0.1;
    const double start = m_timeline ? m_timeline->startTime() : 0.0;
    const double end = m_timeline ? m_timeline->endTime() : 0.0;
    switch (event->key()) {
    case Qt::Key_Escape:
        // In full screen Escape only leaves that mode; a second press closes the editor.
        if (m_isFullScreen)
            toggleFullScreen();
        else
            reject();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter without Ctrl is swallowed, since QDialog would otherwise press its default button.
        if (event->modifiers() & Qt::ControlModifier)
            onTrimVideo();
        break;
    case Qt::Key_Left:
        if (m_timeline)
            m_timeline->setTrimRange(std::max(0.0, start - s), end);
        break;
    case Qt::Key_Right:
        if (m_timeline)
            m_timeline->setTrimRange(std::min(start + s, end - s), end);
        break;
    case Qt::Key_Up:
        if (m_timeline)
            m_timeline->setTrimRange(start, std::min(m_duration, end + s));
        break;
    case Qt::Key_Down:
        if (m_timeline)
            m_timeline->setTrimRange(start, std::max(end - s, start + s));
        break;
    default:
        QDialog::keyPressEvent(event);
        // Returns before accept(), so the base class decides whether the key travels on to the
        // parent.
        return;
    }
    event->accept();
}

void VideoTrimDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
}

// accept() and reject() both end here, so Escape and the cancel button are covered too. The cancel
// comes before QDialog::done(), which hides the window and emits finished() to the opener.
void VideoTrimDialog::done(int result)
{
    if (m_timeline)
        m_timeline->cancelThumbnails();
    QDialog::done(result);
}

void VideoTrimDialog::onCancel()
{
    reject();
}

QString VideoTrimDialog::chooseSaveFile(const QString &caption, const QString &startPath, const QString &filter)
{
    return QFileDialog::getSaveFileName(this, caption, startPath, filter);
}

void VideoTrimDialog::openExternally(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

void VideoTrimDialog::repaintLater(const QList<QWidget *> &widgets, int delayMs)
{
    // A widget may be deleted during the delay; its QPointer then turns null and is skipped, as is
    // a widget that was null from the start.
    QList<QPointer<QWidget>> guarded;
    for (QWidget *w : widgets)
        guarded.append(w);
    QTimer::singleShot(delayMs, this, [guarded]() {
        for (const QPointer<QWidget> &w : guarded) {
            if (w) {
                w->update();
                w->repaint();
            }
        }
    });
}

// The compression and speed tabs leave the video output as it is. Any other tab directs the player
// to its own video widget, and the dubbing tab also loads the file if the player has no source
// yet.
void VideoTrimDialog::onTabChanged(int index, int dubbingIndex)
{
    if (index == 1) {
        repaintLater({m_compressQualityCombo, m_compressResolutionCombo, m_compressFormatCombo}, 50);
    } else if (index == 2) {
        repaintLater({m_speedCombo}, 50);
    } else if (index != dubbingIndex) {
        if (m_mediaPlayer)
            m_mediaPlayer->setVideoOutput(m_videoWidget);
    } else {
        if (m_mediaPlayer) {
            m_mediaPlayer->setVideoOutput(m_dubbingVideoWidget);
            if (m_mediaPlayer->source().isEmpty() && !m_videoPath.isEmpty())
                m_mediaPlayer->setSource(QUrl::fromLocalFile(m_videoPath));
        }
        repaintLater({m_micDeviceCombo}, 50);
    }
}

void VideoTrimDialog::updateDubbingPosition(qint64 position)
{
    if (!m_dubbingPositionSlider || !m_dubbingPositionSlider->isVisible())
        return;
    const qint64 duration = m_mediaPlayer ? m_mediaPlayer->duration() : 0;
    // The slider counts in thousandths of the duration: 30 s of 120 s gives 250. It is left alone
    // while the user drags it, and while the duration is still 0, which would be a division by
    // zero.
    if (!m_dubbingPositionSlider->isSliderDown() && duration > 0)
        m_dubbingPositionSlider->setValue(static_cast<int>(position * 1000 / duration));
    if (m_dubbingCurrentTimeLabel) {
        const qint64 secs = position / 1000;
        m_dubbingCurrentTimeLabel->setText(QStringLiteral("%1:%2")
                                               .arg(secs / 60, 2, 10, QLatin1Char('0'))
                                               .arg(secs % 60, 2, 10, QLatin1Char('0')));
    }
}
