/*
 * Plays the selected range inside the dialog and keeps the window within reach on the screen. A
 * play request sets m_trimStart and m_trimEnd, then startRangePreview cuts a temporary clip, or
 * falls back to the source file, and hands it to the media player or the system player.
 * m_isPreviewPlaying marks a running preview, and m_previewFromSource tells the position handler
 * whether times count from the start of the source or of the clip. stopRangePreview undoes all of
 * this, and deletes the clip.
 */
#include "videoeditor/VideoTrimDialog.h"

#include "videoeditor/VideoEditorStyles.h"
#include "videoeditor/VideoTimelineWidget.h"

#include <QAudioOutput>
#include <QComboBox>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMediaPlayer>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStackedLayout>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>

// Works as a toggle: a click during a preview stops it, otherwise the range is read fresh from the
// timeline.
void VideoTrimDialog::onPlayRangeClicked()
{
    if (!m_timeline)
        return;
    if (m_isPreviewPlaying) {
        stopRangePreview();
        return;
    }
    m_trimStart = m_timeline->startTime();
    m_trimEnd = m_timeline->endTime();
    // The small tolerance forgives floating-point error in the subtraction. A range meant to be
    // 0.5 that comes out as 0.4999999 passes, while 0.49 is refused.
    if (m_trimEnd - m_trimStart < 0.5 - 1e-6) {
        showMessage(QMessageBox::Information, tr("提示"), tr("所选范围太短，至少 0.5 秒"), VideoEditorStyles::plainBox());
        return;
    }
    m_timeline->setPlayhead(m_trimStart);
    startRangePreview();
}

void VideoTrimDialog::onPlayTimeRequested(double time)
{
    if (!m_timeline)
        return;
    const double end = m_timeline->endTime();
    // Returns before the stop below, so a request too close to the end leaves a running preview
    // untouched.
    if (end - time < 0.5) {
        qDebug() << "[VideoTrimDialog] Double-click play: too short, ignored";
        return;
    }
    // Has to precede setPlayhead, because stopping hides the playhead. The second stop inside
    // startRangePreview then returns at once, as the flag is already cleared.
    stopRangePreview();
    m_trimStart = time;
    m_trimEnd = end;
    m_timeline->setPlayStartMarker(time);
    m_timeline->setPlayhead(time);
    qDebug() << "[VideoTrimDialog] Double-click play from" << time << "to" << end;
    startRangePreview();
}

// Expects m_trimStart and m_trimEnd to be set. Building the clip blocks the caller until ffmpeg
// has succeeded or run out of attempts.
void VideoTrimDialog::startRangePreview()
{
    stopRangePreview();
    qDebug() << "[VideoTrimDialog] Starting range preview:" << m_trimStart << "-" << m_trimEnd;
    m_previewFromSource = false;
    if (!createPreviewClip(m_trimStart, m_trimEnd, m_previewClipPath)) {
        qWarning() << "[VideoTrimDialog] Preview clip generation failed, fallback to source playback";
        // createPreviewClip fills in the path even when it fails. Clearing it makes the code below
        // pick the source file.
        m_previewClipPath.clear();
        m_previewFromSource = true;
    }

    if (!m_mediaPlayer || m_mediaPlayer->error() != QMediaPlayer::NoError) {
        qDebug() << "[VideoTrimDialog] Qt Multimedia backend not available, using system player";
        openExternally(QUrl::fromLocalFile(m_previewClipPath.isEmpty() ? m_videoPath : m_previewClipPath));
        m_isPreviewPlaying = true;
        // Nothing here reports when the system player is done, so the preview counts as running
        // until it is stopped or 180000 ms, three minutes, have passed. With the dialog as context
        // object, the timer does not fire after the dialog is gone.
        QTimer::singleShot(180000, this, [this]() {
            if (!m_previewClipPath.isEmpty() && QFile::exists(m_previewClipPath)) {
                QFile::remove(m_previewClipPath);
                m_previewClipPath.clear();
            }
            m_isPreviewPlaying = false;
        });
        return;
    }

    qDebug() << "[VideoTrimDialog] Using embedded player";
    m_isPreviewPlaying = true;
    m_playerStack->setCurrentWidget(m_videoWidget);
    m_audioOutput->setVolume(0.9f);
    const QString path = m_previewFromSource ? m_videoPath : m_previewClipPath;
    qDebug() << "[VideoTrimDialog] Setting media source:" << path;
    m_mediaPlayer->setSource(QUrl::fromLocalFile(path));
    // A clip already begins at the range start, whereas the source has to be moved there. The
    // player counts in milliseconds, so 12.5 seconds becomes 12500.
    if (m_previewFromSource)
        m_mediaPlayer->setPosition(static_cast<qint64>(m_trimStart * 1000));
    m_mediaPlayer->play();
    m_playRangeButton->setText(tr(" 停止播放"));
}

void VideoTrimDialog::stopRangePreview()
{
    if (!m_isPreviewPlaying)
        return;
    // Cleared before the player is touched, so that a call to onRangePreviewPosition or back into
    // this method during stop() returns immediately.
    m_isPreviewPlaying = false;
    if (m_mediaPlayer)
        m_mediaPlayer->stop();
    m_playerStack->setCurrentWidget(m_framePreviewLabel);
    if (!m_previewFromSource && !m_previewClipPath.isEmpty() && QFile::exists(m_previewClipPath)) {
        // The player may still hold the clip open; let it go first.
        if (m_mediaPlayer)
            m_mediaPlayer->setSource(QUrl());
        QFile::remove(m_previewClipPath);
    }
    m_previewClipPath.clear();
    m_previewFromSource = false;
    m_playRangeButton->setText(tr(" 播放选区"));
    if (m_timeline)
        m_timeline->hidePlayhead();
}

