#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAudioOutput;
class QCheckBox;
class QComboBox;
class QLabel;
class QMediaPlayer;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

// The recording page of the settings: quality, sound source and volumes, format and GIF
// options, recording mode and frame rate, encoder switches, overlays, picture-in-picture and
// the camera; with the encoder detection, the microphone test and the camera preview.
// Implementation files: RecordingSettingsWidget.cpp (controls, loading, saving),
// RecordingSettingsEncoder.cpp (encoder detection), RecordingSettingsDevices.cpp (microphone and
// camera tests).
class RecordingSettingsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RecordingSettingsWidget(QWidget *parent = nullptr);
    ~RecordingSettingsWidget() override;

    void loadSettings();
    void saveSettings();

    // The cached encoder, or a newly detected one (stored in memory); empty when none works.
    QString autoDetectEncoder(bool silent);
    // The detection of autoDetectEncoder without the page and without storing the result: the
    // best encoder that works, or empty. Safe on any thread (the recorder runs it off the GUI
    // thread); one detection runs at a time.
    static QString detectEncoder();

    static QString findFFmpeg(const QString &name);
    static QString encoderDisplayName(const QString &encoder);

    // A camera as the system lists it.
    struct CameraDevice
    {
        QString description;
        QByteArray id;
    };
    // Replaces the system's camera list (tests); null restores it.
    static void setCameraLister(std::function<QList<CameraDevice>()> lister);

private:
    friend class RecordingSettingsTestAccess;

    void setupUi();
    void setupConnections();
    void detectEncoders();
    void setEncoderStatus(const QString &text, const QColor &color);
    void setMicStatus(const QString &text, const QColor &color);
    void detectMicrophone();
    void testMicrophoneRecording();
    void playMicrophoneTest();
    void detectCameras();
    void previewCamera();

    // The microphone to test: its name for people and the source ffmpeg records from.
    struct Microphone
    {
        QString name;
        QString source;
    };
    // Lists the sound inputs and chooses one; false with the failure shown in the status line.
    bool findMicrophone(Microphone *microphone);

    bool m_loading = false;
    bool m_busy = false; // a test is waiting: no second one meanwhile
    QRadioButton *m_qualityClearRadio = nullptr;
    QRadioButton *m_qualityBalancedRadio = nullptr;
    QRadioButton *m_qualityCompressedRadio = nullptr;
    QRadioButton *m_audioNoneRadio = nullptr;
    QRadioButton *m_audioSystemRadio = nullptr;
    QRadioButton *m_audioMicRadio = nullptr;
    QRadioButton *m_audioBothRadio = nullptr;
    QRadioButton *m_formatMp4Radio = nullptr;
    QRadioButton *m_formatMkvRadio = nullptr;
    QRadioButton *m_formatGifRadio = nullptr;
    QRadioButton *m_regionModeRadio = nullptr;
    QRadioButton *m_fullScreenModeRadio = nullptr;
    QComboBox *m_fpsCombo = nullptr;
    QCheckBox *m_disableAdaptiveFpsCheck = nullptr;
    QCheckBox *m_preferHardwareCheck = nullptr;
    QPushButton *m_detectEncoderButton = nullptr;
    QLabel *m_encoderStatusLabel = nullptr;
    QWidget *m_gifSettingsWidget = nullptr;
    QSpinBox *m_gifMaxWidthSpin = nullptr;
    QCheckBox *m_gifHighQualityPaletteCheck = nullptr;
    QCheckBox *m_showMouseCursorCheck = nullptr;
    QCheckBox *m_showMouseClicksCheck = nullptr;
    QCheckBox *m_showKeyPressesCheck = nullptr;
    QCheckBox *m_showHotkeyHintCheck = nullptr;
    QCheckBox *m_showControlWindowCheck = nullptr;
    QCheckBox *m_pipEnabledCheck = nullptr;
    QComboBox *m_cameraCombo = nullptr;
    QCheckBox *m_allowScreenshotCheck = nullptr;
    QPushButton *m_detectCameraButton = nullptr;
    QPushButton *m_previewCameraButton = nullptr;
    QLabel *m_cameraStatusLabel = nullptr;
    QSlider *m_systemVolumeSlider = nullptr;
    QSlider *m_micVolumeSlider = nullptr;
    QLabel *m_systemVolumeLabel = nullptr;
    QLabel *m_micVolumeLabel = nullptr;
    QWidget *m_volumeWidget = nullptr;
    QPushButton *m_detectMicButton = nullptr;
    QPushButton *m_micTestButton = nullptr;
    QPushButton *m_micPlayButton = nullptr;
    QLabel *m_micStatusLabel = nullptr;
    QString m_micTestFile;
    QMediaPlayer *m_mediaPlayer = nullptr;
    QAudioOutput *m_audioOutput = nullptr;
    // Whether the camera list was filled while this page showed; until then a save keeps the
    // stored camera.
    bool m_camerasListed = false;
};
