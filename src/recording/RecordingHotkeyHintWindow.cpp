/*
 * Draws a small panel of recording hotkeys and keeps it off the areas being recorded. The key
 * texts come from the configuration or from setHotkeys(), and both ways end in updateHintText(),
 * which rebuilds the label and fits the width. The position is tested against the recorder's
 * active areas before showing and once after construction; a panel that overlaps one closes and
 * deletes itself, so its owner must expect it to vanish. The mouse handlers share a flag and an
 * offset to drag it.
 */
#include "recording/RecordingHotkeyHintWindow.h"

#include "config/JsonConfigManager.h"
#include "recording/RecordingWindows.h"
#include "recording/ScreenRecorder.h"

#include <QDebug>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

RecordingHotkeyHintWindow::RecordingHotkeyHintWindow(QWidget *parent) : QWidget(parent)
{
    JsonConfigManager *config = JsonConfigManager::instance();
    auto key = [config](const char *name, const char *fallback) {
        return config->value(QLatin1String(name), QLatin1String(fallback)).toString();
    };
    m_record = key("hotkeys/record", "F3");
    m_pauseResume = key("hotkeys/pauseResume", "F4");
    m_lineTool = key("hotkeys/lineTool", "Alt+I");
    m_arrowTool = key("hotkeys/arrowTool", "Alt+J");
    m_circleTool = key("hotkeys/circleTool", "Alt+O");
    m_rectangleTool = key("hotkeys/rectangleTool", "Alt+K");
    m_exitAnnotation = key("hotkeys/exitAnnotation", "Alt+Esc");
    qDebug() << "[HotkeyHint] Loaded hotkeys from settings:" << "Stop:" << m_record << "Pause:" << m_pauseResume
             << "Line:" << m_lineTool << "Arrow:" << m_arrowTool << "Circle:" << m_circleTool
             << "Rect:" << m_rectangleTool << "Exit:" << m_exitAnnotation;

    standOverRecording(this);
    setAttribute(Qt::WA_TranslucentBackground);
    // Together with the missing focus policy this leaves the keyboard with the window the user is
    // working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(130);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 12, 15, 12);
    layout->setSpacing(0);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setWordWrap(true);
    m_label->setStyleSheet(QStringLiteral("QLabel {  color: #FFFFFF;  font-size: 13px;  line-height: 1.6;  background: transparent;}"));
    layout->addWidget(m_label);

    // Needs m_label and the key texts, so it comes after both. It also sets the width; only the
    // height is fixed above.
    updateHintText();
    // Runs once control is back in the event loop, and so tests the position the creator has given
    // the window by then.
    QTimer::singleShot(0, this, &RecordingHotkeyHintWindow::applyCaptureExclusion);
    qDebug() << "[HotkeyHint] Hotkey hint window created";
}

void RecordingHotkeyHintWindow::setHotkeys(const QString &record, const QString &pauseResume, const QString &lineTool,
                                           const QString &arrowTool, const QString &circleTool,
                                           const QString &rectangleTool, const QString &exitAnnotation)
{
    // All seven are replaced, empty texts included. The width may change with them, while the top
    // left corner stays where it is.
    m_record = record;
    m_pauseResume = pauseResume;
    m_lineTool = lineTool;
    m_arrowTool = arrowTool;
    m_circleTool = circleTool;
    m_rectangleTool = rectangleTool;
    m_exitAnnotation = exitAnnotation;
    updateHintText();
}

QString RecordingHotkeyHintWindow::hintText() const
{
    // This is the label's rich text, markup included, not plain lines.
    return m_label->text();
}

