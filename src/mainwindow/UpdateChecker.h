#pragma once

#include <QObject>

// Looks for a newer release on the download mirrors.
class UpdateChecker : public QObject
{
    Q_OBJECT
public:
    explicit UpdateChecker(QObject *parent = nullptr);
};
