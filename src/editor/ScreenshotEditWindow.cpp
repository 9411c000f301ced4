// Construction, set-up, life cycle and placement of the editor window.
#include "editor/ScreenshotEditWindow.h"

#include "config/JsonConfigManager.h"
#include "annotation/EditableTextBox.h"
#include "editor/ScreenshotToolbar.h"
#include "ui/placement/DialogStacking.h"
#include "ui/placement/ScreenLayoutWatcher.h"
#include "ui/theme/SeeThroughWindow.h"

#include <QApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// Builds the editor window over a capture, keeps it and its toolbar in place, and takes both down
// again. The constructor loads the remembered style, then setupUI must provide the toolbar and the
// layout before setupConnections and the sizing steps use them; two delayed shots show the bar and
// pick the starting tool. Placement rests on m_logicalSize, which applyLogicalSize forces on the
// window, and on updateToolbarPosition, which the DPI and monitor paths reach through
// ensureToolbarVisible. The tear-down paths set m_isClosing first, and followScreenChange does
// nothing once it is set.
int ScreenshotEditWindow::s_numberCounter = 0;

ScreenshotEditWindow::ScreenshotEditWindow(const QPixmap &screenshot, const QPoint &pos, const QRect &captureRect,
                                           int initialTool, ScreenshotTool *screenshotTool,
                                           ScreenshotToolbar *existingToolbar, QWidget *parent)
    : QWidget(parent)
    , m_screenshot(screenshot)
    , m_captureRect(captureRect)
    , m_toolbar(existingToolbar)
    , m_ownsToolbar(existingToolbar == nullptr)
    , m_screenshotTool(screenshotTool)
{
    // The remembered style of new items.
    JsonConfigManager *cfg = JsonConfigManager::instance();
    // A stored string that names no colour gives an invalid QColor, and the member's opaque red
    // stays.
    const QColor color(cfg->value(QStringLiteral("screenshot/lastTextColor"), QStringLiteral("#FF0000")).toString());
    if (color.isValid())
        m_currentColor = color;
    m_currentThickness = cfg->value(QStringLiteral("screenshot/lastThickness"), 3).toInt();
    m_mosaicMode = cfg->value(QStringLiteral("screenshot/lastMosaicMode"), 0).toInt();
    // Only 0 and 1 are modes; a stored 5 falls back to 0.
    if (m_mosaicMode != 0 && m_mosaicMode != 1)
        m_mosaicMode = 0;
    m_numberStyle = cfg->value(QStringLiteral("screenshot/lastNumberStyle"), 0).toInt();
    if (m_numberStyle != 0 && m_numberStyle != 1)
        m_numberStyle = 0;
    m_currentOpacity = cfg->value(QStringLiteral("screenshot/lastOpacity"), 100).toInt();
    // Opacity has three steps, so a stored 75 becomes 100 and not the nearest step.
    if (m_currentOpacity != 25 && m_currentOpacity != 50 && m_currentOpacity != 100)
        m_currentOpacity = 100;
    // The font size is clamped, not reset: 8 becomes 11 and 200 becomes 96.
    m_textFontSize = std::clamp(cfg->value(QStringLiteral("screenshot/lastTextFontSize"), 21).toInt(), 11, 96);

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    SeeThroughWindow::setUp(this);
    // A dialog opened over the editor (a download, a message, saving) shows above it.
    DialogStacking::install();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    // The pixmap counts device pixels, the window logical ones: 3000x2000 at ratio 1.5 gives
    // 2000x1333.
    const double dpr = m_screenshot.devicePixelRatio();
    m_logicalSize = QSize(qRound(m_screenshot.width() / dpr), qRound(m_screenshot.height() / dpr));

    setupUI();
    setupConnections();

    // The counter is shared by the whole process, so each new editor restarts it and its first
    // number is 1.
    s_numberCounter = 0;
    qDebug() << "[ScreenshotEditWindow] New screenshot, reset number to 0";

    m_textInputTimer = new QTimer(this);
    m_textInputTimer->setSingleShot(true);
    m_textInputTimer->setInterval(200);
    // The position is read when the timer fires, so the last one stored within the 200 ms wait is
    // used.
    connect(m_textInputTimer, &QTimer::timeout, this, [this]() { startTextInputAt(m_pendingTextPos); });

    // 16777215 is Qt's own upper limit for a widget, so no maximum applies. The minimum is set by
    // hand below, and the layout is kept from imposing one of its own.
    setMaximumSize(16777215, 16777215);
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(m_logicalSize);
    resize(m_logicalSize);
    move(pos);
    // Needs the final geometry, so it follows resize and move: the bar is placed from it.
    keepWindowBounds();

    if (ScreenLayoutWatcher *watcher = ScreenLayoutWatcher::instance())
        connect(watcher, &ScreenLayoutWatcher::settled, this, &ScreenshotEditWindow::followScreenChange);

    // The editor is the timer's context object, so the shot is dropped if the editor is destroyed
    // within the 10 ms.
    QTimer::singleShot(10, this, [this]() {
        if (!m_toolbar)
            return;
        updateToolbarPosition();
        m_toolbar->show();
        m_toolbar->raise();
    });

    // 0 means no starting tool. The 50 ms put this after the shot that shows the bar, so the
    // popover opens beside a bar already in place.
    if (initialTool > 0) {
        QTimer::singleShot(50, this, [this, initialTool]() {
            if (!m_toolbar)
                return;
            m_toolbar->setCurrentTool(initialTool);
            m_currentTool = initialTool;
            // From here the bar's values replace those loaded from the configuration.
            m_currentColor = m_toolbar->currentColor();
            m_currentThickness = m_toolbar->currentThickness();
            m_arrowStyle = m_toolbar->currentArrowStyle();
            m_numberStyle = m_toolbar->currentNumberStyle();
            m_toolbar->showStylePopoverForCurrentTool();
        });
    }
}

