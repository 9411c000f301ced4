// RegionSelector: the embedded action toolbar of a screenshot selection and its actions.
#include "capture/RegionSelector.h"

#include "editor/ScreenshotToolbar.h"
#include "annotation/WatermarkManager.h"

#include <QDebug>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QTimer>

// Builds the bounding rectangle of the work areas of the screens that `rect` touches; an empty
// `rect` counts every screen. Because a union of rectangles is again a rectangle, it can include
// space that no screen shows: work areas of 1920x1080 at (0,0) and 1280x720 at (1920,0) give
// 3200x1080, with an empty strip below the second. `placeToolbar` checks for that case afterwards.
QRect RegionSelector::toolbarBounds(const QRect &rect)
{
    QRect bounds;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect available = screen->availableGeometry();
        if (rect.isEmpty() || available.intersects(rect))
            bounds = bounds.united(available);
    }
    // Still empty when the selection meets no work area, for example when it lies wholly under a
    // desktop panel; the primary screen then stands in, and the virtual desktop if there is none.
    if (!bounds.isEmpty())
        return bounds;
    if (QScreen *primary = QGuiApplication::primaryScreen())
        return primary->availableGeometry();
    return virtualDesktopRect();
}

// Picks one monitor for the toolbar: the one holding the selection's bottom-right corner, or the
// nearest one when that corner falls in a gap between screens.
QRect RegionSelector::anchorMonitorArea(const QRect &rect)
{
    const QPoint corner = rect.bottomRight();
    if (QScreen *screen = QGuiApplication::screenAt(corner))
        return screen->availableGeometry();
    QScreen *nearest = nullptr;
    qint64 best = -1;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        // Only screens that meet the selection compete, so the toolbar does not jump to a closer
        // monitor the selection never touches. An empty rectangle lets all of them compete.
        if (!rect.isEmpty() && !g.intersects(rect))
            continue;
        // Distance from the corner to the screen along one axis, 0 while the corner is within the
        // screen's span. For a screen covering x 0 to 1919 and a corner at x 2000, dx is 81. The
        // 64-bit type keeps the squares below from overflowing.
        const qint64 dx = qMax(0, qMax(g.left() - corner.x(), corner.x() - g.right()));
        const qint64 dy = qMax(0, qMax(g.top() - corner.y(), corner.y() - g.bottom()));
        // A negative `best` means no candidate yet. The strict comparison keeps the earlier screen
        // on a tie.
        if (best < 0 || dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = screen;
        }
    }
    if (!nearest)
        nearest = QGuiApplication::primaryScreen();
    return nearest ? nearest->availableGeometry() : virtualDesktopRect();
}

void RegionSelector::placeToolbar()
{
    if (!m_toolbar)
        return;
    const QRect selection = globalOf(m_selection);
    // The first attempt may use the space of all screens the selection touches; the position it
    // yields is then tested and, if needed, replaced.
    m_toolbar->updatePosition(selection, toolbarBounds(selection));
    // The work areas of monitors of different sizes leave strips that no monitor shows: a
    // toolbar that would reach into one stands wholly on a single monitor instead.
    QRegion hidden(QRect(m_toolbar->pos(), m_toolbar->sizeHint()));
    // Whatever remains after subtracting each work area is a part of the toolbar that would be off
    // screen or under a panel.
    for (QScreen *screen : QGuiApplication::screens())
        hidden -= screen->availableGeometry();
    if (!hidden.isEmpty())
        m_toolbar->updatePosition(selection, anchorMonitorArea(selection));
}

