#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;

// The screenshot page of the settings: the selector's mask, detection and selection
// constraints, copying and closing, pinned images, the text index, border cropping, the
// watermark and the toolbar buttons.
class ScreenshotSettingsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ScreenshotSettingsWidget(QWidget *parent = nullptr);

    void loadSettings();
    void saveSettings();

    // The toolbar keys ("toolbar/show_" + name) in load and save order, with their defaults.
    struct ToolbarKey
    {
        const char *name;
        bool defaultShown;
    };
    static const QList<ToolbarKey> &toolbarKeys();
    // The colour button's style for a watermark colour.
    static QString colorButtonStyle(const QColor &color);

signals:
    // A colour was chosen in the watermark colour dialog (not yet saved).
    void watermarkColorSelected();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onWatermarkColorClicked();
    void onWatermarkPositionChanged(int index);

private:
    friend class ScreenshotSettingsTestAccess;

    void setupUi();
    void updateColorButton();
    void updateSelectionRows();

    QSlider *m_maskSlider = nullptr;
    QLabel *m_maskValueLabel = nullptr;
    QComboBox *m_detectionCombo = nullptr;
    QCheckBox *m_fullScreenCheck = nullptr;
    QCheckBox *m_crossScreenCheck = nullptr;
    QCheckBox *m_hideStickyBorderCheck = nullptr;
    QCheckBox *m_autoScaleCheck = nullptr;
    QCheckBox *m_ocrIndexCheck = nullptr;
    QCheckBox *m_colorPickerCheck = nullptr;
    QCheckBox *m_copyAndExitCheck = nullptr;
    QCheckBox *m_doubleClickCopyCheck = nullptr;
    QCheckBox *m_saveNotificationCheck = nullptr;
    QWidget *m_hdrRow = nullptr;
    QSlider *m_hdrSlider = nullptr;
    QLabel *m_hdrValueLabel = nullptr;
    QLineEdit *m_watermarkTextEdit = nullptr;
    QSpinBox *m_watermarkFontSizeSpin = nullptr;
    QPushButton *m_watermarkColorButton = nullptr;
    QColor m_watermarkColor = QColor(128, 128, 128, 128);
    QComboBox *m_watermarkPositionCombo = nullptr;
    QSpinBox *m_watermarkMarginSpin = nullptr;
    QSpinBox *m_watermarkTileSpacingSpin = nullptr;
    QWidget *m_tileSpacingRow = nullptr;
    QCheckBox *m_watermarkDateTimeCheck = nullptr;
    QComboBox *m_dateFormatCombo = nullptr;
    QWidget *m_dateFormatRow = nullptr;
    QSpinBox *m_cropToleranceSpin = nullptr;
    QSpinBox *m_cropPaddingSpin = nullptr;
    QComboBox *m_selectionModeCombo = nullptr;
    QWidget *m_aspectRatioRow = nullptr;
    QComboBox *m_aspectRatioCombo = nullptr;
    QWidget *m_fixedSizeRow = nullptr;
    QComboBox *m_fixedSizePresetCombo = nullptr;
    QSpinBox *m_fixedWidthSpin = nullptr;
    QSpinBox *m_fixedHeightSpin = nullptr;
    QList<QCheckBox *> m_toolbarChecks; // in the order of toolbarKeys()
};
