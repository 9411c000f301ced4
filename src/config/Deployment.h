#pragma once

#include <QString>

// A deployment address built into the program (a CMake cache variable), which the
// environment variable of the same name overrides when it is set and not empty.
inline QString deploymentAddress(const char *environmentName, const char *builtIn)
{
    const QString overridden = qEnvironmentVariable(environmentName);
    return overridden.isEmpty() ? QString::fromUtf8(builtIn) : overridden;
}
