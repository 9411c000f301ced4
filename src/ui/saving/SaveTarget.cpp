/*
 * Carries the name a save dialog returned through to a written file. save() is a loop: it
 * completes the name, turns away hidden ones, settles whether a file there may be replaced, and
 * calls the write callback. A round ends in a result, in a new answer from the dialog, or, when a
 * file took the name meanwhile, in another round with the same answer. saveImage() runs that loop
 * with a QFileDialog whose selected filter decides the suffix, so the dialog has to return before
 * a name is completed. The remaining functions hold the rules for suffixes and filters and the
 * boxes shown to the user.
 */
#include "ui/saving/SaveTarget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>

namespace SaveTarget {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("SaveTarget", text);
}

// A file, a folder or a link (even a broken one) is there.
bool occupied(const QString &path)
{
    // exists() follows a link and is false when its target is gone, so the link itself needs the
    // second test.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool samePath(const QString &a, const QString &b)
{
    // Links are not resolved: one file reached by two names counts as two, which costs an extra
    // question in save() rather than a silent replace.
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

bool namesMediaFormat(const QString &suffix)
{
    // Containers and codecs of video, animation and sound files in common use.
    static const QSet<QString> media = {
        QStringLiteral("mp4"), QStringLiteral("m4v"), QStringLiteral("mov"),  QStringLiteral("mkv"),
        QStringLiteral("webm"), QStringLiteral("avi"), QStringLiteral("wmv"), QStringLiteral("flv"),
        QStringLiteral("mpg"), QStringLiteral("mpeg"), QStringLiteral("ts"),  QStringLiteral("3gp"),
        QStringLiteral("ogv"), QStringLiteral("gif"), QStringLiteral("mp3"),  QStringLiteral("wav"),
        QStringLiteral("flac"), QStringLiteral("aac"), QStringLiteral("ogg"), QStringLiteral("oga"),
        QStringLiteral("opus"), QStringLiteral("m4a"), QStringLiteral("wma"),
    };
    return media.contains(suffix.toLower());
}

QString completed(const QString &chosen, const QString &extension, const std::function<bool(const QString &)> &namesFormat,
                  FormatSuffix rule)
{
    // The chosen spelling survives: "clip.MP4" with ".mp4" is returned as it is.
    if (chosen.endsWith(extension, Qt::CaseInsensitive))
        return chosen;
    const QString name = QFileInfo(chosen).fileName();
    // Cut from the text itself, so folder + name is exactly `chosen`, with its slash.
    const QString folder = chosen.left(chosen.size() - name.size());
    // A dot that starts the name makes it hidden; it does not start a suffix.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // "clip.mkv" with ".mp4" stays under Kept and becomes "clip.mp4" under Replaced, if "mkv"
    // names a format. In "Meeting 1.5 final" the tail is "5 final"; when that names none, the
    // extension is appended to the whole name.
    if (dot > 0 && dot < name.size() - 1 && namesFormat(name.mid(dot + 1)))
        return rule == FormatSuffix::Kept ? chosen : folder + name.left(dot) + extension;
    QString base = name;
    // "clip.." ends as "clip.mp4". One character is always left, so "..." becomes "..mp4", which
    // save() then turns away as hidden.
    while (base.size() > 1 && base.endsWith(QLatin1Char('.')))
        base.chop(1);
    return folder + base + extension;
}

QString numberedPath(const QString &path, int n)
{
    // Only the last suffix moves behind the number: "/a/v1.tar.gz" and 2 give "/a/v1.tar_2.gz".
    // Whether that name is free is for the caller to check.
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('_') + QString::number(n) + suffix;
}

bool namesImageFormat(const QString &suffix)
{
    const QByteArray lower = suffix.toLower().toLatin1();
    if (lower.isEmpty())
        return false;
    // Qt's lists depend on the image plugins installed, so PDF and SVG are named here to count in
    // any case.
    return lower == "pdf" || lower == "svg" || QImageWriter::supportedImageFormats().contains(lower)
           || QImageReader::supportedImageFormats().contains(lower);
}

namespace {
// The patterns of a name filter: "*.jpg", "*.jpeg" for "JPEG图片 (*.jpg *.jpeg)".
QStringList filterPatterns(const QString &filter)
{
    // The first bracketed group is taken, so a filter's description must not have brackets before
    // its patterns. Without brackets the whole filter is read as patterns.
    static const QRegularExpression patterns(QStringLiteral("\\(([^)]*)\\)"));
    const QRegularExpressionMatch match = patterns.match(filter);
    return (match.hasMatch() ? match.captured(1) : filter).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The filter under which a save dialog shows the name `path` as it is (the dialog puts the
// selected filter's suffix on the name it proposes): the first that lists its suffix, else one
// of any file; `current` when there is neither.
QString filterKeeping(const QString &filters, const QString &path, const QString &current)
{
    const QString suffix = QFileInfo(path).suffix();
    QString anyFile;
    for (const QString &filter : filters.split(QStringLiteral(";;"))) {
        for (const QString &pattern : filterPatterns(filter)) {
            if (!suffix.isEmpty() && pattern.compare(QLatin1String("*.") + suffix, Qt::CaseInsensitive) == 0)
                return filter;
            // Only remembered, not returned: a later filter may still list the suffix itself.
            if (anyFile.isEmpty() && (pattern == QLatin1String("*") || pattern == QLatin1String("*.*")))
                anyFile = filter;
        }
    }
    return anyFile.isEmpty() ? current : anyFile;
}
} // namespace

QString filterSuffix(const QString &filter)
{
    // value(0) is an empty string when there are no patterns, and the next test then returns no
    // suffix.
    const QString first = filterPatterns(filter).value(0);
    if (!first.startsWith(QLatin1String("*.")))
        return QString();
    const QString suffix = first.mid(2);
    return suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?')) ? QString() : suffix;
}

Written written(const AtomicFile::Result &result)
{
    switch (result.failure) {
    case AtomicFile::Result::None:
        return Written::Done;
    case AtomicFile::Result::Taken:
        return Written::Taken;
    // Encoding errors land here too; failureReason() tells the causes apart.
    default:
        return Written::Failed;
    }
}

bool makesHiddenFile(const QString &fileName)
{
    return fileName.startsWith(QLatin1Char('.'));
}

Result save(QWidget *parent, const QString &chosen, const Ask &askAgain, const Complete &complete, const Write &write,
            const QString &defaultName)
{
    QString answer = chosen;
    // The dialog asked before it returned the name of an existing file; a file that appears
    // during the write was asked about by nobody.
    bool dialogAsked = true;
    while (!answer.isEmpty()) {
        const QString name = QFileInfo(answer).fileName();
        const QString target = complete(answer);
        // Both names are tested because completing can create a hidden one: "/a/" has an empty
        // file name, yet completed() makes it "/a/.mp4".
        if (makesHiddenFile(name) || makesHiddenFile(QFileInfo(target).fileName())) {
            qInfo() << "[SaveTarget] A name that would make a hidden file:" << name << ", asking again";
            // `defaultName` may be a whole path, as from saveImage(); only its file name is used,
            // so the folder the user picked stays.
            answer = askAgain(answer.left(answer.size() - name.size()) + QFileInfo(defaultName).fileName());
            dialogAsked = true;
            continue;
        }
        // Stays false when nothing is at the target, so a file that appears between this check and
        // the write comes back as Taken instead of being overwritten.
        bool replace = false;
        if (!dialogAsked || occupied(target)) {
            // Choosing an existing "clip.mp4" was confirmed in the dialog. Typing "clip" was not a
            // question about "clip.mp4", so a file there needs askToReplace().
            if (dialogAsked && samePath(target, answer)) {
                replace = true;
            } else if (askToReplace(parent, target)) {
                replace = true;
            } else {
                answer = askAgain(target);
                dialogAsked = true;
                continue;
            }
        }
        switch (write(target, replace)) {
        case Written::Done:
            return {Result::Saved, target};
        case Written::Failed:
            return {Result::Failed, target};
        case Written::Taken:
            qInfo() << "[SaveTarget] A file took the name while saving:" << target;
            // `answer` is unchanged and the break leaves only the switch, so the next round
            // reaches askToReplace() for the same target, even if the file has gone again.
            dialogAsked = false;
            break;
        }
    }
    return {Result::Cancelled, QString()};
}

Result saveImage(QWidget *parent, const ImageDialog &dialog, const std::function<bool(const QString &)> &writes,
                 const Write &write, const Failed &failed)
{
    // Shared by reference: the dialog stores the user's filter here and `complete` reads it. Both
    // lambdas refer to locals, so they must not be kept beyond this call.
    QString selected = dialog.selectedFilter;
    const Ask ask = [&](const QString &proposed) {
        return QFileDialog::getSaveFileName(parent, dialog.caption, proposed, dialog.filters, &selected);
    };
    const Complete complete = [&](const QString &chosen) {
        // "photo" under "PNG (*.png)" becomes "photo.png"; under "*.*" the suffix is empty and the
        // fallback is used.
        const QString suffix = filterSuffix(selected);
        return completed(chosen, QLatin1Char('.') + (suffix.isEmpty() ? dialog.fallbackSuffix : suffix), writes,
                         FormatSuffix::Kept);
    };
    Result result = save(parent, ask(dialog.proposed), ask, complete, write, dialog.proposed);
    // Failed reaches the caller only when there is no `failed` or it returns false.
    while (result.outcome == Result::Failed && failed && failed(result.path)) {
        selected = filterKeeping(dialog.filters, result.path, selected);
        result = save(parent, ask(result.path), ask, complete, write, dialog.proposed);
    }
    return result;
}

QString failureReason(const AtomicFile::Result &result)
{
    // Checked first, so an encoding failure is never explained by an errno value.
    if (result.failure == AtomicFile::Result::Encode)
        return tr("无法把图片写成这种格式。");
    switch (result.systemError) {
    case ENOSPC:
    case EDQUOT:
        return tr("磁盘空间已满。");
    case EFBIG:
        return tr("文件超过了这个位置允许的大小。");
    case EACCES:
    case EPERM:
        return tr("没有在这个文件夹中写入文件的权限。");
    case EROFS:
        return tr("这个位置是只读的（只读的磁盘或挂载），不能写入文件。");
    case ENOENT:
    case ENOTDIR:
        return tr("这个文件夹不存在。");
    default:
        break;
    }
    return result.error.isEmpty() ? tr("原因不明。") : tr("系统的说明：%1").arg(result.error);
}

void showWriteFailure(QWidget *parent, const QString &title, const QString &text, const QString &path,
                      const QString &reason)
{
    qWarning() << "[SaveTarget] Could not write" << path << ":" << reason;
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    // The two-argument arg() fills both places in one pass, so a "%2" within the path is not taken
    // for a placeholder.
    box.setInformativeText(tr("无法写入：%1\n原因：%2\n\n图片没有丢失，请另选一个位置保存。")
                               .arg(QDir::toNativeSeparators(path), reason));
    box.exec();
}

bool askToReplace(QWidget *parent, const QString &path)
{
    const QFileInfo info(path);
    QMessageBox box(QMessageBox::Warning, tr("确认替换"), tr("“%1”已存在。\n要替换它吗？").arg(info.fileName()),
                    QMessageBox::NoButton, parent);
    box.setInformativeText(tr("所在文件夹：%1\n替换后原来的文件将无法恢复。").arg(QDir::toNativeSeparators(info.absolutePath())));
    QPushButton *replace = box.addButton(tr("替换"), QMessageBox::AcceptRole);
    QPushButton *other = box.addButton(tr("另选文件名"), QMessageBox::RejectRole);
    // Enter and Escape both lead to another name; replacing takes a deliberate choice, and closing
    // the box counts as no.
    box.setDefaultButton(other);
    box.setEscapeButton(other);
    box.exec();
    const bool yes = box.clickedButton() == replace;
    qInfo() << "[SaveTarget] Replace" << path << (yes ? "confirmed" : "declined");
    return yes;
}

} // namespace SaveTarget
