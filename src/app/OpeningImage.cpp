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
        const bool readable = ImageFile::canRead(nativePath);
        m_readablePromise.addResult(readable);
        m_readablePromise.finish();
        ImageFile::FirstPicture first;
        if (readable)
            first.image = ImageFile::readReduced(nativePath, room, &first.wholeSize);
        if (!first.image.isNull()) {
            first.reduced = true;
            m_firstPromise.addResult(first);
            m_firstPromise.finish();
            m_go.acquire();
            m_wholePromise.addResult(m_abandoned ? QImage() : ImageFile::read(nativePath));
            m_wholePromise.finish();
            return;
        }
        const QImage whole = readable ? ImageFile::read(nativePath) : QImage();
        m_firstPromise.addResult(ImageFile::FirstPicture{whole, whole.size(), false});
        m_firstPromise.finish();
        m_wholePromise.addResult(whole);
        m_wholePromise.finish();
    }));
    m_thread->start();
}

OpeningImage::~OpeningImage()
{
    m_abandoned = true;
    m_go.release();
    m_thread->wait();
}
