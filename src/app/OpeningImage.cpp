/*
 * Runs the decoding on one thread that hands over its results through three promises, in a fixed
 * order: readable, first picture, whole picture.
 */
#include "app/OpeningImage.h"

#include <QThread>

OpeningImage::OpeningImage(const QByteArray &nativePath, const QSize &room)
    : m_readable(m_readablePromise.future())
    , m_first(m_firstPromise.future())
    , m_whole(m_wholePromise.future())
{
    m_readablePromise.start();
    m_firstPromise.start();
    m_wholePromise.start();
    m_thread.reset(QThread::create([this, nativePath, room] {
        const ImageFile::FirstPicture first = ImageFile::readFirst(nativePath, room, [this](bool readable) {
            m_readablePromise.addResult(readable);
            m_readablePromise.finish();
        });
        m_firstPromise.addResult(first);
        m_firstPromise.finish();
        if (first.reduced) {
            // Waits for decodeWhole() or the destructor.
            m_go.acquire();
            m_wholePromise.addResult(m_abandoned ? QImage() : ImageFile::read(nativePath));
        } else {
            m_wholePromise.addResult(first.image);
        }
        m_wholePromise.finish();
    }));
    m_thread->start();
}

OpeningImage::~OpeningImage()
{
    // Set before the release, so that the woken thread skips the second decoding. Without the
    // release, wait() could block forever.
    m_abandoned = true;
    m_go.release();
    m_thread->wait();
}
