/*
 * Lets the user type, move, resize and restyle a text annotation in place. Content changes lead to
 * a new measurement of the text on a copy of the document, from which the frame and the inner edit
 * get their size; the edit is kept 5 pixels inside the frame. The same measurement decides whether
 * the text overflows, and that flag, together with visibility and the notice text, controls a
 * separate notice window. Mouse handling works from the geometry recorded at the press, and the
 * keys that end the editing are turned into signals for the owner.
 */
#include "annotation/EditableTextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include <memory>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kMinSize = 30;
constexpr int kMaxWidth = 800;
constexpr int kMaxHeight = 600;
constexpr int kBorderBand = 10;
} // namespace

EditableTextBox::EditableTextBox(const QPoint &pos, const QColor &color, int fontSize, QWidget *parent)
    : QWidget(parent, Qt::SubWindow)
    , textColor(color)
{
    setAttribute(Qt::WA_TranslucentBackground, false);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_InputMethodEnabled, true);

    QFont font;
    font.setPixelSize(std::max(1, fontSize));
    font.setWeight(QFont::Bold);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferQuality | QFont::NoSubpixelAntialias));
    const QFontMetrics fm(font);
    // The edit sits 5 pixels inside the box, so these offsets centre the first character on pos,
    // where the user clicked or the caller pointed. The size is a start value that adjustToContent
    // replaces.
    setGeometry(pos.x() - fm.averageCharWidth() / 2 - 5, pos.y() - fm.height() / 2 - 5, 60, 50);

    m_edit = new QTextEdit(this);
    m_edit->setFrameStyle(QFrame::NoFrame);
    m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_edit->setStyleSheet(QStringLiteral("QTextEdit { background: transparent; border: none; }"));
    m_edit->setAcceptRichText(false);
    // Ctrl+Z ends the editing in eventFilter, and the recolouring in applyColorToAll would
    // otherwise add undo steps of its own.
    m_edit->document()->setUndoRedoEnabled(false);
    m_edit->document()->setDocumentMargin(0);
    m_edit->setFont(font);
    m_edit->setTextColor(color);
    m_edit->setGeometry(5, 5, width() - 10, height() - 10);

    // The box itself takes no focus, so the shortcuts must also work while its child, the edit,
    // has it.
    auto addShortcut = [this](const QKeySequence &seq, void (EditableTextBox::*signal)()) {
        auto *sc = new QShortcut(seq, this);
        sc->setContext(Qt::WidgetWithChildrenShortcut);
        connect(sc, &QShortcut::activated, this, signal);
    };
    addShortcut(QKeySequence(Qt::Key_Escape), &EditableTextBox::cancelled);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), &EditableTextBox::confirmed);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Enter), &EditableTextBox::confirmed);

    m_edit->installEventFilter(this);
    m_edit->setFocus(Qt::OtherFocusReason);
    setMouseTracking(true);

    m_hintLabel = new QLabel(this);
    m_hintLabel->setStyleSheet(QStringLiteral("QLabel {  background-color: rgba(0, 0, 0, 180);  color: white;  "
                                              "border-radius: 4px;  padding: 4px 8px;  font-size: 12px;  "
                                              "font-weight: bold;}"));
    m_hintLabel->setAlignment(Qt::AlignCenter);
    m_hintLabel->hide();
    m_hintTimer = new QTimer(this);
    m_hintTimer->setSingleShot(true);
    connect(m_hintTimer, &QTimer::timeout, m_hintLabel, &QLabel::hide);

    // Connected last, so that setting up the document above does not already start a resize.
    connect(m_edit->document(), &QTextDocument::contentsChanged, this, &EditableTextBox::onContentsChanged);
}

EditableTextBox::~EditableTextBox() = default;

// Recolours the whole text and then the format for text typed next, which an empty document needs
// because it has no characters to recolour. The document's signals are blocked meanwhile: a format
// change also reports changed contents, and onContentsChanged would call this method again.
void EditableTextBox::applyColorToAll()
{
    QTextDocument *doc = m_edit->document();
    const bool blocked = doc->blockSignals(true);
    const int position = m_edit->textCursor().position();
    QTextCursor all(doc);
    all.select(QTextCursor::Document);
    QTextCharFormat fmt;
    fmt.setForeground(textColor);
    all.mergeCharFormat(fmt);
    QTextCursor back(doc);
    // characterCount includes the final paragraph end, so "abc" counts 4 and its last cursor
    // position is 3.
    back.setPosition(std::clamp(position, 0, std::max(0, doc->characterCount() - 1)));
    m_edit->setTextCursor(back);
    m_edit->setTextColor(textColor);
    doc->blockSignals(blocked);
}

