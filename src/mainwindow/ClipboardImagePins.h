#pragma once

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>

#include <functional>

class QMimeData;

// One image to pin from the clipboard: where its top-left corner goes and what it came from.
struct ClipboardImagePin
{
    QPixmap pixmap;
    QPoint position;
    QString source;
};

// The images that the clipboard-paste key pins: the clipboard's image at the cursor, or else
// up to three of its image files, cascading 30 px down and right; files that do not load are
// skipped (with a warning) and do not count. Empty for anything else.
QList<ClipboardImagePin> clipboardImagePins(const QMimeData *data, const QPoint &cursor,
                                            const std::function<bool(const QString &)> &isImageFile);
