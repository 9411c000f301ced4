/*
 * Builds the two JSON trees JsonConfigManager falls back on, one for the settings and one for the
 * AI credentials. Both functions make a new object at each call and touch no member of the store.
 * The store uses a tree whole when its file is missing or unusable, and otherwise lays the loaded
 * file over it through mergeWithDefaults, object by object. A key added here therefore reaches
 * existing profiles at their next load, while a changed value reaches only those that lack the
 * key.
 */
#include "config/JsonConfigManager.h"

#include <QJsonArray>

// The built-in default set of "config.json". Every key here always has a value: a loaded
// file is merged over it, and a missing or unusable file is replaced by it.
QJsonObject JsonConfigManager::defaultConfig()
{
    // Inserting an object into another copies it, so each section is filled before it goes into
    // `root`; a later insert into the section would not show there.
    QJsonObject root;
    // 1.1.0: the maker's service is off unless the user turns it on (see upgradeOlderProfile).
    root.insert(QStringLiteral("version"), QStringLiteral("1.1.0"));

    // upgradeOlderProfile writes the same useSkabroAI and useLocalOnly values into older profiles.
    // None of the names in kOldAiMembers may appear in this section, or migrationDue() would be
    // true at every start.
    QJsonObject aiServices;
    aiServices.insert(QStringLiteral("useSkabroAI"), false);
    aiServices.insert(QStringLiteral("useCustomService"), false);
    aiServices.insert(QStringLiteral("useLocalOnly"), true);
    root.insert(QStringLiteral("aiServices"), aiServices);

    QJsonObject translation;
    // AIServiceConfig::load passes the same language as its own fallback.
    translation.insert(QStringLiteral("targetLanguage"), QString::fromUtf8("中文"));
    translation.insert(QStringLiteral("style"), QStringLiteral("free"));
    translation.insert(QStringLiteral("keepFormat"), true);
    translation.insert(QStringLiteral("mode"), QStringLiteral("text"));
    translation.insert(QStringLiteral("imageEraseBackground"), false);
    translation.insert(QStringLiteral("imageOverlayOffsetY"), 0);
    root.insert(QStringLiteral("translation"), translation);

    QJsonObject screenshot;
    screenshot.insert(QStringLiteral("lastTextColor"), QStringLiteral("#FF0000"));
    // The merge does not check kinds: a file with "thick" here keeps it, and value() then gives a
    // reader asking for a number that reader's own default, not this 3. The text "4" is read as 4.
    screenshot.insert(QStringLiteral("lastThickness"), 3);
    screenshot.insert(QStringLiteral("lastSaveDirectory"), QString());
    root.insert(QStringLiteral("screenshot"), screenshot);

    QJsonObject window;
    window.insert(QStringLiteral("translationImageVisible"), true);
    window.insert(QStringLiteral("translationOriginalVisible"), true);
    window.insert(QStringLiteral("ocrImageVisible"), true);
    root.insert(QStringLiteral("window"), window);

    QJsonObject settings;
    settings.insert(QStringLiteral("hideStickyBorder"), false);
    settings.insert(QStringLiteral("historyFolderPath"), QString());
    settings.insert(QStringLiteral("autoStart"), false);
    settings.insert(QStringLiteral("theme"), QStringLiteral("light"));
    settings.insert(QStringLiteral("colorPickerEnabled"), true);
    settings.insert(QStringLiteral("lowSpecModeEnabled"), false);
    root.insert(QStringLiteral("settings"), settings);

    QJsonObject image;
    image.insert(QStringLiteral("defaultFormat"), QStringLiteral("png"));
    image.insert(QStringLiteral("defaultQuality"), 90);
    image.insert(QStringLiteral("fileNamePrefix"), QString());
    // makeTimestamp looks at the separator only when dateFormat is empty, so with the pattern
    // below it has no effect. With dateFormat empty and "-" here, the pattern becomes
    // yyyyMMdd-HHmmss.
    image.insert(QStringLiteral("dateTimeSeparator"), QStringLiteral("_"));
    image.insert(QStringLiteral("dateFormat"), QStringLiteral("yyyyMMdd_HHmmss"));
    root.insert(QStringLiteral("image"), image);

    QJsonObject recorder;
    recorder.insert(QStringLiteral("videoQuality"), 1);
    recorder.insert(QStringLiteral("pipEnabled"), false);
    recorder.insert(QStringLiteral("systemVolume"), 100);
    recorder.insert(QStringLiteral("microphoneVolume"), 150);
    recorder.insert(QStringLiteral("showHotkeyHint"), true);
    root.insert(QStringLiteral("recorder"), recorder);

    QJsonObject video;
    // Has to equal kVideoPrefix in JsonConfigManager.cpp: at load, any other prefix that begins
    // with "Skarbo_" is replaced by that constant and saved.
    video.insert(QStringLiteral("fileNamePrefix"), QString::fromUtf8("Skarbo_录屏"));
    video.insert(QStringLiteral("dateTimeSeparator"), QStringLiteral("_"));
    video.insert(QStringLiteral("dateFormat"), QStringLiteral("yyyyMMdd_HHmmss"));
    video.insert(QStringLiteral("gifMaxWidth"), 800);
    video.insert(QStringLiteral("gifHighQualityPalette"), true);
    root.insert(QStringLiteral("video"), video);

    QJsonObject hotkeys;
    hotkeys.insert(QStringLiteral("stopRecord"), QStringLiteral("F7"));
    hotkeys.insert(QStringLiteral("pauseRecord"), QStringLiteral("F6"));
    hotkeys.insert(QStringLiteral("lineTool"), QStringLiteral("Alt+I"));
    hotkeys.insert(QStringLiteral("arrowTool"), QStringLiteral("Alt+J"));
    root.insert(QStringLiteral("hotkeys"), hotkeys);

    QJsonObject update;
    update.insert(QStringLiteral("preferredRepo"), QStringLiteral("gitee"));
    update.insert(QStringLiteral("lastCheckTime"), QString());
    root.insert(QStringLiteral("update"), update);

    return root;
}

// With the keys empty, holdsAnySecret() is false and the keyring is left alone. No "sealingKeyId"
// is set here, because profileId() makes one for each profile when it is first needed.
QJsonObject JsonConfigManager::defaultCredentials()
{
    QJsonObject baidu;
    baidu.insert(QStringLiteral("enabled"), false);
    baidu.insert(QStringLiteral("apiKey"), QString());
    baidu.insert(QStringLiteral("secretKey"), QString());
    // Empty addresses make AIServiceConfig use Baidu's own endpoints.
    baidu.insert(QStringLiteral("tokenUrl"), QString());
    baidu.insert(QStringLiteral("ocrUrl"), QString());

    QJsonObject root;
    // Separate from the version of "config.json", which is the one upgradeOlderProfile compares.
    root.insert(QStringLiteral("version"), QStringLiteral("1.0.0"));
    // Arrays are not merged, so a stored list is kept exactly as it is. An empty list also counts
    // as no data when migrateAICredentials decides whether to copy old services over.
    root.insert(QStringLiteral("llmServices"), QJsonArray());
    root.insert(QStringLiteral("baiduOcr"), baidu);
    // The same template a second time; each insert makes its own copy, so the two sections change
    // independently.
    root.insert(QStringLiteral("baiduTable"), baidu);
    return root;
}
