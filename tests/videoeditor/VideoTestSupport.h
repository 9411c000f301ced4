#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "support/ShownText.h"
#include "videoeditor/VideoTrimDialog.h"

#include <functional>

namespace videotest {

// The editor with its save dialog answered by the test and nothing opened outside.
class TestDialog : public VideoTrimDialog
{
public:
    using VideoTrimDialog::VideoTrimDialog;
    QString answer;
    QStringList answers; // given in turn before `answer`
    QStringList startPaths;
    QList<QUrl> opened;

protected:
    QString chooseSaveFile(const QString &, const QString &startPath, const QString &) override
    {
        startPaths.append(startPath);
        return answers.isEmpty() ? answer : answers.takeFirst();
    }
    void openExternally(const QUrl &url) override { opened.append(url); }
};

// Runs ffmpeg with the arguments; true when it ended with 0.
inline bool ffmpeg(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")} + args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A test clip from ffmpeg's lavfi sources: `seconds` long, 160x90 at `fps`, a keyframe every
// frame so that stream-copy cuts land exactly where asked, with or without a 440 Hz tone.
inline bool makeClip(const QString &path, double seconds, bool withSound = true, int fps = 10)
{
    QStringList args{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("testsrc=size=160x90:rate=%1").arg(fps)};
    if (withSound)
        args += {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=440")};
    args += {QStringLiteral("-t"), QString::number(seconds), QStringLiteral("-c:v"), QStringLiteral("libx264"),
             QStringLiteral("-g"), QStringLiteral("1"), QStringLiteral("-bf"), QStringLiteral("0")};
    if (withSound)
        args += {QStringLiteral("-c:a"), QStringLiteral("aac")};
    args += path;
    return ffmpeg(args);
}

// A clip whose keyframes lie `gop` frames apart at 30 fps (10 s by default), with a moving
// picture in which every frame differs and a 440 Hz tone.
inline bool makeSparseKeyframeClip(const QString &path, double seconds, int gop = 300)
{
    return ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                   QStringLiteral("testsrc2=size=320x180:rate=30"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                   QStringLiteral("-i"), QStringLiteral("sine=frequency=440"), QStringLiteral("-t"), QString::number(seconds),
                   QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-g"), QString::number(gop),
                   QStringLiteral("-keyint_min"), QString::number(gop), QStringLiteral("-sc_threshold"), QStringLiteral("0"),
                   QStringLiteral("-c:a"), QStringLiteral("aac"), path});
}

// The container duration that ffprobe reports, -1 when it cannot be read.
inline double probeDuration(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                        QStringLiteral("format=duration"), QStringLiteral("-of"),
                                        QStringLiteral("default=noprint_wrappers=1:nokey=1"), path});
    if (!p.waitForFinished(20000))
        return -1;
    bool ok = false;
    const double d = QString::fromUtf8(p.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? d : -1;
}

// One checksum per decoded video frame.
inline QStringList frameHashes(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                       QStringLiteral("-map"), QStringLiteral("0:v"), QStringLiteral("-f"),
                                       QStringLiteral("framemd5"), QStringLiteral("-")});
    if (!p.waitForFinished(60000))
        return {};
    QStringList hashes;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        hashes.append(line.section(QLatin1Char(','), 5).trimmed());
    }
    return hashes;
}

// Answers the modal boxes and progress dialogs that open while it lives: each message box is
// recorded (title and text) and closed, a progress dialog is cancelled when asked to.
class ModalCatcher : public QObject
{
public:
    ModalCatcher()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this]() { poll(); });
        m_timer.start();
    }

    QStringList titles;
    QStringList texts;
    QStringList informative;
    // Button text to press in the next boxes (empty: Esc / the box's own default).
    QString pressButton;
    bool cancelProgress = false;
    // With cancelProgress: the value a progress dialog must reach before it is cancelled.
    int cancelAtPercent = 0;
    int progressSeen = 0;

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && (qobject_cast<QMessageBox *>(w) || qobject_cast<QProgressDialog *>(w)))
                    modal = w;
            }
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (m_handled.contains(box))
                return;
            m_handled.append(box);
            titles.append(box->windowTitle());
            texts.append(box->text());
            // The informative text as the box shows it.
            const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
            informative.append(label ? skarbo::test::shownText(label) : box->informativeText());
            QAbstractButton *target = nullptr;
            for (QAbstractButton *b : box->buttons()) {
                if (!pressButton.isEmpty() && b->text() == pressButton)
                    target = b;
            }
            if (!target)
                target = box->escapeButton() ? box->escapeButton() : static_cast<QAbstractButton *>(box->defaultButton());
            if (!target && !box->buttons().isEmpty())
                target = box->buttons().constFirst();
            QMetaObject::invokeMethod(target, "click", Qt::QueuedConnection);
        } else if (auto *progress = qobject_cast<QProgressDialog *>(modal)) {
            ++progressSeen;
            // A finished run shows its summary in the progress dialog until "确定" is pressed.
            if (progress->value() == progress->maximum() && progress->labelText().startsWith(QStringLiteral("✅"))) {
                if (!m_handled.contains(progress)) {
                    m_handled.append(progress);
                    texts.append(progress->labelText());
                    QMetaObject::invokeMethod(progress, "cancel", Qt::QueuedConnection);
                }
            } else if (cancelProgress && progress->value() >= cancelAtPercent) {
                progress->cancel();
            }
        }
    }

    QTimer m_timer;
    QList<QPointer<QWidget>> m_handled;
};

} // namespace videotest
