#pragma once

#include <QObject>

// Client of the maker's AI web service.
class SkarboAIService : public QObject
{
    Q_OBJECT
public:
    static SkarboAIService *instance();

    // Opens the connection early so that the first real request is fast.
    void warmupConnection();

private:
    SkarboAIService() = default;
};
