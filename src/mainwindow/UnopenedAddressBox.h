#pragma once

#include <QMessageBox>
#include <QString>
#include <QUrl>

// Tells the user that a web page or a folder could not be opened because the desktop has no
// application for it, and shows its address or path so that the user can open it by hand: the
// text can be selected, and one button copies the address.
class UnopenedAddressBox : public QMessageBox
{
    Q_OBJECT
public:
    enum Kind { WebPage, Folder };

    UnopenedAddressBox(Kind kind, const QString &address, QWidget *parent = nullptr);

    // Opens `address` with the desktop; when no application takes it, shows the box (a window
    // of its own, deleted when closed) as long as `context` lives.
    static void openOrTell(Kind kind, const QUrl &address, QObject *context);
};
