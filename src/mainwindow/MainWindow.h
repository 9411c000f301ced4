#pragma once

#include <QWidget>

class QLocalServer;

// The hub of the tray process: answers a second start and owns the windows of the program.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void showAndActivate();

private:
    void setupLocalServer();
    QLocalServer *m_localServer = nullptr;
};
