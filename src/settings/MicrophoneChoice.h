#pragma once

#include <QString>
#include <QStringList>

// Which of the listed sound inputs is most likely the user's real microphone: loopback and
// virtual devices are passed over, names that say "microphone" are preferred; when nothing
// qualifies the first device is taken. A permission refusal in the diagnostics wins over any
// device found.
struct MicrophoneChoice
{
    enum class Outcome { Chosen, NoDevice, PermissionDenied };
    Outcome outcome = Outcome::NoDevice;
    int index = -1; // into the listed names, when chosen
};

MicrophoneChoice chooseMicrophone(const QStringList &deviceNames, const QString &diagnostics = QString());

// Whether a text reports that access to the device was refused.
bool reportsPermissionDenied(const QString &text);
