#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// Which dropped or chosen files the main window opens, and with what.
namespace MediaFiles {

enum class Kind { Unsupported, Image, Video, Audio };

// By the suffix after the last dot, in any case.
Kind kindOf(const QString &path);
// The first local file among `urls` whose kind is not Unsupported; empty when there is none.
QString firstSupportedFile(const QList<QUrl> &urls);

} // namespace MediaFiles
