/*
 * Settings page for the tray icon and the low-spec mode, both kept in the JSON configuration. The
 * constructor builds the widgets before it loads the stored values, because loadSettings() writes
 * into them. Choosing an icon copies the file at once and emits iconSelectionChanged, but the path
 * reaches the configuration only in saveSettings(), which then emits trayIconChanged. An empty
 * m_customTrayIconPath stands for the built-in icon in all of these steps.
 */
#include "settings/GeneralSettingsWidget.h"

#include "config/JsonConfigManager.h"
#include "settings/ScrollingPage.h"
#include "ui/theme/ThemeManager.h"

#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// The leading colon makes Qt read the icon from the resources built into the program, not from the
// disk.
const char *const kDefaultIcon = ":/icons/resources/icons/app.ico";
constexpr int kPreviewSize = 48;

} // namespace

GeneralSettingsWidget::GeneralSettingsWidget(QWidget *parent) : QWidget(parent)
{
    setupUi();
    loadSettings();
}

GeneralSettingsWidget::~GeneralSettingsWidget() = default;

void GeneralSettingsWidget::setupUi()
{
    QVBoxLayout *content = makeScrollingPage(this, 15);
    content->setContentsMargins(5, 5, 5, 5);
    // The groups become children of the widget that carries the scrolling layout, not of this page
    // itself.
    QWidget *host = content->parentWidget();
    const QString hintStyle =
        QStringLiteral("color: %1; font-size: 11px;").arg(ThemeManager::instance()->textSecondaryColor().name());

    auto *trayGroup = new QGroupBox(tr("系统托盘图标"), host);
    auto *trayLayout = new QVBoxLayout(trayGroup);
    trayLayout->setContentsMargins(12, 16, 12, 12);
    trayLayout->setSpacing(10);
    auto *iconRow = new QHBoxLayout;
    iconRow->setSpacing(12);
    m_iconPreviewLabel = new QLabel(trayGroup);
    m_iconPreviewLabel->setFixedSize(kPreviewSize, kPreviewSize);
    m_iconPreviewLabel->setScaledContents(true);
    m_iconPreviewLabel->setAlignment(Qt::AlignCenter);
    m_iconPreviewLabel->setStyleSheet(QStringLiteral(
        "QLabel {  border: 2px solid #ccc;  border-radius: 6px;  background-color: rgba(128, 128, 128, 30);  padding: 4px;}"));
    iconRow->addWidget(m_iconPreviewLabel);
    auto *column = new QVBoxLayout;
    column->setSpacing(6);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_chooseIconButton = new QPushButton(tr("选择图标..."), trayGroup);
    m_chooseIconButton->setToolTip(tr("选择自定义的托盘图标文件（支持 .ico .png .jpg .svg 格式）"));
    m_resetIconButton = new QPushButton(tr("恢复默认"), trayGroup);
    m_resetIconButton->setToolTip(tr("恢复为应用程序默认图标"));
    buttons->addWidget(m_chooseIconButton);
    buttons->addWidget(m_resetIconButton);
    buttons->addStretch();
    column->addLayout(buttons);
    m_currentIconLabel = new QLabel(tr("当前：默认图标"), trayGroup);
    m_currentIconLabel->setWordWrap(true);
    m_currentIconLabel->setTextFormat(Qt::PlainText); // it names the chosen file
    m_currentIconLabel->setStyleSheet(hintStyle);
    column->addWidget(m_currentIconLabel);
    iconRow->addLayout(column);
    iconRow->addStretch();
    trayLayout->addLayout(iconRow);
    auto *iconHint = new QLabel(tr("💡 推荐使用 32×32 或 64×64 像素的 .ico 或 .png 格式图标（支持透明背景）"), trayGroup);
    iconHint->setWordWrap(true);
    iconHint->setStyleSheet(hintStyle);
    trayLayout->addWidget(iconHint);
    content->addWidget(trayGroup);

    auto *performanceGroup = new QGroupBox(tr("性能兼容"), host);
    auto *performanceLayout = new QVBoxLayout(performanceGroup);
    performanceLayout->setContentsMargins(12, 16, 12, 12);
    performanceLayout->setSpacing(8);
    m_lowSpecModeCheck = new QCheckBox(tr("低配置模式（减少截图卡顿）"), performanceGroup);
    m_lowSpecModeCheck->setToolTip(tr("适用于低核/低性能设备，降低后台检测频率并限制并发任务。"));
    performanceLayout->addWidget(m_lowSpecModeCheck);
    m_lowSpecHintLabel =
        new QLabel(tr("开启后会降低后台检测频率，并在截图时减少预缓存竞争；UI元素高亮响应可能略有延迟。"), performanceGroup);
    m_lowSpecHintLabel->setWordWrap(true);
    m_lowSpecHintLabel->setStyleSheet(hintStyle);
    performanceLayout->addWidget(m_lowSpecHintLabel);
    content->addWidget(performanceGroup);
    content->addStretch();

    // A cancelled dialog returns an empty name and leaves the icon alone. The filter also offers
    // all files, so chooseIcon() has to check that the file really is an image.
    connect(m_chooseIconButton, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(
            this, tr("选择托盘图标"), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
            tr("图标文件 (*.ico *.png *.jpg *.jpeg *.bmp *.svg);;所有文件 (*)"));
        if (!file.isEmpty())
            chooseIcon(file);
    });
    connect(m_resetIconButton, &QPushButton::clicked, this, &GeneralSettingsWidget::resetIcon);
}

