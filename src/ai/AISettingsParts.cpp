/*
 * Builds the groups of settings widgets that the dialog and the settings page share, and moves
 * their values to and from the credentials that JsonConfigManager holds. A host first calls a
 * build or add function, which creates the widgets under the given parent and returns a struct of
 * plain pointers; the Qt parent owns the widgets, so the struct may be copied but is of use only
 * while that parent lives. Loading, late filling of keys and storing then work through those
 * pointers. The stored LLM services are read here too, with their ids made unique so that a row
 * can later be found by its id.
 */
#include "ai/AISettingsParts.h"

#include "ai/LLMServiceWidget.h"
#include "config/JsonConfigManager.h"
#include "ui/theme/ThemeManager.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QUuid>
#include <QVBoxLayout>

namespace AISettingsParts {

namespace {

// A free function has no QObject::tr() to rely on, so the translation context is named by hand.
// Translations are looked up under exactly this context; renaming it makes the texts fall back to
// the source strings.
QString tr(const char *text)
{
    return QCoreApplication::translate("AISettingsParts", text);
}

// The colour is read at the moment of the call. A style sheet built from it keeps that colour
// after a theme change until it is built and set again.
QString secondaryText()
{
    return ThemeManager::instance()->textSecondaryColor().name();
}

} // namespace

BaiduGroup buildBaiduGroup(QWidget *parent, const QString &prefix, const BaiduGroupTexts &texts)
{
    BaiduGroup group;
    group.prefix = prefix;
    group.box = new QGroupBox(texts.title, parent);
    auto *layout = new QVBoxLayout(group.box);
    group.enable = new QCheckBox(texts.enableText, group.box);
    layout->addWidget(group.enable);
    auto *form = new QFormLayout;
    // Captures `group` by reference and parents each field to group.box, so it may be called only
    // once the box exists.
    auto edit = [&group](const QString &placeholder, bool masked) {
        auto *line = new QLineEdit(group.box);
        line->setPlaceholderText(placeholder);
        if (masked)
            line->setEchoMode(QLineEdit::Password);
        return line;
    };
    // The two addresses appear only as placeholders. A field left alone has an empty text, and
    // store() passes on that empty text, not the address shown in grey.
    const QString base = AIServiceConfig::baiduApiBase();
    group.apiKey = edit(tr("请输入百度 API Key"), true);
    group.secretKey = edit(tr("请输入百度 Secret Key"), true);
    group.tokenUrl = edit(base + QStringLiteral("/oauth/2.0/token"), false);
    group.serviceUrl = edit(base + QLatin1String(texts.servicePath), false);
    form->addRow(QStringLiteral("API Key") + texts.colon, group.apiKey);
    form->addRow(QStringLiteral("Secret Key") + texts.colon, group.secretKey);
    form->addRow(QStringLiteral("Token URL") + texts.colon, group.tokenUrl);
    form->addRow(texts.serviceLabel, group.serviceUrl);
    layout->addLayout(form);
    group.testButton = new QPushButton(tr("测试连接"), group.box);
    group.testButton->setMaximumWidth(texts.testButtonMaxWidth);
    layout->addWidget(group.testButton);
    return group;
}

// setText() clears a line edit's modified flag, so after loading keysTyped() is false until the
// user edits a key.
void BaiduGroup::load() const
{
    JsonConfigManager *store = JsonConfigManager::instance();
    auto text = [&](const char *key) { return store->credentialValue(prefix + QLatin1Char('/') + QLatin1String(key), QString()).toString(); };
    enable->setChecked(store->credentialValue(prefix + QStringLiteral("/enabled"), false).toBool());
    apiKey->setText(text("apiKey"));
    secretKey->setText(text("secretKey"));
    tokenUrl->setText(text("tokenUrl"));
    // The member is called "ocrUrl" whatever the prefix, so the table group uses
    // "baiduTable/ocrUrl". store() must keep the same name.
    serviceUrl->setText(text("ocrUrl"));
}

void BaiduGroup::fillOpenedKeys() const
{
    JsonConfigManager *store = JsonConfigManager::instance();
    for (QLineEdit *field : {apiKey, secretKey}) {
        // An empty field is not enough: a user who typed a key and erased it leaves the field
        // empty but modified, and that choice is kept. A field filled here stays unmodified,
        // because setText() clears the flag.
        if (!field->text().isEmpty() || field->isModified())
            continue;
        const char *member = field == apiKey ? "/apiKey" : "/secretKey";
        field->setText(store->credentialValue(prefix + QLatin1String(member), QString()).toString());
    }
}

// Relies on Qt setting the modified flag for user edits and clearing it in setText(), so neither
// load() nor fillOpenedKeys() counts as typing.
bool BaiduGroup::keysTyped() const
{
    return apiKey->isModified() || secretKey->isModified();
}

// Hands over all five values, empty texts included. The member names mirror those in load();
// change both together.
void BaiduGroup::store() const
{
    JsonConfigManager *store = JsonConfigManager::instance();
    store->setCredentialValue(prefix + QStringLiteral("/enabled"), enable->isChecked());
    store->setCredentialValue(prefix + QStringLiteral("/apiKey"), apiKey->text());
    store->setCredentialValue(prefix + QStringLiteral("/secretKey"), secretKey->text());
    store->setCredentialValue(prefix + QStringLiteral("/tokenUrl"), tokenUrl->text());
    store->setCredentialValue(prefix + QStringLiteral("/ocrUrl"), serviceUrl->text());
}

// Puts the current theme's colours into the text, so the caller has to fetch and set it again
// after a theme change.
QString offsetSpinStyle()
{
    const ThemeManager *theme = ThemeManager::instance();
    return QStringLiteral("QSpinBox { background: %1; color: %2; border: 1px solid %3; border-radius: 3px; padding: 1px 4px; "
                          "font-size: 12px; }QSpinBox::up-button, QSpinBox::down-button { width: 14px; }")
        .arg(theme->surfaceColor().name(), theme->textColor().name(), theme->borderColor().name());
}

ImageOptions buildImageOptions(QWidget *parent, QRadioButton *imageMode)
{
    ImageOptions options;
    options.row = new QWidget(parent);
    auto *layout = new QHBoxLayout(options.row);
    layout->setContentsMargins(60, 2, 12, 2);
    layout->setSpacing(16);
    options.eraseBackground = new QCheckBox(tr("抹除原文背景"), options.row);
    options.eraseBackground->setToolTip(tr("在叠加译文前，用背景色填充原文区域"));
    options.eraseBackground->setStyleSheet(
        QStringLiteral("QCheckBox { color: %1; font-size: 12px; }QCheckBox::indicator { width: 14px; height: 14px; }").arg(secondaryText()));
    auto *offsetLabel = new QLabel(tr("译文偏移:"), options.row);
    offsetLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 12px; background: transparent;").arg(secondaryText()));
    options.offset = new QSpinBox(options.row);
    // The spin box clamps what it is given: a loaded offset of 250 shows as 200, a negative one as
    // 0.
    options.offset->setRange(0, 200);
    options.offset->setValue(0);
    options.offset->setSuffix(QStringLiteral(" px"));
    options.offset->setToolTip(tr("所有译文整体向下偏移的像素数"));
    options.offset->setFixedWidth(85);
    options.offset->setStyleSheet(offsetSpinStyle());
    offsetLabel->setBuddy(options.offset); // names the field for a screen reader
    layout->addWidget(options.eraseBackground);
    layout->addWidget(offsetLabel);
    layout->addWidget(options.offset);
    layout->addStretch();
    // toggled() fires only on a change, so the starting visibility has to be set by hand; the
    // connection below keeps it in step from then on.
    options.row->setVisible(imageMode->isChecked());
    QObject::connect(imageMode, &QRadioButton::toggled, options.row, &QWidget::setVisible);
    return options;
}

// The buttons get no button group, so Qt's auto-exclusion links them with any other ungrouped
// radio button directly under `parent`.
StyleRadios addStyleRadios(QWidget *parent, QBoxLayout *layout)
{
    StyleRadios radios;
    radios.literal = new QRadioButton(tr("直译"), parent);
    radios.literal->setToolTip(tr("逐字逐句翻译，保持原文结构"));
    radios.free = new QRadioButton(tr("意译"), parent);
    radios.free->setToolTip(tr("根据语境灵活翻译，更符合目标语言习惯（推荐）"));
    radios.free->setChecked(true);
    radios.localization = new QRadioButton(tr("本地化"), parent);
    radios.localization->setToolTip(tr("文化适配翻译，转换习语和文化特定表达"));
    for (QRadioButton *radio : {radios.literal, radios.free, radios.localization})
        layout->addWidget(radio);
    return radios;
}

// Falls back to "free" when no button is checked, so the result is one of the three keys in all
// cases.
QString StyleRadios::key() const
{
    if (literal->isChecked())
        return QStringLiteral("literal");
    if (localization->isChecked())
        return QStringLiteral("localization");
    return QStringLiteral("free");
}

// An unknown or empty key selects the free style, matching the fallback in key(). Only the wanted
// button is set, since auto-exclusion unticks the others.
void StyleRadios::check(const QString &key) const
{
    if (key == QLatin1String("literal"))
        literal->setChecked(true);
    else if (key == QLatin1String("localization"))
        localization->setChecked(true);
    else
        free->setChecked(true);
}

ModeRadios addModeRadios(QWidget *parent, QBoxLayout *layout)
{
    ModeRadios radios;
    radios.text = new QRadioButton(tr("文本翻译"), parent);
    radios.text->setToolTip(tr("译文显示在文本面板中，通顺自然"));
    radios.text->setChecked(true);
    radios.image = new QRadioButton(tr("图片翻译"), parent);
    radios.image->setToolTip(tr("译文直接叠加到原图上，方便对照"));
    // The group makes this pair exclusive by itself, apart from ungrouped radio buttons under the
    // same parent such as those from addStyleRadios(). The ids are 0 for text and 1 for image.
    auto *group = new QButtonGroup(parent);
    group->addButton(radios.text, 0);
    group->addButton(radios.image, 1);
    layout->addWidget(radios.text);
    layout->addWidget(radios.image);
    return radios;
}

QString offerSkarboOnlyWithAddress(QCheckBox *choice)
{
    if (AIServiceConfig::hasSkarboServiceAddress())
        return QString();
    const QString reason = tr("此版本未配置 Skarbo AI 服务地址，不可用");
    // setChecked() also works on a disabled box, so loading a stored tick after this call would
    // show it ticked again. Call this after the box has been loaded.
    choice->setChecked(false);
    choice->setEnabled(false);
    choice->setToolTip(reason);
    return reason;
}

// A random UUID is unique enough that callers need not compare it with the ids in use.
QString newServiceId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void fillOpenedKeys(const QList<LLMServiceWidget *> &rows)
{
    // A missing value gives the empty default, and a value that is not an array turns into an
    // empty one, so the loop then does nothing.
    const QJsonArray stored =
        QJsonValue::fromVariant(JsonConfigManager::instance()->credentialValue(QStringLiteral("llmServices"), QJsonArray())).toArray();
    for (const QJsonValue &value : stored) {
        const LLMServiceConfig service = LLMServiceConfig::fromJson(value.toObject());
        for (LLMServiceWidget *row : rows) {
            // Null rows are passed over. An empty stored id identifies no row, because
            // loadStoredServices() gives such a service a fresh id.
            if (row && !service.id.isEmpty() && row->getConfig().id == service.id)
                row->fillOpenedApiKey(service.apiKey);
        }
    }
}

// Only reads: replaced ids exist in the returned list, and the stored array stays as it is until
// the host saves.
QList<LLMServiceConfig> loadStoredServices()
{
    const QJsonArray stored =
        QJsonValue::fromVariant(JsonConfigManager::instance()->credentialValue(QStringLiteral("llmServices"), QJsonArray())).toArray();
    QList<LLMServiceConfig> services;
    QSet<QString> ids;
    for (const QJsonValue &value : stored) {
        LLMServiceConfig service = LLMServiceConfig::fromJson(value.toObject());
        // The first holder of an id keeps it. Stored ids "a", "" and "a" come back as "a" and two
        // fresh ones.
        if (service.id.isEmpty() || ids.contains(service.id))
            service.id = newServiceId();
        // Done after the replacement, so the set holds the ids really handed out.
        ids.insert(service.id);
        services.append(service);
    }
    return services;
}

} // namespace AISettingsParts