void EditableTextBox::setText(const QString &text)
{
    m_edit->setGeometry(5, 5, 800, 600);
    m_edit->setPlainText(text);
    applyColorToAll();
    m_edit->moveCursor(QTextCursor::End);
    adjustToContent();
}

void EditableTextBox::setTextColor(const QColor &color)
{
    textColor = color;
    applyColorToAll();
}

void EditableTextBox::setTextFont(const QFont &font)
{
    QFont f(font);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferQuality | QFont::NoSubpixelAntialias));
    m_edit->setFont(f);
    adjustToContent();
}

void EditableTextBox::setTextStartPosition(const QPoint &pos)
{
    // pos is where the text starts; the box begins one inset further up and left.
    move(pos - QPoint(5, 5));
}

QString EditableTextBox::text() const
{
    return m_edit->toPlainText();
}

QFont EditableTextBox::textFont() const
{
    return m_edit->font();
}

double EditableTextBox::idealTextWidth() const
{
    // Measured on a copy: the edit's own document follows the width of the edit's viewport,
    // which a hidden edit has not taken yet, and a text of words there reported the width of its
    // wrapped lines instead of its longest line.
    const std::unique_ptr<QTextDocument> copy(m_edit->document()->clone());
    // A width of -1 turns wrapping off, so the result is that of the longest line.
    copy->setTextWidth(-1);
    return copy->idealWidth();
}

double EditableTextBox::textHeightAt(double width) const
{
    const std::unique_ptr<QTextDocument> copy(m_edit->document()->clone());
    copy->setTextWidth(width);
    return copy->size().height();
}

// The area the text occupies, in the parent's coordinates. The width is the unwrapped one plus an
// average character, but at most the edit's: with an ideal width of 120.2, a character of 8 and an
// edit of 200 it is 129. The height is that of the text wrapped at the edit's width and at least
// one line of the font, so an empty text still gives a usable rectangle.
QRect EditableTextBox::textRect() const
{
    const QFontMetrics fm(m_edit->font());
    const int ideal = int(std::ceil(idealTextWidth())) + fm.averageCharWidth();
    const int w = std::max(10, std::min(ideal, m_edit->width()));
    const int h = std::max(int(std::ceil(textHeightAt(m_edit->width()))), fm.height());
    const QRect g = geometry();
    return QRect(g.x() + 5, g.y() + 5, w, h);
}

// Sizes the box to its text, width first because the height depends on where lines wrap. The box
// grows to the right up to the parent's edge and then downwards. It keeps its place when the text
// shrinks again, even if it had moved up before.
void EditableTextBox::adjustToContent()
{
    const QFontMetrics fm(m_edit->font());
    const int ideal = int(std::ceil(idealTextWidth()));
    QWidget *p = parentWidget();
    // The lower bound stays within the upper one even when the box starts near or past the
    // parent's right edge, as std::clamp requires.
    const int maxW = p ? std::max(kMinSize, p->width() - x()) : kMaxWidth;
    // An ideal width of 100 and a character of 8 give a box of 122 and an edit of 112, so there is
    // room for the next character before the text wraps.
    const int w = std::clamp(ideal + fm.averageCharWidth() + 14, kMinSize, maxW);
    // The document wraps at the edit's width: measured at the width it will get.
    const int docHeight = int(std::ceil(textHeightAt(w - 10)));
    // 10 of the 15 pixels are the inset above and below the edit, the rest is spare.
    const int needed = std::max(docHeight + 15, kMinSize);
    if (!p) {
        const int h = std::min(needed, kMaxHeight);
        if (QSize(w, h) != size()) {
            resize(w, h);
            m_edit->setGeometry(5, 5, w - 10, h - 10);
        }
        m_overflows = needed > h;
        updateOverflowNotice();
        return;
    }
    // Lines that would run past the parent's bottom edge would be hidden while typing and cut
    // from the image: the box moves up instead, as far as the parent's top, so that every line
    // shows. Only a text taller than the whole parent still runs past its edge.
    int top = y();
    if (top + needed > p->height())
        top = std::max(p->height() - needed, std::min(y(), 0));
    const int h = std::clamp(needed, kMinSize, std::max(kMinSize, p->height() - top));
    if (QRect(x(), top, w, h) != geometry()) {
        setGeometry(x(), top, w, h);
        m_edit->setGeometry(5, 5, w - 10, h - 10);
    }
    m_overflows = needed > h;
    updateOverflowNotice();
}