// Shows the bar that fits the selector's purpose. It can be called repeatedly: the toolbar is
// created and connected on the first call only, while its watermark state, mode and place are
// refreshed each time.
void RegionSelector::showToolbar()
{
    if (m_purpose != 0) {
        // A recording selector shows its recording bar instead.
        if (!m_recordingBar)
            buildRecordingBar();
        placeRecordingBar();
        return;
    }
    // While the selector holds the mouse grab, clicks would be delivered to it instead of the
    // toolbar.
    releaseMouse();
    if (!m_toolbar) {
        // Created without a parent, so it is a separate top-level window that `takeToolbar` can
        // pass on. Connecting must stay inside this branch, or each click would act twice after a
        // second call.
        m_toolbar = new ScreenshotToolbar(nullptr);
        connectToolbar(m_toolbar);
    }
    WatermarkManager *watermark = WatermarkManager::instance();
    watermark->loadConfig();
    m_toolbar->setWatermarkChecked(watermark->config().enabled);

    // Reset together with the capture mode below, so a full-screen choice from an earlier showing
    // does not leak into the next recording.
    m_fullScreenScope = false;
    m_toolbar->setRecordingModeAvailable(true);
    m_toolbar->setCaptureMode(ScreenshotToolbar::Screenshot);
    // Placed before it is shown, so it does not appear at its old position first.
    placeToolbar();

    m_toolbar->setOverFullScreenOverlay(true);
    m_toolbar->show();
    m_toolbar->raise();
    // Focus and keyboard go back to the selector after the toolbar window appears, so key presses
    // keep reaching the selection.
    setFocus(Qt::OtherFocusReason);
    grabKeyboard();
}

void RegionSelector::hideToolbar()
{
    if (!m_toolbar)
        return;
    m_toolbar->hideStylePopover();
    m_toolbar->hide();
}

// Moves whichever bar belongs to the current purpose and does nothing while that bar does not
// exist; it never creates one.
void RegionSelector::updateToolbarPosition()
{
    if (m_purpose == 0 && m_toolbar)
        placeToolbar();
    else if (m_purpose != 0 && m_recordingBar)
        placeRecordingBar();
}

// Gives the toolbar away and forgets it: the caller becomes responsible for it, and a later
// `showToolbar` would build a new one. Returns null when none was created.
ScreenshotToolbar *RegionSelector::takeToolbar()
{
    ScreenshotToolbar *toolbar = m_toolbar;
    if (!toolbar)
        return nullptr;
    // Cuts every connection to this selector, including the lambdas, which use it as their context
    // object. Otherwise clicks in the toolbar's next use would still trigger actions here.
    disconnect(toolbar, nullptr, this, nullptr);
    m_toolbar = nullptr;
    m_toolbarHandedOn = true;
    return toolbar;
}

void RegionSelector::editWith(int toolIndex)
{
    emitRegionSelected(toolIndex);
}

