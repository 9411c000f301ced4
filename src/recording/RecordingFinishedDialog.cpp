/*
 * Tells the user where a recording was saved and offers three actions on it. The constructor
 * builds the whole dialog and connects each button to one slot; the slots work on the stored path
 * and finish with accept(). Opening and showing the folder hand the path on and end at once, while
 * editing runs a nested editor dialog first. The GIF flag blocks editing both at the button and in
 * its slot.
 */
#include "recording/RecordingFinishedDialog.h"

#include "platform/DesktopFiles.h"
#include "recording/RecordingFiles.h"
#include "videoeditor/VideoTrimDialog.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

RecordingFinishedDialog::RecordingFinishedDialog(const QString &savedPath, bool gif, bool headline, QWidget *parent)
    : QDialog(parent)
    , m_savedPath(savedPath)
    , m_gif(gif)
{
    // Accepting deletes the dialog as well as closing it, so it must be created with new, and
    // callers must not rely on the pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("录制完成"));
    setWindowFlags(windowFlags() | Qt::WindowCloseButtonHint);
    setMinimumWidth(420);
    const QString kindName = gif ? QStringLiteral("GIF") : tr("视频");
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->setContentsMargins(15, 15, 15, 15);
    if (headline) {
        auto *title = new QLabel(tr("%1 %2录制完成！").arg(gif ? QStringLiteral("🎨") : QStringLiteral("🎬"), kindName), this);
        title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold; color: #2c3e50;"));
        layout->addWidget(title);
    }
    auto *intro = new QLabel(tr("%1已保存到：").arg(kindName), this);
    intro->setStyleSheet(QStringLiteral("font-size: 12px; color: #7f8c8d;"));
    auto *path = new QLabel(savedPath, this);
    path->setObjectName(QStringLiteral("savedPathLabel"));
    path->setTextFormat(Qt::PlainText); // the name as written, also when it looks like markup
    path->setStyleSheet(
        QStringLiteral("font-size: 11px; color: #34495e; padding: 8px; background-color: #ecf0f1; border-radius: 4px;"));
    path->setWordWrap(true);
    path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(intro);
    layout->addWidget(path);
    layout->addSpacing(10);

    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    auto *open = new QPushButton(gif ? tr("🖼️ 打开") : tr("▶️ 打开"), this);
    auto *edit = new QPushButton(tr("✂️ 编辑"), this);
    auto *folder = new QPushButton(tr("📂 打开文件夹"), this);
    open->setObjectName(QStringLiteral("openButton"));
    edit->setObjectName(QStringLiteral("editButton"));
    folder->setObjectName(QStringLiteral("folderButton"));
    const QString style = QStringLiteral(
        "QPushButton {  background-color: #3498db;  color: white;  border: none;  border-radius: 4px;  padding: 8px "
        "16px;  font-size: 12px;  min-width: 80px;}QPushButton:hover {  background-color: #2980b9;}QPushButton:pressed "
        "{  background-color: #21618c;}QPushButton:disabled {  background-color: #95a5a6;  color: #ecf0f1;}");
    // Adds the buttons in display order with one shared style; its disabled colours are what a
    // GIF's edit button shows.
    for (QPushButton *b : {open, edit, folder}) {
        b->setStyleSheet(style);
        row->addWidget(b);
    }
    row->addStretch();
    layout->addLayout(row);
    if (gif) {
        edit->setEnabled(false);
        edit->setToolTip(tr("GIF文件不支持编辑"));
    }
    connect(open, &QPushButton::clicked, this, &RecordingFinishedDialog::openRecordedFile);
    connect(folder, &QPushButton::clicked, this, &RecordingFinishedDialog::openRecordedFolder);
    connect(edit, &QPushButton::clicked, this, &RecordingFinishedDialog::editRecordedVideo);
}

void RecordingFinishedDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Waits for the next turn of the event loop, so that width() and height() are those of the
    // shown dialog. Having `this` as context drops the call if the dialog is gone by then. On a
    // 1920x1080 screen at the origin, a dialog of 420x200 lands at x = 1919 - 420 - 50 = 1449 and
    // y = 1079 - 200 - 100 = 779.
    QTimer::singleShot(0, this, [this] {
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect g = screen->geometry();
            move(g.right() - width() - 50, g.bottom() - height() - 100);
        }
        raise();
        activateWindow();
    });
}

void RecordingFinishedDialog::openRecordedFile()
{
    qDebug() << "[RecordingFinished] Opening file:" << m_savedPath;
    RecordingFiles::openAndCopy(m_savedPath);
    accept();
}

void RecordingFinishedDialog::openRecordedFolder()
{
    qDebug() << "[RecordingFinished] Opening folder:" << m_savedPath;
    DesktopFiles::showInFolder(m_savedPath);
    accept();
}

void RecordingFinishedDialog::editRecordedVideo()
{
    // Holds the rule even when the slot is reached other than through the disabled button.
    if (m_gif)
        return;
    qDebug() << "[RecordingFinished] Editing video:" << m_savedPath;
    // Hidden rather than closed: closing would delete the dialog while this method still needs it.
    hide();
    // The editor gets this dialog's parent, not the hidden dialog itself, as its parent.
    auto *editor = new VideoTrimDialog(m_savedPath, parentWidget());
    // Acceptance alone is not enough; the editor must also report that trimming worked before its
    // output path is used.
    if (editor->exec() == QDialog::Accepted && editor->trimSucceeded()) {
        qDebug() << "[RecordingFinished] Video trimmed to:" << editor->trimmedFilePath();
        if (QMessageBox::question(parentWidget(), tr("播放视频"), tr("是否播放裁剪后的视频？"),
                                  QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes)
            DesktopFiles::openFile(editor->trimmedFilePath());
    }
    // Released only here, because the trimmed path is read from the editor up to the last step
    // above. Cancelling also comes through here, so the finished dialog closes either way.
    editor->deleteLater();
    accept();
}