ScreenshotEditWindow::~ScreenshotEditWindow()
{
    m_isClosing = true;
    if (m_toolbar) {
        m_toolbar->hideStylePopover();
        m_toolbar->hide();
        // Unties the bar from the window it stays above before that window is gone.
        m_toolbar->stayAbove(nullptr);
        // A bar the selector handed over is no longer the selector's either: it goes with the
        // editor, and its style popover with it.
        m_toolbar->deleteLater();
        // The flag only picks the log text; either kind of bar is already queued for deletion.
        if (m_ownsToolbar)
            qDebug() << "[ScreenshotEditWindow] Deleted owned toolbar";
        else
            qDebug() << "[ScreenshotEditWindow] Released toolbar (not owned)";
        m_toolbar = nullptr;
    }
    if (m_textBox) {
        m_textBox->deleteLater();
        m_textBox = nullptr;
    }
    qDebug() << "[ScreenshotEditWindow] Destructor called";
}

void ScreenshotEditWindow::setupUI()
{
    if (m_toolbar) {
        qDebug() << "[ScreenshotEditWindow] Reusing existing toolbar";
    } else {
        // Created without a parent, so Qt does not delete it with the editor; the destructor has
        // to.
        m_toolbar = new ScreenshotToolbar(nullptr);
        m_ownsToolbar = true;
        qDebug() << "[ScreenshotEditWindow] Created new toolbar";
    }
    m_toolbar->setRecordingModeAvailable(false);
    m_toolbar->setCaptureMode(ScreenshotToolbar::Screenshot);
    // A bar handed over keeps the colour and thickness it already shows; only a new one gets the
    // remembered values.
    if (m_ownsToolbar) {
        m_toolbar->setCurrentColor(m_currentColor);
        m_toolbar->setCurrentThickness(m_currentThickness);
    }

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->setSizeConstraint(QLayout::SetNoConstraint);

    m_imageArea = new QWidget(this);
    m_imageArea->setFixedSize(m_logicalSize);
    m_imageArea->setStyleSheet(QStringLiteral("background: transparent;"));
    box->addWidget(m_imageArea, 0, Qt::AlignTop | Qt::AlignHCenter);

    // A child of the window but not in the layout, so showing it does not shift the image area.
    m_hintLabel = new QLabel(this);
    m_hintLabel->setStyleSheet(QStringLiteral("QLabel { background-color: rgba(50, 50, 50, 230); color: white; "
                                              "border-radius: 4px; padding: 6px 12px; font-size: 13px; "
                                              "font-weight: bold; }"));
    m_hintLabel->setAlignment(Qt::AlignCenter);
    m_hintLabel->hide();
    m_hintTimer = new QTimer(this);
    m_hintTimer->setSingleShot(true);
    m_hintTimer->setInterval(1000);
    connect(m_hintTimer, &QTimer::timeout, m_hintLabel, &QLabel::hide);
}

void ScreenshotEditWindow::applyLogicalSize()
{
    if (m_imageArea)
        m_imageArea->setFixedSize(m_logicalSize);
    if (QLayout *l = layout()) {
        // Drops the sizes the layout has cached, so that it works with the image area's new fixed
        // size.
        l->invalidate();
        l->activate();
        l->setSizeConstraint(QLayout::SetNoConstraint);
    }
    setMaximumSize(16777215, 16777215);
    // The minimum must change before resize, which stops at it: going from 800x600 to 640x480
    // would otherwise leave the window at 800x600.
    setMinimumSize(m_logicalSize);
    resize(m_logicalSize);
}

