#include "app/RuntimeCheck.h"

#include "config/Deployment.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <dlfcn.h>

QStringList requiredRuntimeLibraries()
{
    // The C++ run-time, and the TLS library that the network layer loads for every
    // encrypted connection (AI services, updates, downloads).
    return {QStringLiteral("libstdc++.so.6"), QStringLiteral("libgcc_s.so.1"), QStringLiteral("libssl.so.3")};
}

bool checkRuntimeDependencies(const QStringList &names, QStringList &missing)
{
    missing.clear();
    for (const QString &name : names) {
        void *handle = ::dlopen(QFile::encodeName(name).constData(), RTLD_LAZY | RTLD_LOCAL);
        if (handle)
            ::dlclose(handle);
        else
            missing << name;
    }
    return missing.isEmpty();
}

QString runtimeDownloadAddress()
{
    return deploymentAddress("SKARBO_RUNTIME_DOWNLOAD_URL", SKARBO_RUNTIME_DOWNLOAD_URL);
}

bool showRuntimeMissingDialog(const QStringList &missing)
{
    QString list;
    for (const QString &name : missing)
        list += QStringLiteral("  • ") + name + QLatin1Char('\n');
    const QString message = QObject::tr("<h3>检测到缺少运行时组件</h3>") + QObject::tr("<p>程序需要以下系统运行库组件：</p>")
        + QStringLiteral("<pre>%1</pre>").arg(list.toHtmlEscaped()) + QObject::tr("<p>这可能导致程序无法正常运行或崩溃。</p>")
        + QObject::tr("<p><b>建议立即下载并安装缺少的运行库。</b></p>") + QObject::tr("<p>安装过程只需 1-2 分钟，安装后程序将正常运行。</p>");

    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QObject::tr("Skarbo - 缺少运行时组件"));
    box.setTextFormat(Qt::RichText);
    box.setText(message);
    QPushButton *download = box.addButton(QObject::tr("立即下载安装"), QMessageBox::AcceptRole);
    box.addButton(QObject::tr("稍后提醒"), QMessageBox::RejectRole);
    box.setDefaultButton(download);
    box.exec();
    if (box.clickedButton() != download)
        return false;
    QDesktopServices::openUrl(QUrl(runtimeDownloadAddress()));
    return true;
}
