#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The ffmpeg command lines of the video editor and the small computations around them,
// kept free of widgets so that each can be checked on its own.
namespace VideoCommands {

using Range = QPair<double, double>;

// Lengths are compared with this tolerance, so that a range of 0.5 s made from times such as
// 0.7 and 0.2 counts as 0.5 s and not as 0.49999999999999994 s.
constexpr double kTimeTolerance = 1e-6;
bool isShorterThan(double length, double minimum);

// Seconds with exactly three decimals, as every cut time is written (12.5 -> "12.500").
QString seconds3(double seconds);

// Stream copy of `length` seconds from `start` of `input` into `output`.
QStringList trimArguments(const QString &input, double start, double length, const QString &output);
// Join of the pieces named in the list file by the concat demuxer, streams copied.
QStringList concatArguments(const QString &listPath, const QString &output);

// The concat demuxer's list for `paths`, one "file '...'" line each, a quote written as '\''.
// Empty, with `error` set, when a path holds a line break (which the list cannot express).
QByteArray concatList(const QStringList &paths, QString *error = nullptr);

// The pieces kept between the cut segments (sorted, not overlapping) of a file of `duration`.
QList<Range> keptPieces(const QList<Range> &cuts, double duration);

enum class CutCheck { Ok, Invalid, TooShort, Overlaps };
// Whether (start, end) may join `cuts` as a further segment to delete.
CutCheck checkCutSegment(const QList<Range> &cuts, double start, double end);

// A time stamp for a file name: "/" and "\" of a configured date format become "_".
QString fileNameSafe(const QString &text);

} // namespace VideoCommands
