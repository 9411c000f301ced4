#pragma once

#include <QByteArray>

namespace SessionBus {

// The address of the user's session bus, without starting one: the D-Bus libraries would
// otherwise launch a bus of their own through the X server when none is set. Empty when
// there is none.
QByteArray address();

} // namespace SessionBus
