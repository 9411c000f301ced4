/*
 * Shows the stored mask switch and opacity, and writes them back when the user confirms. The
 * constructor builds the widgets, connects them and then loads the stored values; moving the
 * slider afterwards only rewrites the percentage beside it. Nothing reaches the store before OK,
 * so cancelling leaves the stored values as they were. Loading and saving must use the same two
 * keys in the same store.
 */
#include "settings/MaskSettingsDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QVBoxLayout>

namespace {

QSettings maskSettings()
{
    return QSettings(QStringLiteral("Skarbo"), QStringLiteral("Settings"));
}

} // namespace

MaskSettingsDialog::MaskSettingsDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("遮罩设置"));
    setFixedWidth(360);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(14);
    layout->setContentsMargins(16, 16, 16, 16);

    m_enableCheck = new QCheckBox(tr("启用截图遮罩"), this);
    layout->addWidget(m_enableCheck);

    auto *opacityRow = new QHBoxLayout;
    auto *opacityLabel = new QLabel(tr("遮罩不透明度"), this);
    opacityRow->addWidget(opacityLabel);
    m_opacitySlider = new QSlider(Qt::Horizontal, this);
    opacityLabel->setBuddy(m_opacitySlider); // names the slider for a screen reader
    m_opacitySlider->setRange(0, 90);
    m_opacitySlider->setSingleStep(5);
    opacityRow->addWidget(m_opacitySlider, 1);
    m_opacityValueLabel = new QLabel(this);
    opacityRow->addWidget(m_opacityValueLabel);
    layout->addLayout(opacityRow);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_okButton = new QPushButton(tr("确定"), this);
    m_cancelButton = new QPushButton(tr("取消"), this);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons);

    connect(m_opacitySlider, &QSlider::valueChanged, this, &MaskSettingsDialog::onOpacityChanged);
    connect(m_okButton, &QPushButton::clicked, this, &MaskSettingsDialog::onSave);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    loadSettings();
}

MaskSettingsDialog::~MaskSettingsDialog() = default;

void MaskSettingsDialog::loadSettings()
{
    const QSettings settings = maskSettings();
    // Until something has been saved the mask counts as enabled, with an opacity of 39.
    m_enableCheck->setChecked(settings.value(QStringLiteral("mask/enable"), true).toBool());
    const int opacity = settings.value(QStringLiteral("mask/opacity"), 39).toInt();
    m_opacitySlider->setValue(opacity);
    // The slider signals only a change of value. It starts at 0, so a stored 0 would emit nothing
    // and leave the label empty; the text is therefore set here as well.
    m_opacityValueLabel->setText(QString::number(opacity) + QLatin1Char('%'));
}

void MaskSettingsDialog::onOpacityChanged(int value)
{
    m_opacityValueLabel->setText(QString::number(value) + QLatin1Char('%'));
}

void MaskSettingsDialog::onSave()
{
    QSettings settings = maskSettings();
    settings.setValue(QStringLiteral("mask/enable"), m_enableCheck->isChecked());
    settings.setValue(QStringLiteral("mask/opacity"), m_opacitySlider->value());
    // Closes the dialog with the accepted result, after both values have been handed to the store.
    accept();
}