void EditableTextBox::setOverflowNotice(const QString &text)
{
    m_overflowText = text;
    updateOverflowNotice();
}

// Shows, places or hides the notice according to the current state, so it can be called after any
// change to that state. The label is created the first time it is needed; until then the pointer
// is null.
void EditableTextBox::updateOverflowNotice()
{
    if (!m_overflows || m_overflowText.isEmpty() || !isVisible()) {
        if (m_overflowNotice)
            m_overflowNotice->hide();
        return;
    }
    if (!m_overflowNotice) {
        m_overflowNotice = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        m_overflowNotice->setObjectName(QStringLiteral("textOverflowNotice"));
        m_overflowNotice->setAttribute(Qt::WA_ShowWithoutActivating);
        m_overflowNotice->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_overflowNotice->setStyleSheet(QStringLiteral("QLabel {  background-color: rgba(0, 0, 0, 200);  color: white;  "
                                                       "border-radius: 4px;  padding: 4px 8px;  font-size: 12px;}"));
    }
    m_overflowNotice->setText(m_overflowText);
    m_overflowNotice->adjustSize();
    // Above the box, which then stands at the top of its parent; below it when the screen ends.
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    // The notice is a window of its own and is therefore placed in desktop coordinates, 4 pixels
    // away from the box.
    QPoint at(topLeft.x(), topLeft.y() - m_overflowNotice->height() - 4);
    const QScreen *screen = QGuiApplication::screenAt(topLeft);
    const QRect area = screen ? screen->availableGeometry() : QRect();
    if (area.isValid() && at.y() < area.top())
        at.setY(topLeft.y() + height() + 4);
    if (area.isValid())
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - m_overflowNotice->width())));
    m_overflowNotice->move(at);
    m_overflowNotice->show();
    m_overflowNotice->raise();
}

// Recolouring is needed here because new text may arrive with another format; it blocks the
// document's signals, so this slot is not entered again.
void EditableTextBox::onContentsChanged()
{
    adjustToContent();
    applyColorToAll();
}

bool EditableTextBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::InputMethod) {
            const bool result = QWidget::eventFilter(watched, event);
            adjustToContent();
            return result;
        }
        if (event->type() == QEvent::KeyPress) {
            auto *ke = static_cast<QKeyEvent *>(event);
            // Exactly Ctrl: with Shift or Alt held as well, the key goes on to the edit.
            if (ke->modifiers() == Qt::ControlModifier) {
                const bool hasSelection = m_edit->textCursor().hasSelection();
                if (ke->key() == Qt::Key_Z) {
                    emit cancelled();
                    return true;
                }
                // With a selection the edit copies or cuts as usual. Without one, the key confirms
                // the text and is then passed to the parent, which can apply it to the finished
                // annotation. The parent is looked up after the signal, so the box has to outlive
                // the slots connected to confirmed.
                if ((ke->key() == Qt::Key_C || ke->key() == Qt::Key_X) && !hasSelection) {
                    emit confirmed();
                    if (QWidget *p = parentWidget())
                        QCoreApplication::sendEvent(p, event);
                    return true;
                }
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Handles are numbered clockwise from the top left. handleAt, the resizing and the cursor shapes
// in mouseMoveEvent rely on this order.
QPoint EditableTextBox::handlePoint(int handle) const
{
    switch (handle) {
    case 0:
        return QPoint(4, 4);
    case 1:
        return QPoint(width() - 4, 4);
    case 2:
        return QPoint(width() - 4, height() - 4);
    default:
        return QPoint(4, height() - 4);
    }
}

int EditableTextBox::handleAt(const QPoint &p) const
{
    for (int i = 0; i < 4; ++i) {
        const QPoint c = handlePoint(i);
        // The target is larger than the painted dot: around the handle at (4, 4) it covers -4 to
        // 11 both ways.
        if (QRect(c.x() - 8, c.y() - 8, 16, 16).contains(p))
            return i;
    }
    return -1;
}

bool EditableTextBox::inBorderBand(const QPoint &p) const
{
    if (!rect().contains(p))
        return false;
    return p.x() <= kBorderBand || p.x() >= width() - kBorderBand || p.y() <= kBorderBand ||
           p.y() >= height() - kBorderBand;
}

void EditableTextBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressPos = event->position().toPoint();
    m_pressGlobalPos = event->globalPosition().toPoint();
    m_posAtPress = pos();
    m_geometryAtPress = geometry();
    // The corners are tested before the border because they lie within its band and would
    // otherwise start a move.
    const int handle = handleAt(m_pressPos);
    if (handle >= 0) {
        m_resizing = true;
        m_handle = handle;
    } else if (inBorderBand(m_pressPos)) {
        m_dragging = true;
    }
}

void EditableTextBox::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (m_resizing) {
        // Measured on the desktop, not in the box: dragging a top or left corner moves the box
        // itself, and a point in its own coordinates would shift with it.
        const QPoint offset = event->globalPosition().toPoint() - m_pressGlobalPos;
        QRect g = m_geometryAtPress;
        switch (m_handle) {
        case 0:
            g.setTopLeft(g.topLeft() + offset);
            break;
        case 1:
            g.setTopRight(g.topRight() + offset);
            break;
        case 2:
            g.setBottomRight(g.bottomRight() + offset);
            break;
        default:
            g.setBottomLeft(g.bottomLeft() + offset);
            break;
        }
        // A step that would make the box too small is ignored and the last size stays: dragging
        // the left side of a box 100 wide by 75 would leave 25. This also stops the box from
        // turning inside out.
        if (g.width() < kMinSize || g.height() < kMinSize)
            return;
        // A size set by hand lasts until the text or font changes, when adjustToContent computes
        // it anew.
        setGeometry(g);
        m_edit->setGeometry(5, 5, g.width() - 10, g.height() - 10);
        return;
    }
    if (m_dragging) {
        // Counted from the position at the press, not from the last move, so no error adds up
        // during a long drag.
        move(m_posAtPress + (event->globalPosition().toPoint() - m_pressGlobalPos));
        return;
    }
    // Reached without a drag in progress, since mouse tracking reports moves with no button held.
    const int handle = handleAt(p);
    if (handle == 0 || handle == 2)
        setCursor(Qt::SizeFDiagCursor);
    else if (handle == 1 || handle == 3)
        setCursor(Qt::SizeBDiagCursor);
    else if (inBorderBand(p))
        setCursor(Qt::SizeAllCursor);
    else
        setCursor(Qt::ArrowCursor);
}

