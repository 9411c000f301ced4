/*
 * Runs one component download behind a dialog, turning the downloader's signals into label text,
 * bar position and message boxes. The constructor builds the widgets and makes the connections,
 * but nothing is fetched until startDownload() is called. After that the signals drive the dialog
 * to its end: success leads to accept(), while a failure or a confirmed cancel leads to reject().
 * m_finished records success alone, and the destructor reads it to decide whether the downloader
 * still has to be cancelled.
 */
#include "mainwindow/DownloadProgressDialog.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Serves both as the display time asked for the balloon and as the lifetime of the tray icon that
// shows it, so one change keeps the two in step.
constexpr int kBalloonMs = 5000;
constexpr int kAcceptDelayMs = 100;

} // namespace

DownloadProgressDialog::DownloadProgressDialog(ComponentDownloader::ComponentType type, QWidget *parent)
    : QDialog(parent), m_downloader(new ComponentDownloader(this)), m_type(type)
{
    // Has to come before the connections: m_cancelButton is null until the widgets exist.
    setupUi();
    ComponentDownloader::markDownloading(m_type);
    connect(m_downloader, &ComponentDownloader::downloadProgress, this, &DownloadProgressDialog::onDownloadProgress);
    connect(m_downloader, &ComponentDownloader::downloadFinished, this, &DownloadProgressDialog::onDownloadFinished);
    connect(m_downloader, &ComponentDownloader::downloadFailed, this, &DownloadProgressDialog::onDownloadFailed);
    connect(m_downloader, &ComponentDownloader::statusMessage, this, &DownloadProgressDialog::onStatusMessage);
    connect(m_cancelButton, &QPushButton::clicked, this, &DownloadProgressDialog::onCancelClicked);
}

DownloadProgressDialog::~DownloadProgressDialog()
{
    ComponentDownloader::clearDownloading(m_type);
    // Also true after a failure or a confirmed cancel, so cancel() can be called on a downloader
    // that has already stopped. The downloader is a child of the dialog and still alive here,
    // since children are deleted after this body.
    if (!m_finished) {
        qDebug() << "[DownloadProgressDialog] Destructor: canceling ongoing download";
        // Cut off first, so that nothing cancel() emits can reach the slots of a dialog that is
        // being destroyed.
        m_downloader->disconnect(this);
        m_downloader->cancel();
    }
}

QString DownloadProgressDialog::componentLabel(ComponentDownloader::ComponentType type)
{
    switch (type) {
    case ComponentDownloader::OcrModels: return tr("OCR 模型文件");
    case ComponentDownloader::FFmpegTools: return tr("视频编码组件");
    }
    // Reached by a value without a case of its own. The switch has no default, so compilers that
    // check enum switches can point out a newly added type.
    return tr("组件");
}

QString DownloadProgressDialog::failureText(ComponentDownloader::ComponentType type, const QString &error)
{
    // The two-argument arg() fills both places in one pass, so a "%1" or "%2" inside the error
    // text is not taken for a placeholder.
    if (ComponentDownloader::hasVerifiedSource(type))
        return tr("%1 下载失败：\n%2\n\n请检查网络连接后重试。").arg(componentLabel(type), error);
    // No mirror this build may fetch from: the network is not the cause, and a retry never helps.
    const QString folder = QDir::toNativeSeparators(ComponentDownloader::destinationFolder(type));
    const QString files = ComponentDownloader::expectedFiles(type).join(QStringLiteral("、"));
    // An empty URL list and a list without a verified source differ in this sentence only; the
    // hint with files and folder follows in both cases.
    const QString text = ComponentDownloader::downloadUrls(type).isEmpty()
        ? tr("%1 无法下载：此版本没有配置下载源。").arg(componentLabel(type))
        : tr("%1 无法下载：此版本没有配置经过校验的下载源。").arg(componentLabel(type));
    // arg() binds to the appended string alone, which is why its placeholders start again at %1.
    if (type == ComponentDownloader::FFmpegTools)
        return text + tr("\n\n请通过系统的软件包安装 ffmpeg（含 ffprobe），或手动将 %1 放入以下文件夹：\n%2")
                          .arg(files, folder);
    return text + tr("\n\n请手动将 %1 放入以下文件夹：\n%2").arg(files, folder);
}

