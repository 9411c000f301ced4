#include "ai/SkarboAIService.h"

SkarboAIService *SkarboAIService::instance()
{
    static SkarboAIService *service = new SkarboAIService;
    return service;
}

void SkarboAIService::warmupConnection() {}
