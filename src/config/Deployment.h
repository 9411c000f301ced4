#pragma once

#include <QString>

// A deployment setting built into the program (a CMake cache variable: an address, a pinned
// checksum), which the environment variable of the same name overrides when it is set and
// not empty.
inline QString deploymentSetting(const char *environmentName, const char *builtIn)
{
    const QString overridden = qEnvironmentVariable(environmentName);
    return overridden.isEmpty() ? QString::fromUtf8(builtIn) : overridden;
}

inline QString deploymentAddress(const char *environmentName, const char *builtIn)
{
    return deploymentSetting(environmentName, builtIn);
}