void DownloadProgressDialog::setupUi()
{
    setWindowTitle(tr("下载组件"));
    setModal(true);
    resize(400, 150);
    setMinimumSize(400, 150);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(20, 20, 20, 20);

    m_titleLabel = new QLabel(tr("正在下载 %1").arg(componentLabel(m_type)), this);
    QFont headingFont = m_titleLabel->font();
    headingFont.setPointSize(12);
    headingFont.setWeight(QFont::Bold);
    m_titleLabel->setFont(headingFont);
    layout->addWidget(m_titleLabel);

    m_statusLabel = new QLabel(tr("准备开始..."), this);
    layout->addWidget(m_statusLabel);

    m_progressBar = new QProgressBar(this);
    // Matches the percentage that onDownloadProgress() passes on unchanged.
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(true);
    layout->addWidget(m_progressBar);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_cancelButton = new QPushButton(tr("取消"), this);
    m_cancelButton->setFixedWidth(100);
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons);
}

void DownloadProgressDialog::setBackgroundMode(bool background)
{
    // Also decides in onDownloadFinished() between a tray balloon and a message box.
    m_backgroundMode = background;
    setModal(!background);
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (background)
        flags |= Qt::WindowMinimizeButtonHint;
    // Replaces the whole set of flags and hides a dialog that is already visible, so call this
    // before show() or show the dialog again afterwards.
    setWindowFlags(flags);
}

void DownloadProgressDialog::startDownload()
{
    qDebug() << "[DownloadProgressDialog] Starting download for" << componentLabel(m_type);
    m_downloader->startDownload(m_type);
}

void DownloadProgressDialog::onDownloadProgress(qlonglong, qlonglong, int percentage)
{
    m_progressBar->setValue(percentage);
}

void DownloadProgressDialog::onStatusMessage(const QString &message)
{
    m_statusLabel->setText(message);
}

void DownloadProgressDialog::onDownloadFinished(ComponentDownloader::ComponentType type)
{
    if (type != m_type)
        return;
    qDebug() << "[DownloadProgressDialog] Download completed";
    // Set before the message boxes below, which run their own event loop: a destructor running
    // from there must already see the download as done.
    m_finished = true;
    const QString text = tr("%1 下载并安装成功！").arg(componentLabel(m_type));
    const QString title = tr("下载完成");

    if (m_backgroundMode) {
        if (QSystemTrayIcon::isSystemTrayAvailable()) {
            // Not a child of the dialog, which closes 100 ms from now: the balloon stays its 5 s.
            auto *tray = new QSystemTrayIcon(QIcon(QStringLiteral(":/icons/resources/icons/app.ico")));
            tray->setVisible(true);
            tray->showMessage(title, text, QSystemTrayIcon::Information, kBalloonMs);
            // The icon has no parent, so this timer is what frees it.
            QTimer::singleShot(kBalloonMs, tray, &QObject::deleteLater);
        } else {
            QMessageBox::information(this, title, text, QMessageBox::Ok);
        }
        // The window system's attention request stands in for a flashing taskbar button.
        if (windowHandle())
            QApplication::alert(this);
        emit downloadCompletedNotify(m_type);
    } else {
        QMessageBox::information(this, title, text, QMessageBox::Ok);
    }
    emit downloadCompleted();
    // With a message box the delay counts from its dismissal. The dialog is the timer's context,
    // so nothing fires if it is destroyed sooner.
    QTimer::singleShot(kAcceptDelayMs, this, &QDialog::accept);
}

void DownloadProgressDialog::onDownloadFailed(ComponentDownloader::ComponentType type, const QString &error)
{
    if (type != m_type)
        return;
    qCritical() << "[DownloadProgressDialog] Download failed:" << error;
    QMessageBox box(QMessageBox::Critical, tr("下载失败"), failureText(m_type, error), QMessageBox::Ok, this);
    // The folder named in the text can be copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Blocks until the box is dismissed; only then does the dialog itself close as rejected.
    box.exec();
    reject();
}

void DownloadProgressDialog::onCancelClicked()
{
    // The question runs its own event loop, so the download goes on while it is open. No is the
    // default button.
    const auto answer = QMessageBox::question(this, tr("取消下载"), tr("确定要取消下载吗？"),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // Disconnected before cancel(), so a failure reported because of the cancel cannot open an
    // error box on top of the user's own decision.
    m_downloader->disconnect(this);
    m_downloader->cancel();
    emit downloadCanceled();
    reject();
}
