#include "ocr/OcrEngine.h"

OcrEngine *OcrEngine::s_instance = nullptr;

OcrEngine *OcrEngine::instance()
{
    if (!s_instance)
        s_instance = new OcrEngine;
    return s_instance;
}

void OcrEngine::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}
