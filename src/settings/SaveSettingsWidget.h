#pragma once

#include <QDateTime>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

// Settings page: default image format and quality, the file-name patterns of screenshots and
// recordings with a preview of the resulting name, and how long the capture history is kept.
class SaveSettingsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SaveSettingsWidget(QWidget *parent = nullptr);

    void loadSettings();
    void saveSettings();

    // The clock the previews use (the current local time unless a test fixes it).
    static void setClockForTesting(const QDateTime &now);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onFormatChanged(int index);
    void onQualityChanged(int value);
    void onImagePrefixChanged(const QString &text);
    void onImageSeparatorChanged(int index);
    void onImageDateFormatChanged(int index);
    void onVideoPrefixChanged(const QString &text);
    void onVideoSeparatorChanged(int index);
    void onVideoDateFormatChanged(int index);

private:
    friend class SaveSettingsWidgetTestAccess;

    void setupUi();
    void updateQualityVisibility();
    void updateImagePreview();
    void updateVideoPreview();

    QComboBox *m_formatCombo = nullptr;
    QSlider *m_qualitySlider = nullptr;
    QLabel *m_qualityLabel = nullptr;
    QLabel *m_qualityHint = nullptr;
    QWidget *m_qualityWidget = nullptr;
    QLineEdit *m_imagePrefixEdit = nullptr;
    QLabel *m_imagePreviewLabel = nullptr;
    QComboBox *m_imageSeparatorCombo = nullptr;
    QComboBox *m_imageDateFormatCombo = nullptr;
    QLineEdit *m_videoPrefixEdit = nullptr;
    QLabel *m_videoPreviewLabel = nullptr;
    QComboBox *m_videoSeparatorCombo = nullptr;
    QComboBox *m_videoDateFormatCombo = nullptr;
    QComboBox *m_retentionCombo = nullptr;
};
