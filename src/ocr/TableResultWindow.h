#pragma once

#include "ocr/ResultWindowPlacement.h"

#include <QJsonObject>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

class ImageDisplayWidget;
class QPushButton;
class QSplitter;
class QTextBrowser;

// The window in which an extracted table appears beside the captured image: the image
// pane on the left, the table with its merged cells on the right. It takes Baidu's table
// reply (and builds the HTML itself), ready-made table HTML, or an error, which it explains
// in one sentence. The table is copied as HTML and plain text, so that a spreadsheet keeps
// the merged cells. The window follows the theme, remembers its size, split, image pane and
// the user's position, and places itself beside the capture area. Deleted on close; when it
// goes it hands the saved capture's path and the table's text to its creator.
class TableResultWindow : public QWidget
{
    Q_OBJECT
public:
    TableResultWindow(const QPixmap &pixmap, const QRect &captureRect, QWidget *parent = nullptr);
    ~TableResultWindow() override;

    void setImagePath(const QString &path) { m_imagePath = path; }

    // The table of Baidu's reply ("tables_result", first table) as an HTML document; empty
    // when the reply holds no table. Cell words are shown as text.
    static QString buildTableHtml(const QJsonObject &tableData);
    // The table HTML with its light colours swapped for dark ones (unchanged when light).
    static QString adaptTableHtmlForTheme(const QString &html, bool dark);
    // The sentence the error page shows for an error text.
    static QString friendlyErrorText(const QString &error);
    // What a copy puts on the clipboard: from the first "<table" to the end of the last
    // "</table>", else the whole HTML.
    static QString tableFragment(const QString &html);

    // Read-only views for the creators' and the tests' benefit.
    QString tableHtml() const { return m_tableHtml; }
    QString tableText() const { return m_tableText; }
    QString imagePath() const { return m_imagePath; }
    QTextBrowser *textBrowser() const { return m_textBrowser; }
    QSplitter *splitter() const { return m_splitter; }
    QPushButton *copyButton() const { return m_copyButton; }
    ImageDisplayWidget *imageDisplay() const { return m_imageDisplay; }
    bool isImageVisible() const { return m_imageVisible; }

public slots:
    void setTableData(const QJsonObject &tableData);
    void setTableHtml(const QString &html);
    void setError(const QString &error);

signals:
    void windowClosed(QString imagePath, QString ocrText);

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onCopyTable();
    void onToggleImageClicked();
    void onResetLayoutClicked();
    void updateTheme();

private:
    void setupUi();
    void applySavedLayout();
    void showTable(const QString &html);
    void showAdaptedHtml(const QString &html);
    void refreshImagePane();
    void refreshImagePaneSoon();
    void followViewportWidth();
    void onSplitterMoved();
    void showImagePanelMenu(const QPoint &pos);
    void showTextMenu(const QPoint &pos);
    bool isDark() const;

    QPixmap m_pixmap;
    QRect m_captureRect;
    QString m_imagePath;
    QString m_tableText;
    QString m_tableHtml;
    QSplitter *m_splitter = nullptr;
    QWidget *m_imagePanel = nullptr;
    ImageDisplayWidget *m_imageDisplay = nullptr;
    QWidget *m_textPanel = nullptr;
    QTextBrowser *m_textBrowser = nullptr;
    QPushButton *m_copyButton = nullptr;
    QPushButton *m_showImageButton = nullptr;
    bool m_imageVisible = true;
    bool m_userMoved = false;
    bool m_suppressMoveTracking = true;
    ResultWindowPlacement m_placement;
};
