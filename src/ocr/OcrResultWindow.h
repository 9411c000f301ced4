#pragma once

#include "ocr/OcrTextLine.h"
#include "ocr/ResultWindowPlacement.h"

#include <QList>
#include <QPair>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QWidget>

class ImageDisplayWidget;
class QMenu;
class QPushButton;
class QSplitter;
class QTextBrowser;
class QTextEdit;

// The window in which a recognised text appears beside the captured image: the image pane
// and a text panel (editable plain text, or HTML whose row links mark the row on the
// image) in a splitter. The text goes to the clipboard as soon as a result is set. The
// window follows the theme, remembers its size, split, panes and the user's position, and
// places itself beside the capture area. Deleted on close; when it goes it hands the saved
// capture's path and the recognised text to its creator (`windowClosed`).
class OcrResultWindow : public QWidget
{
    Q_OBJECT
public:
    // Loading mode: hidden until setOcrResult.
    OcrResultWindow(const QPixmap &pixmap, const QRect &captureRect, QWidget *parent = nullptr);
    // Result mode: the text is known; the window shows itself at once.
    OcrResultWindow(const QPixmap &pixmap, const QString &ocrText, const QRect &captureRect,
                    QWidget *parent = nullptr);
    ~OcrResultWindow() override;

    void setImagePath(const QString &path);

    // One visual row per table row, each opened by an "hl:x,y,w,h" link to the row's area.
    static QString buildHtmlFromLines(const QList<OcrTextLine> &lines);
    // The result HTML with its light colours swapped for dark ones (unchanged when light).
    static QString adaptHtmlToTheme(const QString &html, bool dark);
    // The size that fits the content on a screen of the given available size.
    QSize calculateContentSize(const QSize &screenSize) const;
    QPair<int, int> calculateSmartSplitterSizes() const;

    // Read-only views for the creators' and the tests' benefit.
    QString ocrText() const { return m_ocrText; }
    QString ocrHtml() const { return m_ocrHtml; }
    QString imagePath() const { return m_imagePath; }
    QList<OcrTextLine> ocrLines() const { return m_ocrLines; }
    QRect highlightRect() const { return m_highlightRect; }
    bool isShowingHtml() const { return m_showingHtml; }
    ImageDisplayWidget *imageDisplay() const { return m_imageDisplay; }
    QTextEdit *textEdit() const { return m_textEdit; }
    QTextBrowser *textBrowser() const { return m_textBrowser; }
    QSplitter *splitter() const { return m_splitter; }
    bool isImagePaneVisible() const { return m_imageVisible; }
    bool isTextPaneVisible() const { return m_textVisible; }

public slots:
    void setOcrResult(const QString &ocrText, const QString &ocrHtml = QString(), int ocrWidth = 0,
                      int ocrHeight = 0);
    // A failure text ("❌ ..."), or "nothing recognised": shown like a result, but the
    // clipboard keeps what the user had copied.
    void setOcrFailure(const QString &text);
    void setOcrLines(const QList<OcrTextLine> &ocrLines);
    void setServiceSource(const QString &source);
    void adjustWindowSizeToContent();

signals:
    void windowClosed(QString imagePath, QString ocrText);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onCopyClicked();
    void onSaveImageClicked();
    void onToggleImageClicked();
    void onResetLayoutClicked();
    void onHighlightClicked(const QUrl &url);
    void onToggleViewClicked();
    void onToggleOverlayClicked();
    void onToggleTextClicked();
    void onToggleAlwaysOnTopClicked();
    void setAlwaysOnTop(bool onTop);
    void updateTheme();
    void showTextContextMenu(const QPoint &pos);
    void showImageContextMenu(const QPoint &pos);

private:
    void showText(const QString &text, const QString &html, int ocrWidth, int ocrHeight, bool copyToClipboard);
    void initWindow();
    void setupResultUi();
    void removeResultUi();
    void updateWindowTitle();
    void updateViewToggleButton();
    void refreshImagePane();
    void onLineClicked(int lineIndex);
    void onSplitterMoved();
    QSize blendWithSavedSize(const QSize &optimal);
    bool restoreSplitterRatio();
    void applySplitterSizes();
    void applyPaneVisibility();
    void updateMinimumSize();
    void resizeProgrammatically(const QSize &size);
    QSize primaryAvailableSize() const;
    QWidget *visibleTextWidget() const;
    void addLayoutAndPinEntries(QMenu &menu);
    bool isOnTop() const;

    QPixmap m_pixmap;
    QString m_ocrText;
    QString m_ocrHtml;
    QString m_imagePath;
    QString m_serviceSource;
    QRect m_captureRect;
    QWidget *m_contentWidget = nullptr;
    QSplitter *m_splitter = nullptr;
    QWidget *m_imagePanel = nullptr;
    ImageDisplayWidget *m_imageDisplay = nullptr;
    QTextEdit *m_textEdit = nullptr;
    QTextBrowser *m_textBrowser = nullptr;
    QPushButton *m_copyButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_viewToggleButton = nullptr;
    QPushButton *m_showImageButton = nullptr;
    QPushButton *m_pinButton = nullptr;
    QWidget *m_textPanel = nullptr;
    bool m_imageVisible = true;
    bool m_textVisible = true;
    bool m_showingHtml = false;
    QList<OcrTextLine> m_ocrLines;
    bool m_overlayVisible = false;
    QRect m_highlightRect;
    int m_ocrImageWidth = 0;
    int m_ocrImageHeight = 0;
    bool m_suppressMoveTracking = true;
    bool m_userMoved = false;
    bool m_adjustingSplitter = false;
    bool m_userResized = false;
    bool m_programmaticResize = false;
    ResultWindowPlacement m_placement;
};
