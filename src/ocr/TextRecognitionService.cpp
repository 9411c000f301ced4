/*
 * Keeps one service pointer, which provide() sets, and runs the installed loader when instance()
 * finds none.
 */
#include "ocr/TextRecognitionService.h"

#include <utility>

namespace {

TextRecognitionService *g_service = nullptr;

std::function<void()> &loader()
{
    static std::function<void()> load;
    return load;
}

} // namespace

TextRecognitionService *TextRecognitionService::instance()
{
    // The loader is emptied before it runs, so a nested instance() cannot start it again.
    if (!g_service && loader())
        std::exchange(loader(), nullptr)();
    return g_service;
}

void TextRecognitionService::provide(TextRecognitionService *service)
{
    g_service = service;
}

void TextRecognitionService::setLoader(std::function<void()> load)
{
    loader() = std::move(load);
}
