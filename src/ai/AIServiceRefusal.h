#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;

// The refusal of an AI action for want of a usable service, the same from the selector's
// direct actions, the editor and the chat window: a warning box in the user's language that
// says what the action needs, and whose button "打开 AI 服务配置" opens the AI service
// settings, where the user adds a service of their own. The maker's service is named only
// when this build has an address for it.
class AIServiceRefusal
{
    Q_DECLARE_TR_FUNCTIONS(AIServiceRefusal)

public:
    enum class Feature { Translation, Analysis, Table, Formula, Chat };

    // No service that could do it is chosen at all.
    static void noService(QWidget *parent, Feature feature);
    // The user's own services are chosen, but none of them can do it (and the maker's
    // service is not in use).
    static void noUsableService(QWidget *parent, Feature feature);
    // Text recognition has no road: no service source is chosen for it.
    static void noTextRecognition(QWidget *parent);
    // Translation or analysis through the user's services, with neither Baidu OCR nor the
    // local models to read the capture's text first.
    static void noTextReader(QWidget *parent, Feature feature);

    // The body of noService, for whoever shows it elsewhere.
    static QString serviceNeededText(Feature feature);

    // Opens the AI service settings over `parent` (none when null), as the tray menu does,
    // without waiting for it; a settings window already open is raised instead.
    static void openSettings(QWidget *parent);
    // For tests: what the settings button does instead (null: the real dialog).
    static void setSettingsOpener(std::function<void(QWidget *)> opener);

private:
    static QString howToAdd(Feature feature);
    // The box; with `offerSettings` its extra button opens the settings once it has closed.
    static void show(QWidget *parent, const QString &title, const QString &text, bool offerSettings = true);
};