void ScreenshotEditWindow::updateToolbarPosition()
{
    if (!m_toolbar)
        return;
    const QRect ref = geometry();
    const QPoint c = ref.center();
    // screenAt gives null for a point on no monitor, so the middle of the window is tried first,
    // then the middle of its top and bottom edges, its top left corner and at last the primary
    // screen.
    QScreen *screen = QGuiApplication::screenAt(c);
    if (!screen)
        screen = QGuiApplication::screenAt(QPoint(c.x(), ref.top()));
    if (!screen)
        screen = QGuiApplication::screenAt(QPoint(c.x(), ref.bottom()));
    if (!screen)
        screen = QGuiApplication::screenAt(ref.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The bar is placed against the visible part only: a window 500 wide at x -100, on a screen
    // starting at 0, counts as 0 to 399. With nothing visible, the whole available area stands in.
    QRect target = ref.intersected(available);
    if (target.isEmpty())
        target = available;
    m_toolbar->updatePosition(target, available);
    m_toolbar->raise();
}

void ScreenshotEditWindow::ensureToolbarVisible()
{
    if (m_toolbar) {
        m_toolbar->show();
        m_toolbar->raise();
        updateToolbarPosition();
    }
    update();
    qDebug() << "[ButtonVisibility] Ensured toolbar is visible";
}

void ScreenshotEditWindow::keepWindowBounds()
{
    // Moves nothing: the window stays where it is and only the bar is placed again.
    qDebug() << "[WindowBounds] Window position kept unchanged at:" << pos();
    updateToolbarPosition();
}

void ScreenshotEditWindow::updateDpiLayout()
{
    // Stops a nested call, should the resizing below lead back here before the flag is cleared.
    if (m_dpiUpdating) {
        qDebug() << "[DPI] Already updating, skip...";
        return;
    }
    m_dpiUpdating = true;
    // The screen is looked up for the log only; m_logicalSize is applied again as it stands, not
    // worked out anew.
    QScreen *screen = QGuiApplication::screenAt(pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        qDebug() << "[DPI] Re-layout on screen" << screen->name() << "ratio" << screen->devicePixelRatio();
    applyLogicalSize();
    ensureToolbarVisible();
    update();
    m_dpiUpdating = false;
}

void ScreenshotEditWindow::followScreenChange()
{
    if (m_isClosing || !isVisible())
        return;
    // Only a window that got smaller is restored: 800x560 for an 800x600 image goes back, a larger
    // one is left alone.
    if (width() < m_logicalSize.width() || height() < m_logicalSize.height()) {
        qInfo() << "[ScreenshotEditWindow] Cut down to" << size() << "while the monitors changed, back to"
                << m_logicalSize;
        applyLogicalSize();
    }
    if (!m_toolbar)
        return;
    // A bar the user put where no monitor shows it any more goes back beside the editor.
    if (m_toolbar->isManuallyPositioned()) {
        // One monitor must hold the bar's whole frame, so a bar lying across two monitors goes
        // back beside the editor as well.
        bool inView = false;
        for (const ScreenLayoutWatcher::Monitor &monitor : ScreenLayoutWatcher::currentMonitors())
            inView = inView || monitor.geometry.contains(m_toolbar->frameGeometry());
        if (!inView)
            m_toolbar->returnToAutomaticPlace();
    }
    ensureToolbarVisible();
}

void ScreenshotEditWindow::updateToolbarTheme()
{
    if (m_toolbar)
        m_toolbar->updateTheme();
}

void ScreenshotEditWindow::selfClose()
{
    // Set before the signal, so that a directly connected slot already sees isClosing() as true.
    m_isClosing = true;
    emit closeRequested();
    close();
}

void ScreenshotEditWindow::showToast(const QString &text, const QString &styleSheet, int ms)
{
    auto *label = new QLabel(text, this);
    label->setStyleSheet(styleSheet);
    // The label needs its final size before it is centred: 200 wide in a 600 wide window gives x
    // 200.
    label->adjustSize();
    label->move((width() - label->width()) / 2, height() - 100);
    label->show();
    label->raise();
    // The label is the timer's context object, so nothing fires if it has already gone with the
    // editor.
    QTimer::singleShot(ms, label, &QObject::deleteLater);
}

void showTrayMessage(const QString &title, const QString &message, QSystemTrayIcon::MessageIcon icon,
                     int milliseconds)
{
    // Uses the first tray icon found among the children of the top-level widgets; without one,
    // nothing is shown or logged.
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *w : tops) {
        if (auto *tray = w->findChild<QSystemTrayIcon *>()) {
            qInfo().noquote() << "[Tray] Message:" << title << "|" << message;
            tray->showMessage(title, message, icon, milliseconds);
            return;
        }
    }
}
