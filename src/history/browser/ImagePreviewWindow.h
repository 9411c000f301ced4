#pragma once

#include <QWidget>

class QLabel;

// The large floating preview of a history card's image: a frameless, always-on-top tool-tip
// window of fixed size beside the thumbnail. It never takes the focus nor the mouse.
class ImagePreviewWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kImageSide = 600;
    static constexpr int kWindowSide = 620;

    explicit ImagePreviewWindow(QWidget *parent = nullptr);

    // Loads the image file, places the window beside the thumbnail centred at `thumbnailCenter`
    // (global) and shows it; false, with nothing shown, when the image cannot be loaded.
    bool showImage(const QString &filePath, const QPoint &thumbnailCenter);

    // Where the window goes for a thumbnail centred at `center`: right of it, else left of it,
    // kept inside `screen` vertically. A null screen leaves the first guess.
    static QPoint placement(const QPoint &center, const QRect &screen, const QSize &window);

    QLabel *imageLabel() const { return m_imageLabel; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void applyTheme();

    QLabel *m_imageLabel = nullptr;
};