// Source positions are absolute, and playback has to be stopped by hand at m_trimEnd because the
// file goes on. Clip positions are mapped onto the range as a fraction: with a range of 10 to 20
// and a clip of 10000 ms, position 2500 puts the playhead at 12.5.
void VideoTrimDialog::onRangePreviewPosition(qint64 position)
{
    if (!m_isPreviewPlaying || !m_timeline)
        return;
    if (m_previewFromSource) {
        m_timeline->setPlayhead(position / 1000.0);
        if (position / 1000.0 >= m_trimEnd)
            stopRangePreview();
        return;
    }
    // The clip's real length is used because a stream copy cuts at keyframes and may not match the
    // range exactly. It is 0 until the media has loaded, hence the test before dividing.
    const qint64 d = m_mediaPlayer->duration();
    if (d > 0)
        m_timeline->setPlayhead(m_trimStart + (double(position) / d) * (m_trimEnd - m_trimStart));
}

void VideoTrimDialog::onDubbingSeek(int value)
{
    if (m_isDubbing || !m_mediaPlayer)
        return;
    const qint64 d = m_mediaPlayer->duration();
    // The slider value counts in thousandths of the duration: 250 on an 8000 ms file seeks to 2000
    // ms.
    if (d > 0)
        m_mediaPlayer->setPosition(value * d / 1000);
}

void VideoTrimDialog::toggleFullScreen()
{
    m_isFullScreen = !m_isFullScreen;
    if (m_isFullScreen) {
        qDebug() << "[VideoTrimDialog] Switching to fullscreen mode";
        // Must be read before the window state changes, or the full-screen size would be saved as
        // the one to restore.
        m_normalGeometry = geometry();
        qDebug() << "[VideoTrimDialog] Saved geometry:" << m_normalGeometry;
        setWindowState(windowState() | Qt::WindowFullScreen);
    } else {
        qDebug() << "[VideoTrimDialog] Switching to window mode";
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        qDebug() << "[VideoTrimDialog] Restoring geometry:" << m_normalGeometry;
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect a = screen->availableGeometry();
            QRect r = m_normalGeometry;
            // Right and bottom are corrected before left and top, so a window larger than the
            // screen keeps its top-left corner visible. On a screen spanning 0 to 1919, a 2200
            // wide window is first moved to -280 and then back to 0.
            if (r.right() > a.right())
                r.moveRight(a.right());
            if (r.bottom() > a.bottom())
                r.moveBottom(a.bottom());
            if (r.left() < a.left())
                r.moveLeft(a.left());
            if (r.top() < a.top())
                r.moveTop(a.top());
            setGeometry(r);
            qDebug() << "[VideoTrimDialog] Adjusted geometry:" << r;
        } else {
            setGeometry(m_normalGeometry);
        }
        setWindowTitle(tr("✂️ 编辑视频"));
    }
    qDebug() << "[VideoTrimDialog] Mode switched, isFullScreen:" << m_isFullScreen;
}

void VideoTrimDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect a = screen->availableGeometry();
        const QRect f = frameGeometry();
        // True when the frame lies wholly outside the area. A partly visible window stays where it
        // is.
        if (f.right() < a.left() || f.left() > a.right() || f.bottom() < a.top() || f.top() > a.bottom()) {
            move((a.width() - f.width()) / 2 + a.x(), (a.height() - f.height()) / 2 + a.y());
            qDebug() << "[VideoTrimDialog] Window was off-screen, centered on screen";
        }
    }
    repaintLater({m_compressQualityCombo, m_compressResolutionCombo, m_compressFormatCombo}, 100);
}

void VideoTrimDialog::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    if (isMinimized() || isMaximized())
        return;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect a = screen->availableGeometry();
    const QRect f = frameGeometry();
    int x = f.left();
    int y = f.top();
    // Keeps a strip in reach: the top edge may not leave the area above, 30 pixels stay at the
    // bottom and about 10 at the sides. With a bottom of 1039, a window dragged to y 1060 returns
    // to 1009.
    if (y < a.top())
        y = a.top();
    if (y + 30 > a.bottom())
        y = a.bottom() - 30;
    if (f.right() < a.left() + 10)
        x = a.left() + 10 - f.width();
    if (f.left() > a.right() - 10)
        x = a.right() - 10;
    // move() triggers another moveEvent. A corrected position passes the limits unchanged, so this
    // comparison ends the recursion.
    if (QPoint(x, y) != f.topLeft())
        move(x, y);
}

void VideoTrimDialog::resizeEvent(QResizeEvent *event)
{
    const QPixmap current = m_framePreviewLabel ? m_framePreviewLabel->pixmap() : QPixmap();
    if (!current.isNull() && m_previewTime >= 0) {
        // The shown pixmap is already scaled, so the frame is extracted again to fit the new size.
        // The delay lets the layout settle first, and the time is checked again because it may
        // have changed meanwhile.
        QTimer::singleShot(100, this, [this]() {
            if (m_previewTime >= 0 && m_previewTime <= m_duration)
                extractFrame(m_previewTime, m_framePreviewLabel);
        });
    }
    QDialog::resizeEvent(event);
}
