#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <memory>

// The mouse pointer as the desktop draws it, in native root-window pixels.
struct CursorImage
{
    QImage image;     // premultiplied ARGB; null when the pointer's picture is unknown
    QPoint position;  // where the pointer is
    QPoint hotspot;   // the pixel of the image that sits on `position`
};

// Copies pixels of the desktop. Rectangles are in native root-window pixels (device pixels).
class ScreenGrabber
{
public:
    virtual ~ScreenGrabber();

    // The current pointer picture and position (XFixes on X11). Grabs never contain the
    // pointer, so a recording draws it from here. A null image when it cannot be read.
    virtual CursorImage cursor() { return {}; }

    // An opaque QImage::Format_RGB32 image of exactly the rectangle's size, or a null image
    // when the rectangle cannot be read (outside the desktop, no display, server error).
    virtual QImage grab(const QRect &nativeRect) = 0;

    // Grabs the rectangle straight into `bgr`: rows top to bottom without gaps, B, G, R per
    // pixel (width x height x 3 bytes). False, with `bgr` undefined, when it cannot be read.
    // The X11 grabber packs from the shared-memory image in one pass; this default goes
    // through grab().
    virtual bool grabBgr24(const QRect &nativeRect, uchar *bgr);

    // Packs 32-bit pixels (B, G, R, X in memory, as QImage::Format_RGB32 and X11 Z-pixmaps
    // lay them out) into packed B, G, R bytes.
    static void packBgr24(const uchar *bgrx, qsizetype bgrxStride, int width, int height, uchar *bgr);

    // The process-wide grabber: the X11 one (MIT-SHM where the server offers it), or the one
    // installed by setInstance. Safe to call from any thread.
    static std::shared_ptr<ScreenGrabber> instance();
    // Replaces the process-wide grabber (tests install a fake); null restores the system one.
    static void setInstance(std::shared_ptr<ScreenGrabber> grabber);
};

// An in-memory desktop image for tests; rectangles outside it fail like a real server error.
class FakeScreenGrabber : public ScreenGrabber
{
public:
    explicit FakeScreenGrabber(QImage desktop) : m_desktop(std::move(desktop)) {}
    QImage grab(const QRect &nativeRect) override
    {
        ++m_calls;
        if (nativeRect.isEmpty() || !m_desktop.rect().contains(nativeRect))
            return QImage();
        return m_desktop.copy(nativeRect).convertToFormat(QImage::Format_RGB32);
    }
    CursorImage cursor() override { return m_cursor; }
    void setCursor(const CursorImage &cursor) { m_cursor = cursor; }
    int calls() const { return m_calls; }

private:
    QImage m_desktop;
    CursorImage m_cursor;
    int m_calls = 0;
};