void EditableTextBox::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
    m_resizing = false;
    m_handle = -1;
}

void EditableTextBox::wheelEvent(QWheelEvent *event)
{
    event->accept();
    const int dy = event->angleDelta().y();
    if (dy == 0)
        return;
    QFont font = m_edit->font();
    const double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96.0;
    // Steps are taken in points. A font given in pixels steps from the point size it shows at
    // and stays in pixels, the unit its owner remembers and opens the next box with.
    const bool inPixels = font.pointSize() <= 0;
    const int size = inPixels ? qRound(font.pixelSize() * 72.0 / dpi) : font.pointSize();
    if (size <= 0)
        return;
    const int next = dy > 0 ? std::min(size + 2, 72) : std::max(size - 2, 8);
    // At 96 dpi a font of 20 pixels counts as 15 points; one step up gives 17 points, which is 23
    // pixels.
    const int nextPixels = qRound(next * dpi / 72.0);
    // At the end of the range, 8 or 72 points, nothing changes, so there is no hint and no signal.
    if (inPixels ? nextPixels == font.pixelSize() : next == font.pointSize())
        return;
    if (inPixels)
        font.setPixelSize(nextPixels);
    else
        font.setPointSize(next);
    m_edit->setFont(font);
    adjustToContent();

    m_hintLabel->setText(tr("字体: %1pt").arg(next));
    m_hintLabel->adjustSize();
    m_hintLabel->move(width() - m_hintLabel->width() - 20, height() - m_hintLabel->height() - 20);
    m_hintLabel->show();
    m_hintLabel->raise();
    // Starting a running timer restarts it, so the hint disappears one second after the last step.
    m_hintTimer->start(1000);
    emit fontSizeChanged(nextPixels);
}

// The notice does not move along with the box as a child inside it would, so it is placed again.
void EditableTextBox::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    updateOverflowNotice();
}

// An overflow found before the box was visible showed no notice; it is made up for here.
void EditableTextBox::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateOverflowNotice();
}

void EditableTextBox::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_overflowNotice)
        m_overflowNotice->hide();
}

void EditableTextBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(100, 100, 100), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(1, 1, -1, -1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(64, 158, 255));
    // Radius 4 around points 4 pixels from the edges: the dots touch the box's edge without being
    // cut.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(handlePoint(i)), 4, 4);
}
