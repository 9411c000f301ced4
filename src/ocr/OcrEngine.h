#pragma once

#include <QObject>

// The local OCR service: one asynchronous recognition at a time.
class OcrEngine : public QObject
{
    Q_OBJECT
public:
    static OcrEngine *instance();
    static void destroyInstance();

private:
    static OcrEngine *s_instance;
};
