#pragma once

#include "viewer/ImageFile.h"

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QPromise>
#include <QSemaphore>
#include <QSize>

#include <atomic>
#include <memory>

class QThread;

// The picture of `skarbo IMAGE`, decoded on a thread of its own from the start of the program,
// beside the rest of the start-up. A large JPEG comes first at a reduced size that covers
// `room` (ImageFile::readFirst), then whole once decodeWhole() lets it (after the window's
// first paint, which it would otherwise slow down); any other picture comes whole at once.
class OpeningImage
{
public:
    OpeningImage(const QByteArray &nativePath, const QSize &room);
    ~OpeningImage(); // waits for the decoding (a whole picture not yet let through is dropped)
    OpeningImage(const OpeningImage &) = delete;
    OpeningImage &operator=(const OpeningImage &) = delete;

    // Waits for the file's header: whether it reads as an image at all.
    bool readable() { return m_readable.result(); }
    QFuture<ImageFile::FirstPicture> first() const { return m_first; }
    QFuture<QImage> whole() const { return m_whole; }
    void decodeWhole() { m_go.release(); }

private:
    QPromise<bool> m_readablePromise;
    QPromise<ImageFile::FirstPicture> m_firstPromise;
    QPromise<QImage> m_wholePromise;
    QFuture<bool> m_readable;
    QFuture<ImageFile::FirstPicture> m_first;
    QFuture<QImage> m_whole;
    QSemaphore m_go;
    std::atomic_bool m_abandoned{false};
    std::unique_ptr<QThread> m_thread;
};
