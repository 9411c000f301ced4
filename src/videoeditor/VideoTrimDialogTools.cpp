/*
 * Keeps the volume controls of the dubbing section in step with the chosen mode: they can be used
 * while sound is mixed and are greyed out while the original sound is replaced. The other slots
 * have empty bodies.
 */
#include "videoeditor/VideoTrimDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

// The compression, conversion, speed, split and dubbing runs come next; until then their
// buttons do nothing.
void VideoTrimDialog::onCompressVideo() {}
void VideoTrimDialog::onConvertFormat() {}
void VideoTrimDialog::onSpeedVideo() {}
void VideoTrimDialog::onSplitAudio() {}
void VideoTrimDialog::onSplitDurationChanged() {}
void VideoTrimDialog::onStartDubbing() {}
void VideoTrimDialog::onStopDubbing() {}
void VideoTrimDialog::onRetryDubbing() {}
void VideoTrimDialog::updateVolumeMeter() {}
void VideoTrimDialog::populateMicrophoneDevices() {}
void VideoTrimDialog::mergeDubbedAudio(const QString &, const QString &) {}
void VideoTrimDialog::onConvertFormatChanged(QWidget *) {}

void VideoTrimDialog::onDubbingModeChanged()
{
    // Anything but the replace choice counts as mixing.
    const bool mix = !m_replaceAudioRadio->isChecked();
    // The casts give the list one element type; sliders and labels together would leave it
    // undeducible.
    for (QWidget *w : {static_cast<QWidget *>(m_originalVolumeSlider), static_cast<QWidget *>(m_recordVolumeSlider),
                       static_cast<QWidget *>(m_originalVolumeLabel), static_cast<QWidget *>(m_recordVolumeLabel),
                       static_cast<QWidget *>(m_volumeTitleLabel)})
        w->setEnabled(mix);
}
