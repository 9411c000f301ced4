/*
 * Hands an address to the desktop and, through a callback, puts up a modeless warning that shows
 * the address and can copy it.
 */
#include "mainwindow/UnopenedAddressBox.h"

#include "platform/DesktopFiles.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

UnopenedAddressBox::UnopenedAddressBox(Kind kind, const QString &address, QWidget *parent)
    : QMessageBox(parent)
{
    // It blocks nothing: the tray menu and the hotkeys stay usable while it is up.
    setWindowModality(Qt::NonModal);
    setIcon(QMessageBox::Warning);
    // Plain text keeps characters such as & or < in an address from being read as markup.
    setTextFormat(Qt::PlainText);
    if (kind == WebPage) {
        setWindowTitle(tr("无法打开网页"));
        setText(tr("没有找到可以打开网页的浏览器。请复制下面的地址，在浏览器中打开：") + QStringLiteral("\n\n")
                + address);
    } else {
        setWindowTitle(tr("无法打开文件夹"));
        setText(tr("没有找到可以打开文件夹的文件管理器。文件夹位于：") + QStringLiteral("\n\n") + address);
    }
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QAbstractButton *copy =
        addButton(kind == WebPage ? tr("复制地址") : tr("复制路径"), QMessageBox::AcceptRole);
    copy->setObjectName(QStringLiteral("copyAddress"));
    // The address is captured by value, since the constructor's reference may be gone when the
    // button is clicked. The click also closes the box.
    connect(copy, &QAbstractButton::clicked, this, [address] { QGuiApplication::clipboard()->setText(address); });
    setDefaultButton(qobject_cast<QPushButton *>(copy));
    setEscapeButton(addButton(tr("关闭"), QMessageBox::RejectRole));
}

void UnopenedAddressBox::openOrTell(Kind kind, const QUrl &address, QObject *context)
{
    DesktopFiles::openAddress(address, context, [kind, address] {
        // A local folder is shown as a plain path, not as a file URL. The box has no parent and
        // show() returns at once, so deletion on close is what frees it.
        auto *box = new UnopenedAddressBox(kind, address.isLocalFile() ? address.toLocalFile() : address.toString());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
        box->raise();
        box->activateWindow();
    });
}
