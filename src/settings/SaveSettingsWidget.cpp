/*
 * Builds and runs the page for image format and quality, file-name patterns and history retention.
 * Small builder functions make the controls, and each combo item carries as its data the exact
 * value that goes to the configuration, so loading selects by data and saving reads the data back.
 * The constructor builds the controls, connects them and then loads the stored values. Edits
 * change just the page, through slots that recompute the name previews and the visibility of the
 * quality row; the configuration changes when saveSettings runs. The previews and date samples
 * read one file-wide clock that tests can fix.
 */
#include "settings/SaveSettingsWidget.h"

#include "config/JsonConfigManager.h"
#include "settings/ScrollingPage.h"
#include "settings/SettingsPageLayout.h"
#include "ui/theme/ThemeManager.h"

#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSlider>

using SettingsPageLayout::selectByData;

namespace {

// Serves as the fallback for a missing stored quality and as the value a double click restores.
// The start text of the quality label and the wording of the hint repeat the number, so change
// them together.
constexpr int kDefaultQuality = 90;
// Combo data and stored value for unlimited retention; it also stands in for a missing or unlisted
// number of days, so a damaged setting does not turn into deletion of the history.
constexpr int kKeepForever = -1;

// Invalid until a test sets it, and an invalid value means the real clock. It is shared by all
// instances of the page.
QDateTime g_fixedClock;

// Read anew at each call, so with the real clock a preview shows the time of its last update and
// does not tick on by itself.
QDateTime now()
{
    return g_fixedClock.isValid() ? g_fixedClock : QDateTime::currentDateTime();
}

// The list gives both the order of the combo entries and the strings written to the configuration.
// Keep yyyyMMdd_HHmmss in it, because loadSettings falls back to that format. The formats use no
// colon or slash, since the result becomes part of a file name.
const QStringList &dateFormats()
{
    static const QStringList formats{QStringLiteral("yyyyMMdd_HHmmss"), QStringLiteral("yyyy-MM-dd_HH-mm-ss"),
                                     QStringLiteral("yyyy-MM-dd_HHmmss"), QStringLiteral("yyyyMMddHHmmss"),
                                     QStringLiteral("yyyyMMdd"), QStringLiteral("yyyy-MM-dd")};
    return formats;
}

// The item data is the separator text itself. The last entry carries an empty string, so prefix
// and time then stand side by side, as in a20260530 for the prefix a and the format yyyyMMdd.
QComboBox *separatorCombo(QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setFixedWidth(200);
    combo->addItem(SaveSettingsWidget::tr("下划线 (_)"), QStringLiteral("_"));
    combo->addItem(SaveSettingsWidget::tr("短横线 (-)"), QStringLiteral("-"));
    combo->addItem(SaveSettingsWidget::tr("点号 (.)"), QStringLiteral("."));
    combo->addItem(SaveSettingsWidget::tr("空格 ( )"), QStringLiteral(" "));
    combo->addItem(SaveSettingsWidget::tr("无分隔符"), QString());
    return combo;
}

// Shows each format as a sample of shownTime while the data keeps the pattern: at 19:35:00 on 30
// May 2026 the first entry reads 20260530_193500. The samples are made once and stay as they are
// while the page lives.
QComboBox *dateFormatCombo(QWidget *parent, const QDateTime &shownTime)
{
    auto *combo = new QComboBox(parent);
    combo->setFixedWidth(200);
    for (const QString &format : dateFormats())
        combo->addItem(shownTime.toString(format), format);
    return combo;
}

// The validator acts while the user types: a.b is accepted, .a and a/b are refused, and an empty
// text is allowed because it selects the default prefix. Stored prefixes are checked separately in
// loadSettings.
QLineEdit *prefixEdit(QWidget *parent, const QString &placeholder)
{
    auto *edit = new QLineEdit(parent);
    edit->setFixedWidth(200);
    edit->setMaxLength(50);
    edit->setPlaceholderText(placeholder);
    // The prefix becomes part of one file name: no folder separators, no characters that file
    // systems or shells treat specially, no control characters and no leading dot.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^(?![.])[^/\\\\:*?\"<>|\\x00-\\x1f\\x7f]*$")), edit));
    return edit;
}

// The returned layout has no parent yet; the caller must hand it to addLayout, which takes
// ownership. The minimum title width lines up the controls of rows whose titles fit in it.
QHBoxLayout *row(QWidget *parent, const QString &label, QWidget *control)
{
    auto *layout = new QHBoxLayout;
    auto *title = new QLabel(label, parent);
    title->setMinimumWidth(100);
    // A preview is itself a label and takes no input, so it is not tied to the title as a field.
    if (!qobject_cast<QLabel *>(control))
        SettingsPageLayout::labelField(title, control);
    layout->addWidget(title);
    layout->addWidget(control);
    // Takes up the spare width, so title and control stay together at the left.
    layout->addStretch();
    return layout;
}

// The prefix, separator, date-format and preview rows of one kind of file.
struct NamingRows
{
    // The group box passed to addNamingRows owns these widgets; the struct just carries the
    // pointers to the members of the page.
    QLineEdit *prefix;
    QComboBox *separator;
    QComboBox *dateFormat;
    QLabel *preview;
};

// Used for both images and recordings, so the two kinds of file offer the same separators and date
// formats. The preview label starts empty and gets its text when loadSettings runs.
NamingRows addNamingRows(QWidget *group, QVBoxLayout *layout, const QString &placeholder, const QDateTime &shownTime,
                         const QString &previewStyle)
{
    NamingRows rows{prefixEdit(group, placeholder), separatorCombo(group), dateFormatCombo(group, shownTime),
                    new QLabel(group)};
    rows.preview->setStyleSheet(previewStyle);
    layout->addLayout(row(group, SaveSettingsWidget::tr("文件名前缀："), rows.prefix));
    layout->addLayout(row(group, SaveSettingsWidget::tr("分隔符："), rows.separator));
    layout->addLayout(row(group, SaveSettingsWidget::tr("日期格式："), rows.dateFormat));
    layout->addLayout(row(group, SaveSettingsWidget::tr("💡 预览："), rows.preview));
    return rows;
}

QLabel *hint(QWidget *parent, const QString &text, const QString &secondary)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(
        QStringLiteral("color: %1; font-size: 11px; background: transparent; margin-top: 5px;").arg(secondary));
    return label;
}