// Changes only the preview and its caption; the caller sets m_customTrayIconPath.
void GeneralSettingsWidget::showIcon(const QPixmap &pixmap, const QString &name)
{
    m_iconPreviewLabel->setPixmap(
        pixmap.scaled(kPreviewSize, kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_currentIconLabel->setText(tr("当前：%1").arg(name));
}

void GeneralSettingsWidget::showDefaultIcon()
{
    const QPixmap builtIn(QString::fromLatin1(kDefaultIcon));
    // Scaling a null pixmap would only yield another null pixmap and blank the preview, so the
    // picture stays as it is when the resource cannot be loaded.
    if (!builtIn.isNull())
        m_iconPreviewLabel->setPixmap(
            builtIn.scaled(kPreviewSize, kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_currentIconLabel->setText(tr("当前：默认图标"));
}

bool GeneralSettingsWidget::chooseIcon(const QString &file)
{
    // Loaded before anything else is touched: a file that is not an image changes neither the
    // stored copy nor the page.
    const QPixmap pixmap(file);
    if (pixmap.isNull()) {
        QMessageBox::warning(this, tr("加载失败"),
                             tr("所选文件不是有效的图片格式，请选择 .ico、.png、.jpg 或 .svg 格式的图标文件。"));
        return false;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Creates missing parent folders as well and has no effect when the folder exists; without it
    // the copy below would fail on a first run.
    QDir().mkpath(folder);
    // The suffix is the text after the last dot with its case kept: "my.logo.PNG" is stored as
    // "custom_tray_icon.PNG", and a file named "logo" as "custom_tray_icon.png".
    const QString suffix = QFileInfo(file).suffix().isEmpty() ? QStringLiteral("png") : QFileInfo(file).suffix();
    const QString target = folder + QStringLiteral("/custom_tray_icon.") + suffix;
    // The stored copy chosen again is kept as it is: removing the target would remove the choice.
    const bool sameFile = QFileInfo(file).canonicalFilePath() == QFileInfo(target).canonicalFilePath();
    // canonicalFilePath() resolves links and is empty for a file that does not exist, so a target
    // that is not there yet cannot match the chosen file.
    if (sameFile) {
        m_customTrayIconPath = target;
    } else {
        // QFile::copy() refuses to overwrite, so an earlier copy of the same name has to go first.
        QFile::remove(target);
        if (QFile::copy(file, target)) {
            m_customTrayIconPath = target;
        } else {
            // The icon now depends on the original staying in its place: once it is gone,
            // loadSettings() falls back to the default.
            m_customTrayIconPath = file;
            qDebug() << "[GeneralSettings] Failed to copy icon, using original path";
        }
    }
    showIcon(pixmap, QFileInfo(file).fileName());
    qDebug() << "[GeneralSettings] Custom tray icon saved to:" << m_customTrayIconPath;
    emit iconSelectionChanged();
    return true;
}

void GeneralSettingsWidget::resetIcon()
{
    // The empty path is what saveSettings() will store for the default icon. The copy in the data
    // folder is not deleted.
    m_customTrayIconPath.clear();
    showDefaultIcon();
    qDebug() << "[GeneralSettings] Tray icon reset to default";
    emit iconSelectionChanged();
}

void GeneralSettingsWidget::loadSettings()
{
    JsonConfigManager *config = JsonConfigManager::instance();
    m_customTrayIconPath = config->value(QStringLiteral("general/customTrayIcon"), QString()).toString();
    // An empty path, a missing file and an unreadable image all end as a null pixmap and take the
    // same branch below.
    const QPixmap pixmap = m_customTrayIconPath.isEmpty() || !QFileInfo::exists(m_customTrayIconPath)
                               ? QPixmap()
                               : QPixmap(m_customTrayIconPath);
    if (pixmap.isNull()) {
        // Forgets the unusable path in memory only; the configuration keeps it until the next
        // saveSettings(). No signal is emitted, so loading does not count as a pending change.
        m_customTrayIconPath.clear();
        showDefaultIcon();
    } else {
        // After a reload the caption names the stored copy, such as "custom_tray_icon.png",
        // whereas chooseIcon() shows the name of the file that was picked.
        showIcon(pixmap, QFileInfo(m_customTrayIconPath).fileName());
    }
    m_lowSpecModeCheck->setChecked(config->value(QStringLiteral("settings/lowSpecModeEnabled"), false).toBool());
    qDebug() << "[GeneralSettings] Settings loaded, custom icon:" << m_customTrayIconPath;
}

void GeneralSettingsWidget::saveSettings()
{
    JsonConfigManager *config = JsonConfigManager::instance();
    config->setValue(QStringLiteral("general/customTrayIcon"), m_customTrayIconPath);
    config->setValue(QStringLiteral("settings/lowSpecModeEnabled"), m_lowSpecModeCheck->isChecked());
    config->save();
    qDebug() << "[GeneralSettings] Settings saved, custom icon:" << m_customTrayIconPath;
    // Emitted after save(), so a listener that reads the configuration finds the new path. It is
    // sent on every save, even when only the low-spec mode or nothing changed.
    emit trayIconChanged();
}
