/*
 * Turns the outcome of a recovery into one message for the user. Journal entries are sorted by
 * kind into path lists, each non-empty list adds a paragraph, and the mix of lists then decides
 * warning and title. It keeps no state, so which entries are still to be told is the caller's
 * business.
 */
#include "recording/RecoveryNotice.h"

#include <QDir>

namespace {

// A balloon holds a screenful at most: past this, the rest is counted.
constexpr int kListedPaths = 8;

} // namespace

RecoveryNotice RecoveryNotice::compose(const QList<RecoveryJournal::Entry> &entries, const QStringList &left)
{
    using RecoveryJournal::Entry;
    const auto list = [](const QStringList &lines) {
        QStringList shown = lines.mid(0, kListedPaths);
        // The extra line gives the total, not the remainder: 10 paths show 8 lines and then a
        // count of 10.
        if (lines.size() > kListedPaths)
            shown << tr("……（共 %1 个文件）").arg(lines.size());
        return shown.join(QLatin1Char('\n'));
    };
    QStringList whole;
    QStringList partial;
    QStringList damaged;
    QStringList unread;
    QStringList postponed;
    for (const Entry &e : entries) {
        const QString path = QDir::toNativeSeparators(e.path);
        switch (e.kind) {
        case Entry::Recovered:
            // The three-argument arg() fills all places in one pass, so a "%2" inside a path stays
            // as it is.
            if (e.missingSeconds > 0)
                partial << tr("%1（录制了 %2 秒，其中约 %3 秒已损坏，无法恢复）")
                               .arg(path, QString::number(e.recordedSeconds, 'f', 1), QString::number(e.missingSeconds, 'f', 1));
            else
                whole << path;
            break;
        case Entry::Damaged:
            damaged << path;
            break;
        case Entry::Unread:
            unread << path;
            break;
        case Entry::Postponed:
            postponed << path;
            break;
        }
    }
    QStringList leftPaths;
    for (const QString &path : left)
        leftPaths << QDir::toNativeSeparators(path);

    RecoveryNotice notice;
    QStringList parts;
    if (!whole.isEmpty())
        parts << tr("上次的录制在程序退出时没有完成，已录制的内容已恢复并保存到：\n%1").arg(list(whole));
    if (!partial.isEmpty())
        parts << tr("以下恢复的录制缺少一部分：\n%1").arg(list(partial));
    if (!damaged.isEmpty())
        parts << tr("录制中有部分片段已损坏，无法恢复。这些片段按原样保留在：\n%1").arg(list(damaged));
    if (!unread.isEmpty())
        parts << tr("有些片段在两次启动时都没能及时读取，已按原样保存到：\n%1").arg(list(unread));
    if (!leftPaths.isEmpty())
        parts << tr("上次中断的录制无法保存到保存文件夹、视频文件夹或主文件夹（无法写入或空间已满），暂时留在：\n%1\n\n"
                    "请腾出空间后重新启动程序，或尽快把它复制到其他位置。")
                     .arg(list(leftPaths));
    if (!postponed.isEmpty())
        parts << tr("上次中断的录制这次没能及时读取（系统繁忙），将在下次启动程序时恢复；届时仍读取不了的片段会按原样保存到保存文件夹。"
                    "它暂时留在：\n%1")
                     .arg(list(postponed));
    // Text stays empty here, which isEmpty() reports; RecoveryTeller::tell() then shows nothing
    // and marks nothing as told.
    if (parts.isEmpty())
        return notice;
    notice.text = parts.join(QStringLiteral("\n\n"));
    notice.warning = !partial.isEmpty() || !damaged.isEmpty() || !unread.isEmpty() || !leftPaths.isEmpty() || !postponed.isEmpty();
    // With nothing recovered and the other three lists empty, only postponed entries can have
    // filled parts, so the title promises the next start. One whole file plus one postponed sets
    // warning and gets the "partly recovered" title.
    if (whole.isEmpty() && partial.isEmpty())
        notice.title = damaged.isEmpty() && unread.isEmpty() && leftPaths.isEmpty() ? tr("中断的录制将在下次启动时恢复") : tr("中断的录制无法恢复");
    else
        notice.title = notice.warning ? tr("中断的录制只恢复了一部分") : tr("已恢复中断的录制");
    return notice;
}