void RecordingHotkeyHintWindow::updateHintText()
{
    // One multi-argument pass, so that a key text holding "%2" cannot take another key's place.
    const QStringList keys{m_record,    m_pauseResume,   m_lineTool,      m_arrowTool,
                           m_circleTool, m_rectangleTool, m_exitAnnotation, QStringLiteral("Esc")};
    // Keys, labels and colours are matched by index, so the three lists must keep the same length
    // and order.
    const QStringList labels{tr("停止"), tr("暂停"), tr("直线"), tr("箭头"),
                             tr("圆形"), tr("矩形"), tr("穿透"), tr("退出标注")};
    const char *colours[] = {"#FFD93D", "#FFA500", "#6BCF7F", "#6BCF7F", "#6BCF7F", "#6BCF7F", "#6BCF7F", "#888888"};
    const QString item = QStringLiteral("<span style='display: inline-block; width: 2px; color: %1; font-weight: bold;'>");
    QString tmpl
        = QStringLiteral("<div style='color: #FFFFFF;'><p style='margin: 0; line-height: 1.0; font-size: 12px;'>");
    // The first seven rows get a placeholder, the last one the literal "Esc". Row 1 takes its
    // colour first, which uses up the "%1" in `item`, and only then gets "%2", filled later with
    // the pause key. The other order would put the colour in the key's place.
    for (int i = 0; i < labels.size(); ++i) {
        const QString key = i < 7 ? QStringLiteral("%") + QString::number(i + 1) : keys[i];
        tmpl += item.arg(QLatin1String(colours[i])) + key + QStringLiteral("</span> ")
                + labels[i].toHtmlEscaped() + (i < 7 ? QStringLiteral("<br>") : QStringLiteral("</p></div>"));
    }
    m_label->setText(tmpl.arg(m_record, m_pauseResume, m_lineTool, m_arrowTool, m_circleTool, m_rectangleTool,
                              m_exitAnnotation));

    QFont font;
    font.setPixelSize(13);
    font.setWeight(QFont::Bold);
    const QFontMetrics metrics(font);
    int widest = 0;
    // Measured on plain text, so that the markup adds no width.
    for (int i = 0; i < labels.size(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(keys[i] + QLatin1Char(' ') + labels[i]));
    // The extra 50 px include the layout's 15 px margins on both sides. A widest line of 90 gives
    // 140, one of 30 is raised to 100, and one of 420 is cut to 450, where the label wraps.
    const int width = qBound(100, widest + 50, 450);
    setFixedWidth(width);
    // Must follow the new width, since rect() is the shape handed over.
    maskUnlessComposited(this, QRegion(rect(), QRegion::Rectangle));
    qDebug() << "[HotkeyHint] Auto-adjusted width to:" << width << "px (max line width:" << widest << "px)";
}

void RecordingHotkeyHintWindow::showAtBottomLeft(QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect g = screen->geometry();
    // On a 1920x1080 screen at the origin this gives (30, 1079 - 130 - 30) = (30, 919).
    const QPoint at(g.left() + 30, g.bottom() - height() - 30);
    move(at);
    // Never shown over a recorded area: the capture may already run.
    if (!staysOutOfRecordings(QRegion(QRect(at, size())), ScreenRecorder::activeRecordingAreas())) {
        // The window has already been moved, so this repeats the test at the new place and closes
        // the panel.
        applyCaptureExclusion();
        return;
    }
    show();
    raise();
    setWindowOpacity(0.9);
    qDebug() << "[HotkeyHint] Shown at bottom-left:" << at;
}

void RecordingHotkeyHintWindow::applyCaptureExclusion()
{
    if (staysOutOfRecordings(QRegion(frameGeometry()), ScreenRecorder::activeRecordingAreas())) {
        qDebug() << "[HotkeyHint] ✓ Window lies outside every recorded area";
        return;
    }
    qDebug() << "[HotkeyHint] ⚠ Window cannot be kept out of the recording";
    qDebug() << "[HotkeyHint] Closing window to avoid being recorded";
    // close() takes the panel off the screen now, while deleteLater() waits for the event loop, so
    // that showAtBottomLeft() can still return through a live object.
    close();
    deleteLater();
}

void RecordingHotkeyHintWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 10, 10, Qt::AbsoluteSize);
    QLinearGradient gradient(0, 0, 0, height());
    // An alpha of 220 out of 255, times the window opacity of 0.9 set when shown, makes the panel
    // about 78% opaque.
    gradient.setColorAt(0, QColor(45, 45, 48, 220));
    gradient.setColorAt(1, QColor(35, 35, 38, 220));
    p.fillPath(path, gradient);
    p.setPen(QPen(QColor(80, 80, 85, 150), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawPath(path);
}

void RecordingHotkeyHintWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    // Keeps the grabbed point under the pointer. Pressed at (100, 950) with the panel at (30,
    // 919), the offset is (70, 31); a move to (200, 900) then puts the panel at (130, 869). Global
    // positions are used because the panel itself moves.
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    event->accept();
    qDebug() << "[HotkeyHint] 🖱️ Started dragging";
}

void RecordingHotkeyHintWindow::mouseMoveEvent(QMouseEvent *event)
{
    // Also checks the button state, so the panel does not follow the pointer if the release never
    // arrived here.
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    move(event->globalPosition().toPoint() - m_dragOffset);
    event->accept();
}

void RecordingHotkeyHintWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    event->accept();
    qDebug() << "[HotkeyHint] ✋ Stopped dragging, new position:" << pos();
}