// Joins prefix, separator, time and extension. With an empty prefix, the default
// Skarbo_screenshot, the separator _ and the format yyyyMMdd_HHmmss, a png at 19:35:00 on 30 May
// 2026 becomes Skarbo_screenshot_20260530_193500.png.
QString previewName(const QString &prefix, const QString &defaultPrefix, const QString &separator,
                    const QString &dateFormat, const QString &extension)
{
    const QString time = now().toString(dateFormat);
    if (prefix.isEmpty())
        return QStringLiteral("%1%2%3.%4").arg(defaultPrefix, separator, time, extension);
    // All four texts go into one arg call, which replaces the markers in a single pass. Chained
    // calls would replace markers inside the user's text too: a prefix such as a%3, which the
    // validator allows, would swallow the time.
    return QStringLiteral("%1%2%3.%4").arg(prefix, separator, time, extension);
}

} // namespace

// The controls must exist before loadSettings writes to them. They are already connected by then,
// so loading also runs the change slots.
SaveSettingsWidget::SaveSettingsWidget(QWidget *parent) : QWidget(parent)
{
    setupUi();
    loadSettings();
}

// An invalid QDateTime brings back the real clock. Set it before the page is created: the date
// samples are fixed during setupUi, and existing previews change at their next update.
void SaveSettingsWidget::setClockForTesting(const QDateTime &clock)
{
    g_fixedClock = clock;
}

