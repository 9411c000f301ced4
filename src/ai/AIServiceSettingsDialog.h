#pragma once

#include <QDialog>

// Choice of the recognition service source, LLM services and Baidu credentials.
class AIServiceSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AIServiceSettingsDialog(QWidget *parent = nullptr);
};
