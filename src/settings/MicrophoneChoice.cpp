/*
 * Picks one input from a list of device names by the words they contain, ignoring case. A refusal
 * in the diagnostics text is checked first, then an empty list, and only then the names.
 */
#include "settings/MicrophoneChoice.h"

namespace {

bool containsAny(const QString &name, const QStringList &words)
{
    for (const QString &word : words)
        if (name.contains(word, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

bool reportsPermissionDenied(const QString &text)
{
    return text.contains(QLatin1String("Access is denied"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("Permission denied"), Qt::CaseInsensitive);
}

MicrophoneChoice chooseMicrophone(const QStringList &deviceNames, const QString &diagnostics)
{
    static const QStringList excluded{QStringLiteral("Stereo Mix"), QStringLiteral("立体声混音"),
                                      QStringLiteral("Virtual"),    QStringLiteral("Cable"),
                                      QStringLiteral("Loopback"),   QStringLiteral("VB-Audio")};
    static const QStringList preferred{QStringLiteral("麦克风"), QStringLiteral("Microphone"), QStringLiteral("Mic"),
                                       QStringLiteral("阵列"), QStringLiteral("Array")};
    MicrophoneChoice choice;
    if (reportsPermissionDenied(diagnostics)) {
        choice.outcome = MicrophoneChoice::Outcome::PermissionDenied;
        return choice;
    }
    // The untouched defaults already say it: NoDevice with index -1.
    if (deviceNames.isEmpty())
        return choice;
    choice.outcome = MicrophoneChoice::Outcome::Chosen;
    // Index 0 stands unless the loop finds a better name. With "Virtual Microphone", "Line In",
    // "USB Mic", the first is excluded, the second has no preferred word, and index 2 is taken.
    choice.index = 0;
    for (int i = 0; i < deviceNames.size(); ++i) {
        if (!containsAny(deviceNames.at(i), excluded) && containsAny(deviceNames.at(i), preferred)) {
            choice.index = i;
            break;
        }
    }
    return choice;
}