// Creates the three groups first and connects signals last. A combo box selects its first item,
// and reports it, as soon as that item is added; connected earlier, the slots would run while the
// preview labels are still null.
void SaveSettingsWidget::setupUi()
{
    QVBoxLayout *content = makeScrollingPage(this, 15);
    QWidget *host = content->parentWidget();
    const QString secondary = ThemeManager::instance()->textSecondaryColor().name();
    const QString previewStyle = QStringLiteral("color: %1; font-style: italic; background: transparent;").arg(secondary);
    // Taken once, so the samples of the image and the recording combo show the same moment.
    const QDateTime shownTime = now();

    // Images.
    auto *imageGroup = new QGroupBox(tr("图片保存设置"), host);
    auto *imageLayout = new QVBoxLayout(imageGroup);
    imageLayout->setSpacing(15);

    m_formatCombo = new QComboBox(imageGroup);
    m_formatCombo->setFixedWidth(200);
    // The data is at once the stored format, the extension in the preview and the text that
    // updateQualityVisibility compares, so a renamed value has to change in each of these places.
    m_formatCombo->addItem(tr("PNG 图片 (*.png)"), QStringLiteral("png"));
    m_formatCombo->addItem(tr("JPEG 图片 (*.jpg)"), QStringLiteral("jpg"));
    m_formatCombo->addItem(tr("WebP 图片 (*.webp)"), QStringLiteral("webp"));
    m_formatCombo->addItem(tr("BMP 图片 (*.bmp)"), QStringLiteral("bmp"));
    m_formatCombo->addItem(tr("GIF 图片 (*.gif)"), QStringLiteral("gif"));
    imageLayout->addLayout(row(imageGroup, tr("默认保存格式："), m_formatCombo));

    // The slider row and its hint share one widget, so a single setVisible call hides both for
    // formats without a quality setting.
    m_qualityWidget = new QWidget(imageGroup);
    auto *qualityLayout = new QVBoxLayout(m_qualityWidget);
    qualityLayout->setContentsMargins(0, 0, 0, 0);
    qualityLayout->setSpacing(5);
    auto *qualityRow = new QHBoxLayout;
    auto *qualityTitle = new QLabel(tr("图片质量："), m_qualityWidget);
    qualityTitle->setMinimumWidth(100);
    m_qualitySlider = new QSlider(Qt::Horizontal, m_qualityWidget);
    // The slider clamps to this range: a stored 0 shows as 1 and a stored 250 as 100, and a later
    // save writes the clamped number.
    m_qualitySlider->setRange(1, 100);
    m_qualitySlider->setSingleStep(1);
    m_qualitySlider->setFixedWidth(180);
    m_qualityLabel = new QLabel(QStringLiteral("90%"), m_qualityWidget);
    // Leaves room for the longest text, 100%, so the row does not shift while the slider moves.
    m_qualityLabel->setMinimumWidth(45);
    m_qualityLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SettingsPageLayout::labelField(qualityTitle, m_qualitySlider);
    qualityRow->addWidget(qualityTitle);
    qualityRow->addWidget(m_qualitySlider);
    qualityRow->addWidget(m_qualityLabel);
    qualityRow->addStretch();
    qualityLayout->addLayout(qualityRow);
    m_qualityHint = new QLabel(tr("提示：仅对 JPEG 和 WebP 格式有效。质量越高，图片越清晰，文件越大。双击滑块恢复默认值（90%）。"),
                               m_qualityWidget);
    m_qualityHint->setWordWrap(true);
    m_qualityHint->setStyleSheet(QStringLiteral("color: gray; font-size: 12px; padding-left: 100px;"));
    qualityLayout->addWidget(m_qualityHint);
    imageLayout->addWidget(m_qualityWidget);

    const NamingRows imageRows = addNamingRows(imageGroup, imageLayout, tr("Skarbo_截图"), shownTime, previewStyle);
    m_imagePrefixEdit = imageRows.prefix;
    m_imageSeparatorCombo = imageRows.separator;
    m_imageDateFormatCombo = imageRows.dateFormat;
    m_imagePreviewLabel = imageRows.preview;
    imageLayout->addWidget(hint(imageGroup, tr("💡 前缀为空时，将使用各功能的默认前缀（如 Skarbo_screenshot）"), secondary));
    content->addWidget(imageGroup);

    // Recordings.
    auto *videoGroup = new QGroupBox(tr("📁 视频保存设置"), host);
    auto *videoLayout = new QVBoxLayout(videoGroup);
    videoLayout->setSpacing(12);
    const NamingRows videoRows = addNamingRows(videoGroup, videoLayout, tr("Skarbo_录屏"), shownTime, previewStyle);
    m_videoPrefixEdit = videoRows.prefix;
    m_videoSeparatorCombo = videoRows.separator;
    m_videoDateFormatCombo = videoRows.dateFormat;
    m_videoPreviewLabel = videoRows.preview;
    videoLayout->addWidget(hint(videoGroup, tr("💡 前缀为空时，将使用默认前缀：Skarbo_录屏"), secondary));
    content->addWidget(videoGroup);

    // History.
    auto *historyGroup = new QGroupBox(tr("历史截图管理"), host);
    auto *historyLayout = new QVBoxLayout(historyGroup);
    historyLayout->setSpacing(15);
    m_retentionCombo = new QComboBox(historyGroup);
    m_retentionCombo->setFixedWidth(200);
    // The data counts days, with two special values: 0 keeps nothing and kKeepForever sets no
    // limit.
    m_retentionCombo->addItem(tr("不保留"), 0);
    m_retentionCombo->addItem(tr("永久保留"), kKeepForever);
    m_retentionCombo->addItem(tr("保留一周"), 7);
    m_retentionCombo->addItem(tr("保留一个月"), 30);
    m_retentionCombo->addItem(tr("保留三个月"), 90);
    historyLayout->addLayout(row(historyGroup, tr("历史保留策略："), m_retentionCombo));
    historyLayout->addWidget(
        hint(historyGroup, tr("💡 设置后，打开历史截图浏览时会自动在后台清理超期的截图文件"), secondary));
    content->addWidget(historyGroup);
    content->addStretch();

    // The double click is caught by eventFilter, since a slider has no signal for it.
    m_qualitySlider->installEventFilter(this);
    connect(m_formatCombo, &QComboBox::currentIndexChanged, this, &SaveSettingsWidget::onFormatChanged);
    connect(m_qualitySlider, &QSlider::valueChanged, this, &SaveSettingsWidget::onQualityChanged);
    connect(m_imagePrefixEdit, &QLineEdit::textChanged, this, &SaveSettingsWidget::onImagePrefixChanged);
    connect(m_imageSeparatorCombo, &QComboBox::currentIndexChanged, this, &SaveSettingsWidget::onImageSeparatorChanged);
    connect(m_imageDateFormatCombo, &QComboBox::currentIndexChanged, this,
            &SaveSettingsWidget::onImageDateFormatChanged);
    connect(m_videoPrefixEdit, &QLineEdit::textChanged, this, &SaveSettingsWidget::onVideoPrefixChanged);
    connect(m_videoSeparatorCombo, &QComboBox::currentIndexChanged, this, &SaveSettingsWidget::onVideoSeparatorChanged);
    connect(m_videoDateFormatCombo, &QComboBox::currentIndexChanged, this,
            &SaveSettingsWidget::onVideoDateFormatChanged);
}

