#pragma once

#include "ai/ServiceConnectionTester.h"
#include "config/AIServiceConfig.h"

#include <QList>
#include <QString>

class LLMServiceWidget;
class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

// Pieces that the stand-alone AI service dialog and the AI settings page both show.
namespace AISettingsParts {

// One Baidu credentials group: enable box, API key, secret key, token and service addresses,
// and its connection test. Both keys are masked. `prefix` is "baiduOcr" or "baiduTable".
struct BaiduGroup
{
    QGroupBox *box = nullptr;
    QCheckBox *enable = nullptr;
    QLineEdit *apiKey = nullptr;
    QLineEdit *secretKey = nullptr;
    QLineEdit *tokenUrl = nullptr;
    QLineEdit *serviceUrl = nullptr;
    QPushButton *testButton = nullptr;
    QString prefix;

    ServiceConnectionTester::BaiduGroup forTest() const { return {apiKey, secretKey, tokenUrl, testButton}; }
    // From and into "ai_credentials.json" (in memory), texts as typed.
    void load() const;
    void store() const;
    // Keys that opened after load (the desktop keyring answered late) go into empty key
    // fields that the user has not typed in.
    void fillOpenedKeys() const;
    // Whether the user has typed in either key field.
    bool keysTyped() const;
};

struct BaiduGroupTexts
{
    QString title;
    QString enableText;
    QString colon; // ":" in the dialog, "：" on the page
    QString serviceLabel;
    const char *servicePath;
    int testButtonMaxWidth;
};
BaiduGroup buildBaiduGroup(QWidget *parent, const QString &prefix, const BaiduGroupTexts &texts);

// The image-translation options: erase box, offset label and spin box, in a row that is
// visible exactly while `imageMode` is checked.
struct ImageOptions
{
    QWidget *row = nullptr;
    QCheckBox *eraseBackground = nullptr;
    QSpinBox *offset = nullptr;
};
ImageOptions buildImageOptions(QWidget *parent, QRadioButton *imageMode);

// Keys that opened after the rows were made go into the rows of their services (by id).
void fillOpenedKeys(const QList<LLMServiceWidget *> &rows);
QString offsetSpinStyle();

// The translation style buttons ("直译", "意译" checked, "本地化"), added to `layout`; they
// exclude each other as siblings of `parent`.
struct StyleRadios
{
    QRadioButton *literal = nullptr;
    QRadioButton *free = nullptr;
    QRadioButton *localization = nullptr;

    // "literal", "localization" or "free" after the checked button, and back.
    QString key() const;
    void check(const QString &key) const;
};
StyleRadios addStyleRadios(QWidget *parent, QBoxLayout *layout);

// The translation mode buttons ("文本翻译" checked, "图片翻译") in a button group of `parent`.
struct ModeRadios
{
    QRadioButton *text = nullptr;
    QRadioButton *image = nullptr;
};
ModeRadios addModeRadios(QWidget *parent, QBoxLayout *layout);

// The maker's service choice in a build without its address: unticked, disabled, and the
// reason (also returned, to show beside it) as its tooltip. What the profile stores for it
// is left alone. Nothing changes when the build has the address (returns an empty text).
QString offerSkarboOnlyWithAddress(QCheckBox *choice);

// The stored services, each with an id that no other has: a missing, empty or repeated id
// is replaced by a fresh one, so that every service keeps its own row.
QList<LLMServiceConfig> loadStoredServices();
QString newServiceId();

} // namespace AISettingsParts
