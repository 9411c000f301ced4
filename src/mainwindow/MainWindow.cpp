#include "mainwindow/MainWindow.h"

#include <QDebug>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QVBoxLayout>

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Skarbo"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Skarbo"), this));
    setupLocalServer();
}

MainWindow::~MainWindow() = default;

void MainWindow::showAndActivate()
{
    show();
    raise();
    activateWindow();
}

void MainWindow::setupLocalServer()
{
    m_localServer = new QLocalServer(this);
    // Only this user may connect.
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(QStringLiteral("SkarboInstance"));
    if (!m_localServer->listen(QStringLiteral("SkarboInstance"))) {
        qWarning() << "[MainWindow] Failed to start local server:" << m_localServer->errorString();
        return;
    }
    connect(m_localServer, &QLocalServer::newConnection, this, [this]() {
        while (QLocalSocket *socket = m_localServer->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket]() {
                if (socket->readAll().startsWith("SHOW"))
                    showAndActivate();
                socket->disconnectFromServer();
            });
        }
    });
}