// Handles the double click on the quality slider; the new value reaches the label through
// valueChanged and onQualityChanged.
bool SaveSettingsWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_qualitySlider && event->type() == QEvent::MouseButtonDblClick) {
        m_qualitySlider->setValue(kDefaultQuality);
        // Consumes the event, so the slider does not also handle it as a press that could move the
        // handle away from the default.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The format decides both whether a quality applies and which extension the preview ends with. The
// index is ignored because both updates read the data of the combo.
void SaveSettingsWidget::onFormatChanged(int)
{
    updateQualityVisibility();
    updateImagePreview();
}

void SaveSettingsWidget::onQualityChanged(int value)
{
    // The last percent sign has no digit after it, so arg leaves it in place: 90 gives 90%.
    m_qualityLabel->setText(QStringLiteral("%1%").arg(value));
}

// The six slots below ignore their argument: a preview depends on several controls, so it is
// rebuilt from all of them whichever one changed.
void SaveSettingsWidget::onImagePrefixChanged(const QString &) { updateImagePreview(); }
void SaveSettingsWidget::onImageSeparatorChanged(int) { updateImagePreview(); }
void SaveSettingsWidget::onImageDateFormatChanged(int) { updateImagePreview(); }
void SaveSettingsWidget::onVideoPrefixChanged(const QString &) { updateVideoPreview(); }
void SaveSettingsWidget::onVideoSeparatorChanged(int) { updateVideoPreview(); }
void SaveSettingsWidget::onVideoDateFormatChanged(int) { updateVideoPreview(); }

// Just jpg and webp show the quality controls. The slider keeps its value while hidden, and
// saveSettings still writes it.
void SaveSettingsWidget::updateQualityVisibility()
{
    const QString format = m_formatCombo->currentData().toString();
    m_qualityWidget->setVisible(format == QLatin1String("jpg") || format == QLatin1String("webp"));
}

// Trims the prefix the way saveSettings does, so the preview shows what will be stored; a prefix
// of blanks counts as empty and shows the default.
void SaveSettingsWidget::updateImagePreview()
{
    m_imagePreviewLabel->setText(previewName(m_imagePrefixEdit->text().trimmed(), QStringLiteral("Skarbo_screenshot"),
                                             m_imageSeparatorCombo->currentData().toString(),
                                             m_imageDateFormatCombo->currentData().toString(),
                                             m_formatCombo->currentData().toString()));
}

// The extension is fixed to mp4 here; the preview does not look up the recording format.
void SaveSettingsWidget::updateVideoPreview()
{
    m_videoPreviewLabel->setText(previewName(m_videoPrefixEdit->text().trimmed(), QStringLiteral("Skarbo_录屏"),
                                             m_videoSeparatorCombo->currentData().toString(),
                                             m_videoDateFormatCombo->currentData().toString(), QStringLiteral("mp4")));
}

// Can be called again later to drop unsaved edits, since it sets each control from the
// configuration or its fallback.
void SaveSettingsWidget::loadSettings()
{
    JsonConfigManager *config = JsonConfigManager::instance();
    // Reads a setting as text, with the fallback for a missing key. The key goes through
    // QLatin1String, so it has to be plain ASCII.
    const auto text = [config](const char *key, const QString &fallback) {
        return config->value(QLatin1String(key), fallback).toString();
    };
    selectByData(m_formatCombo, text("image/defaultFormat", QStringLiteral("png")));
    m_qualitySlider->setValue(config->value(QStringLiteral("image/defaultQuality"), kDefaultQuality).toInt());
    // The slider clamps the stored value, and may then not move at all: show what it holds.
    onQualityChanged(m_qualitySlider->value());
    // A prefix that could not name a file in the chosen folder is not offered again.
    const auto prefix = [](const QString &stored) {
        return JsonConfigManager::isSafeFileNamePrefix(stored) ? stored : QString();
    };
    // A rejected prefix leaves the field empty, which means the default prefix, and the next save
    // then overwrites the stored one.
    m_imagePrefixEdit->setText(prefix(text("image/fileNamePrefix", QString())));
    selectByData(m_imageSeparatorCombo, text("image/dateTimeSeparator", QStringLiteral("_")));
    selectByData(m_imageDateFormatCombo, text("image/dateFormat", QStringLiteral("yyyyMMdd_HHmmss")));
    m_videoPrefixEdit->setText(prefix(text("video/fileNamePrefix", QString())));
    selectByData(m_videoSeparatorCombo, text("video/dateTimeSeparator", QStringLiteral("_")));
    selectByData(m_videoDateFormatCombo, text("video/dateFormat", QStringLiteral("yyyyMMdd_HHmmss")));
    // A retention outside the list is shown (and saved) as keeping for ever, never as "none".
    const int retention = config->value(QStringLiteral("history/retentionDays"), kKeepForever).toInt();
    // A stored 14, for example, matches no entry, so the first selection fails and the second one
    // picks the unlimited entry.
    if (!selectByData(m_retentionCombo, retention))
        selectByData(m_retentionCombo, kKeepForever);
    // Needed although the slots are connected: a control that already holds the loaded value sends
    // no signal. On a first run with default settings the preview labels would otherwise stay
    // empty.
    updateQualityVisibility();
    updateImagePreview();
    updateVideoPreview();
}

// Writes all the settings of the page, changed or not, and calls save once after the last
// setValue. Empty prefixes are stored as empty, so the default name stays a matter of whoever
// builds the file name.
void SaveSettingsWidget::saveSettings()
{
    JsonConfigManager *config = JsonConfigManager::instance();
    const QString format = m_formatCombo->currentData().toString();
    const QString imagePrefix = m_imagePrefixEdit->text().trimmed();
    const QString imageSeparator = m_imageSeparatorCombo->currentData().toString();
    const QString imageDateFormat = m_imageDateFormatCombo->currentData().toString();
    const QString videoPrefix = m_videoPrefixEdit->text().trimmed();
    const QString videoSeparator = m_videoSeparatorCombo->currentData().toString();
    const QString videoDateFormat = m_videoDateFormatCombo->currentData().toString();
    const int retention = m_retentionCombo->currentData().toInt();
    config->setValue(QStringLiteral("image/defaultFormat"), format);
    config->setValue(QStringLiteral("image/defaultQuality"), m_qualitySlider->value());
    config->setValue(QStringLiteral("image/fileNamePrefix"), imagePrefix);
    config->setValue(QStringLiteral("image/dateTimeSeparator"), imageSeparator);
    config->setValue(QStringLiteral("image/dateFormat"), imageDateFormat);
    config->setValue(QStringLiteral("video/fileNamePrefix"), videoPrefix);
    config->setValue(QStringLiteral("video/dateTimeSeparator"), videoSeparator);
    config->setValue(QStringLiteral("video/dateFormat"), videoDateFormat);
    config->setValue(QStringLiteral("history/retentionDays"), retention);
    config->save();
    qDebug() << "[SaveSettings] Settings saved - Image: Format:" << format << "Quality:" << m_qualitySlider->value()
             << "Prefix:" << imagePrefix << "Separator:" << imageSeparator << "DateFormat:" << imageDateFormat
             << "| Video: Prefix:" << videoPrefix << "Separator:" << videoSeparator << "DateFormat:" << videoDateFormat
             << "| RetentionDays:" << retention;
}
