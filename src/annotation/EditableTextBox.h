#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QLabel;
class QTextEdit;
class QTimer;

// In-place editor of a text annotation: a transparent text edit inside a dashed frame with
// four corner handles. It grows with its text, moves by its border, resizes by its corners and
// changes its font size with the wheel; it ends with confirmed() or cancelled() and the owner
// reads text(), textFont() and textRect() and deletes it.
class EditableTextBox : public QWidget
{
    Q_OBJECT
public:
    EditableTextBox(const QPoint &pos, const QColor &color, int fontSize, QWidget *parent = nullptr);
    ~EditableTextBox() override;

    void setText(const QString &text);
    void setTextColor(const QColor &color);
    void setTextFont(const QFont &font);
    void setTextStartPosition(const QPoint &pos);
    // A note shown beside the box, outside its parent, while the text needs more height than
    // the parent has room for (the box then shows the lines around the cursor); empty for none.
    void setOverflowNotice(const QString &text);
    // Whether the text needs more height than the box was given.
    bool overflows() const { return m_overflows; }

    QString text() const;
    QFont textFont() const;
    QRect textRect() const;

    QColor textColor; // the box's current colour

    QTextEdit *textEdit() const { return m_edit; }
    QLabel *hintLabel() const { return m_hintLabel; }
    QLabel *overflowNoticeLabel() const { return m_overflowNotice; }

signals:
    void confirmed();
    void cancelled();
    // The wheel changed the size; in pixels, the unit of the constructor's fontSize.
    void fontSizeChanged(int fontSize);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void adjustToContent();
    void updateOverflowNotice();
    void onContentsChanged();
    void applyColorToAll();
    double idealTextWidth() const;
    // The height of the text wrapped at `width`.
    double textHeightAt(double width) const;
    int handleAt(const QPoint &p) const;
    bool inBorderBand(const QPoint &p) const;
    QPoint handlePoint(int handle) const;

    QTextEdit *m_edit = nullptr;
    QLabel *m_hintLabel = nullptr;
    QTimer *m_hintTimer = nullptr;
    QString m_overflowText;
    QLabel *m_overflowNotice = nullptr; // a window of its own: the parent would clip it
    bool m_overflows = false;
    bool m_dragging = false;
    bool m_resizing = false;
    int m_handle = -1;
    QPoint m_pressPos;
    QPoint m_pressGlobalPos;
    QPoint m_posAtPress;
    QRect m_geometryAtPress;
};
