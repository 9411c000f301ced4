#include "videoeditor/VideoCommands.h"

#include <QObject>

namespace VideoCommands {

bool isShorterThan(double length, double minimum)
{
    return length < minimum - kTimeTolerance;
}

QString seconds3(double seconds)
{
    return QString::number(seconds, 'f', 3);
}

QStringList trimArguments(const QString &input, double start, double length, const QString &output)
{
    return {QStringLiteral("-y"), QStringLiteral("-ss"), seconds3(start), QStringLiteral("-i"), input,
            QStringLiteral("-t"), seconds3(length), QStringLiteral("-c"), QStringLiteral("copy"),
            QStringLiteral("-fflags"), QStringLiteral("+genpts"), QStringLiteral("-avoid_negative_ts"),
            QStringLiteral("make_zero"), output};
}

QStringList concatArguments(const QString &listPath, const QString &output)
{
    return {QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("concat"), QStringLiteral("-safe"),
            QStringLiteral("0"), QStringLiteral("-i"), listPath, QStringLiteral("-c"), QStringLiteral("copy"), output};
}

QByteArray concatList(const QStringList &paths, QString *error)
{
    QByteArray text;
    for (const QString &path : paths) {
        if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'))) {
            if (error)
                *error = QObject::tr("文件路径中含有换行符：%1").arg(path);
            return QByteArray();
        }
        QString quoted = path;
        quoted.replace(QLatin1String("'"), QLatin1String("'\\''"));
        text += "file '" + quoted.toUtf8() + "'\n";
    }
    return text;
}

QList<Range> keptPieces(const QList<Range> &cuts, double duration)
{
    QList<Range> pieces;
    double prev = 0.0;
    for (const Range &cut : cuts) {
        if (cut.first > prev)
            pieces.append({prev, cut.first});
        prev = cut.second;
    }
    if (duration > prev)
        pieces.append({prev, duration});
    return pieces;
}

CutCheck checkCutSegment(const QList<Range> &cuts, double c, double d)
{
    if (c >= d)
        return CutCheck::Invalid;
    if (isShorterThan(d - c, 0.1))
        return CutCheck::TooShort;
    for (const Range &seg : cuts) {
        const double e = seg.first;
        const double f = seg.second;
        if ((c >= e && c < f) || (d > e && d <= f) || (e >= c && d >= f))
            return CutCheck::Overlaps;
    }
    return CutCheck::Ok;
}

QString fileNameSafe(const QString &text)
{
    QString safe = text;
    for (QChar &ch : safe) {
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch.category() == QChar::Other_Control)
            ch = QLatin1Char('_');
    }
    return safe;
}

} // namespace VideoCommands