// Binds the toolbar's signals to the selector; call it once per toolbar. Most actions end the
// selection through `editWith`, which sends a tool index along: positive values are drawing tools,
// while zero and negative values stand for the actions listed here.
void RegionSelector::connectToolbar(ScreenshotToolbar *toolbar)
{
    connect(toolbar, &ScreenshotToolbar::toolChanged, this, [this](int toolId) {
        // Zero and negative ids are dropped, so a tool being deselected cannot be mistaken for the
        // undo index 0 or one of the action codes.
        if (toolId > 0)
            editWith(toolId);
    });
    connect(toolbar, &ScreenshotToolbar::saveClicked, this, [this] {
        hideToolbar();
        emit saveRequested(globalOf(m_selection));
    });
    connect(toolbar, &ScreenshotToolbar::copyClicked, this, [this] { editWith(-1); });
    connect(toolbar, &ScreenshotToolbar::stickyNoteClicked, this, &RegionSelector::onToolbarStickyNote);
    connect(toolbar, &ScreenshotToolbar::closeClicked, this, &RegionSelector::cancelSelection);
    connect(toolbar, &ScreenshotToolbar::captureModeChanged, this, [this](ScreenshotToolbar::CaptureMode mode) {
        if (mode == ScreenshotToolbar::Recording && m_toolbar)
            m_toolbar->hideStylePopover();
    });
    connect(toolbar, &ScreenshotToolbar::recordingScopeChanged, this,
            [this](ScreenshotToolbar::RecordingScope scope) { m_fullScreenScope = scope == ScreenshotToolbar::FullScreen; });
    connect(toolbar, &ScreenshotToolbar::recordStartClicked, this, &RegionSelector::onToolbarRecordStart);

    // One row for each parameterless signal that only logs and opens the editor; a new action of
    // that kind needs just another row with its own index.
    struct Action
    {
        void (ScreenshotToolbar::*signal)();
        int toolIndex;
        const char *log;
    };
    static const Action actions[] = {
        {&ScreenshotToolbar::ocrClicked, -2, "[ScreenshotToolbar] OCR clicked, entering edit mode"},
        {&ScreenshotToolbar::qrCodeClicked, -11, "[ScreenshotToolbar] QR/Barcode clicked, entering edit mode"},
        {&ScreenshotToolbar::extractTableClicked, -4, "[ScreenshotToolbar] Extract table clicked, entering edit mode"},
        {&ScreenshotToolbar::extractFormulaClicked, -5,
         "[ScreenshotToolbar] Extract formula clicked, entering edit mode"},
        {&ScreenshotToolbar::analyzeContentClicked, -6, "[ScreenshotToolbar] Analyze clicked, entering edit mode"},
        {&ScreenshotToolbar::aiDialogClicked, -10, "[ScreenshotToolbar] AI Dialog clicked, entering edit mode"},
        {&ScreenshotToolbar::undoClicked, 0, "[ScreenshotToolbar] Undo clicked, entering edit mode"},
        {&ScreenshotToolbar::cropBordersClicked, -9,
         "[ScreenshotToolbar] Crop borders clicked, entering edit mode and crop"},
    };
    for (const Action &action : actions) {
        const int index = action.toolIndex;
        const char *log = action.log;
        connect(toolbar, action.signal, this, [this, index, log] {
            qDebug() << log;
            editWith(index);
        });
    }
    // The chosen language is not handed on: the editor asks for it again.
    connect(toolbar, &ScreenshotToolbar::translateClickedWithLanguage, this, [this](const QString &) {
        qDebug() << "[ScreenshotToolbar] Translate clicked, entering edit mode";
        editWith(-3);
    });
    connect(toolbar, &ScreenshotToolbar::watermarkToggled, this, [this](bool enabled) {
        qDebug() << "[ScreenshotToolbar] Watermark toggled:" << enabled << ", entering edit mode";
        editWith(enabled ? -7 : -8);
    });
    connect(toolbar, &ScreenshotToolbar::scrollingCaptureClicked, this, [this] {
        qDebug() << "[ScreenshotToolbar] Scrolling capture clicked";
        // Hidden before the request goes out, so the toolbar is not on screen when a handler
        // starts capturing.
        hideToolbar();
        emit scrollingCaptureRequested(globalOf(m_selection));
    });
    connect(toolbar, &ScreenshotToolbar::manualScrollingCaptureClicked, this, [this] {
        qDebug() << "[ScreenshotToolbar] Manual scrolling capture clicked";
        hideToolbar();
        emit manualScrollingCaptureRequested(globalOf(m_selection));
    });
}

void RegionSelector::onToolbarStickyNote()
{
    // A click can arrive when the selection is unfinished or too small to use, so both are checked
    // before the request.
    if (m_state != StateSelected || !SelectionGeometry::isUsable(m_selection)) {
        qWarning() << "[ScreenshotToolbar] Sticky note ignored: invalid selection" << m_selection << "state:" << m_state;
        return;
    }
    requestStickyNote();
}

// Turns the selection into a recording request. In full-screen scope the selection only chooses
// the screen, by its centre, and the whole screen geometry is recorded, panels included.
void RegionSelector::onToolbarRecordStart()
{
    if (m_selection.isEmpty())
        return;
    QRect region = globalOf(m_selection);
    if (m_fullScreenScope) {
        QScreen *screen = QGuiApplication::screenAt(region.center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen)
            region = screen->geometry();
    }
    hideToolbar();
    // Both grabs are given up before hiding; input must not stay tied to a window the user can no
    // longer see.
    releaseKeyboard();
    releaseMouse();
    hide();
    emit recordingRequested(region, m_fullScreenScope);
    // Deferred to the next event loop turn, so handlers called directly by `recordingRequested`
    // finish first. With `this` as context, the timer does nothing if the selector is destroyed in
    // between.
    QTimer::singleShot(0, this, [this] { emit selectionCancelled(); });
}
