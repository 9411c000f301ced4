/*
 * Finds out which run-time libraries are missing by really loading them, and tells the user. The
 * list from requiredRuntimeLibraries goes through checkRuntimeDependencies, whose missing names
 * are what showRuntimeMissingDialog expects.
 */
#include "app/RuntimeCheck.h"

#include "config/Deployment.h"
#include "ocr/OrtApi.h"
#include "ocr/QrBarcodeScanner.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <dlfcn.h>

QList<RuntimeLibrary> requiredRuntimeLibraries()
{
    const QString onnxRuntime = QString::fromLatin1(ortapi::kLibraryName);
    return {{onnxRuntime, {QString::fromStdString(ortapi::libraryFolder()) + QLatin1Char('/') + onnxRuntime}},
            {QStringLiteral("libzbar.so.0"), QrBarcodeScanner::candidatePaths()}};
}

bool checkRuntimeDependencies(const QList<RuntimeLibrary> &libraries, QStringList &missing)
{
    // Cleared first, so a list used before does not bring old names along. An empty set of
    // libraries gives true.
    missing.clear();
    for (const RuntimeLibrary &library : libraries) {
        bool loaded = false;
        for (const QString &candidate : library.candidates) {
            // RTLD_LOCAL keeps the probed library's symbols out of the lookups of others. A file
            // that exists but cannot be loaded, for example because it lacks a dependency, counts
            // as a failed candidate.
            if (void *handle = ::dlopen(QFile::encodeName(candidate).constData(), RTLD_LAZY | RTLD_LOCAL)) {
                ::dlclose(handle);
                loaded = true;
                break;
            }
        }
        if (!loaded)
            missing << library.name;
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
    // The names are escaped because the box shows rich text; the pre element keeps the line
    // breaks.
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
    // Closing the box with Escape or the window button also ends here.
    if (box.clickedButton() != download)
        return false;
    QDesktopServices::openUrl(QUrl(runtimeDownloadAddress()));
    return true;
}
