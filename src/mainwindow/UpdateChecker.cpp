#include "mainwindow/UpdateChecker.h"

UpdateChecker::UpdateChecker(QObject *parent)
    : QObject(parent)
{
}
