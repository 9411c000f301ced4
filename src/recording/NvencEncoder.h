#pragma once

#include <QObject>
#include <QString>

// Whether NVIDIA's hardware video encoder runtime is present. Only logged: recordings encode
// through ffmpeg's encoders, never through this library.
class NvencEncoder : public QObject
{
    Q_OBJECT
public:
    static bool isSupported();
    static QString statusText();

    // The runtime's file name; tests point it elsewhere.
    static QString libraryName();
    static void setLibraryName(const QString &name);
};
