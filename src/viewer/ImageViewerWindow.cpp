// Construction of the image viewer: settings, controls, their connections, the placement of the
// tool bars and the switches between the edit modes.
#include "viewer/ImageViewerWindow.h"

#include "config/JsonConfigManager.h"
#include "annotation/EditableTextBox.h"
#include "annotation/StylePopover.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionComplex>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The %1 takes an icon's bare name, so kIconPath.arg("pen") gives the resource path of pen.svg.
// addToolButton and svgIcon both build their paths from it.
const QString kIconPath = QStringLiteral(":/icons/resources/icons/%1.svg");

// The checked state is what shows the active tool or mode: a checked button takes the blue that
// kBlueButtonStyle uses for its resting state, while buttons that are not checkable never reach
// it.
const QString kLightButtonStyle = QStringLiteral(
    "QPushButton { background: rgba(240, 240, 245, 240); border: 1px solid rgba(200, 200, 200, 150); "
    "border-radius: 6px; padding: 8px; color: #333; }"
    "QPushButton:hover { background: rgba(250, 250, 255, 250); border: 1px solid rgba(220, 220, 220, 180); }"
    "QPushButton:pressed { background: rgba(220, 220, 230, 240); }"
    "QPushButton:checked { background: rgba(64, 158, 255, 250); border: 1px solid rgba(80, 170, 255, 220); "
    "color: white; }");

const QString kBlueButtonStyle = QStringLiteral(
    "QPushButton { background: rgba(64, 158, 255, 250); border: 1px solid rgba(80, 170, 255, 220); "
    "border-radius: 6px; padding: 8px 16px; color: white; font-weight: bold; }"
    "QPushButton:hover { background: rgba(74, 168, 255, 255); }"
    "QPushButton:pressed { background: rgba(54, 148, 235, 250); }");

const QString kComboStyle = QStringLiteral(
    "QComboBox { background: rgba(240, 240, 245, 240); border: 1px solid rgba(200, 200, 200, 150); "
    "border-radius: 6px; padding: 5px 10px; color: #333; min-width: 120px; }"
    "QComboBox:hover { background: rgba(250, 250, 255, 250); border: 1px solid rgba(220, 220, 220, 180); }"
    "QComboBox::drop-down { border: none; }"
    "QComboBox::down-arrow { image: url(:/icons/resources/icons/arrow_down.svg); width: 12px; height: 12px; }"
    "QComboBox QAbstractItemView { background: rgba(240, 240, 245, 250); color: #333; "
    "selection-background-color: rgba(64, 158, 255, 250); selection-color: white; "
    "border: 1px solid rgba(200, 200, 200, 150); }");

const QString kToolbarStyle = QStringLiteral("QWidget { background: rgba(40, 40, 40, 200); border-radius: 8px; }");
const QString kPanelStyle = QStringLiteral("QWidget { background: rgba(40, 40, 40, 230); border-radius: 10px; }");
const QString kPanelTitleStyle = QStringLiteral("QLabel { color: white; font-size: 16px; font-weight: bold; }");
const QString kSectionStyle = QStringLiteral("QLabel { color: #90EE90; font-size: 14px; font-weight: bold; }");
const QString kWhiteLabelStyle = QStringLiteral("QLabel { color: white; }");
const QString kSpinStyle = QStringLiteral(
    "QSpinBox, QDoubleSpinBox { background: rgba(60, 60, 60, 200); color: white; "
    "border: 1px solid rgba(255,255,255,50); padding: 3px; }");

// Spin boxes whose up and down buttons are at least `width` pixels wide; the text field gives
// up the same width.
class WiderSpinButtonsStyle : public QProxyStyle
{
public:
    // The base style is passed by key, so that QProxyStyle creates an instance of its own. Given a
    // style pointer it would take ownership of that object, which may be the one the whole
    // application draws with.
    WiderSpinButtonsStyle(const QString &baseKey, int width)
        : QProxyStyle(baseKey)
        , m_width(width)
    {
    }

    // Widens the buttons to the left and shortens the text field by the same amount, so that the
    // two neither overlap nor leave a gap. With m_width at 26 and a base style whose up button is
    // 16 wide, extra is 10: the left edge of both buttons and the right edge of the field move 10
    // pixels to the left, and the outer edge of the box stays where it was.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget) const override
    {
        // The qualified call asks the base style for its geometry; a plain call would come back
        // into this override without end.
        QRect rect = QProxyStyle::subControlRect(control, option, sub, widget);
        // Other controls that use this style keep the base geometry. Without an option the base
        // has no box to measure, so its answer is returned as it is.
        if (control != CC_SpinBox || !option)
            return rect;
        // The up button is the measure for all three parts, whichever one was asked for, so that
        // the buttons and the field move by the same amount.
        const QRect up = QProxyStyle::subControlRect(control, option, SC_SpinBoxUp, widget);
        const int extra = m_width - up.width();
        // The width is a minimum: buttons that are already 26 pixels or wider are not narrowed.
        if (extra <= 0)
            return rect;
        // setLeft and setRight move one edge and change the width, unlike moveLeft and moveRight,
        // which would shift the whole rectangle.
        if (sub == SC_SpinBoxUp || sub == SC_SpinBoxDown)
            rect.setLeft(rect.left() - extra);
        else if (sub == SC_SpinBoxEditField)
            rect.setRight(rect.right() - extra);
        return rect;
    }

private:
    int m_width;
};

// Gives one spin box its own widened copy of the style it has at the time of the call. Other
// widgets are unaffected, since the new style is set on the box and not on the application.
void widenSpinButtons(QAbstractSpinBox *box)
{
    auto *style = new WiderSpinButtonsStyle(box->style()->name(), 26);
    // setStyle does not take ownership, so the box is made the parent and the style is destroyed
    // along with it.
    style->setParent(box);
    box->setStyle(style);
}

// A separator is a plain frame one pixel high whose background is the visible line. It is not
// added to a layout here; the caller does that.
QFrame *horizontalSeparator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 30);"));
    return line;
}

QFrame *verticalSeparator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setStyleSheet(QStringLiteral("QFrame { color: rgba(255, 255, 255, 50); }"));
    return line;
}

// Renders an SVG resource once into a pixmap of side × side pixels and, on request, flips it left
// to right. This lets one drawing serve both rotation directions in the crop bar.
QIcon svgIcon(const QString &name, int side, bool mirrored = false)
{
    QSvgRenderer renderer(kIconPath.arg(name));
    QPixmap pixmap(side, side);
    // A new pixmap holds undefined pixels, and the drawing does not have to cover them all, so it
    // is cleared to transparent first.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    if (mirrored) {
        // Together the two steps map x to side - x: with side 20, the left edge 0 lands on 20 and
        // the right edge 20 on 0. The scale alone would put the drawing at negative x, outside the
        // pixmap.
        painter.translate(side, 0);
        painter.scale(-1, 1);
    }
    renderer.render(&painter, QRectF(0, 0, side, side));
    return QIcon(pixmap);
}

// Keeps a stored setting within the values the viewer knows. For the opacity list {25, 50, 100}
// with fallback 100, a stored 50 stays 50 while 70 becomes 100, as does text that is not a number,
// since toInt turns that into 0.
int oneOf(int value, std::initializer_list<int> allowed, int fallback)
{
    for (int a : allowed)
        if (value == a)
            return value;
    return fallback;
}

} // namespace

// The list is built at the first call and kept for the life of the program, so callers may hold on
// to the reference. Each suffix stands in lower and in upper case; to a matcher that minds case, a
// mixed spelling such as "a.Jpg" matches neither.
const QStringList &ImageViewerWindow::folderFilters()
{
    static const QStringList filters{
        QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.bmp"),
        QStringLiteral("*.gif"), QStringLiteral("*.webp"), QStringLiteral("*.svg"), QStringLiteral("*.ico"),
        QStringLiteral("*.PNG"), QStringLiteral("*.JPG"), QStringLiteral("*.JPEG"), QStringLiteral("*.BMP"),
        QStringLiteral("*.GIF"), QStringLiteral("*.WEBP"), QStringLiteral("*.SVG"), QStringLiteral("*.ICO")};
    return filters;
}

// The pixmap is stored in the initialiser list because initialise ends by fitting the picture to
// the window and so needs it in place.
ImageViewerWindow::ImageViewerWindow(const QPixmap &pixmap, QWidget *parent)
    : QWidget(parent)
    , m_currentPixmap(pixmap)
{
    initialise(true);
}

// Delegates first, so that the controls exist and the window is on screen before adoptFile looks
// at the file. An empty nativeFilePath is allowed; adoptFile then derives it from filePath.
ImageViewerWindow::ImageViewerWindow(const QPixmap &pixmap, const QString &filePath, QWidget *parent,
                                     const QByteArray &nativeFilePath)
    : ImageViewerWindow(pixmap, parent)
{
    // The caller's pixmap came from the same file, so the first frame needs no new fit.
    adoptFile(filePath, nativeFilePath);
}

// Shows an empty window at once and lets the picture arrive through a future. takeFirstPicture
// puts the picture in place, then completeQuickStart runs `prepare`, builds the controls and
// adopts the file. `unreadable` is called instead when no picture comes. Both callbacks run at
// most once. The window has no parent and deletes itself on close, so the caller must not delete
// it after that.
ImageViewerWindow *ImageViewerWindow::openQuickly(const QFuture<ImageFile::FirstPicture> &first,
                                                  const QFuture<QImage> &whole, const QString &filePath,
                                                  const QByteArray &nativeFilePath, std::function<void()> prepare,
                                                  std::function<void()> unreadable)
{
    auto *window = new ImageViewerWindow(QuickStart{});
    window->m_quickFilePath = filePath;
    window->m_quickNativePath = nativeFilePath;
    window->m_prepareControls = std::move(prepare);
    window->m_unreadable = std::move(unreadable);
    window->m_wholeImage = whole;
    window->m_firstPictureWatcher = new QFutureWatcher<ImageFile::FirstPicture>(window);
    // Connected before setFuture, so that the finished signal cannot be missed when the decoding
    // is already over.
    connect(window->m_firstPictureWatcher, &QFutureWatcher<ImageFile::FirstPicture>::finished, window,
            &ImageViewerWindow::takeFirstPicture);
    window->m_firstPictureWatcher->setFuture(first);
    // The filter sits on the application because input meant for a child widget does not pass
    // through the window's own handlers first. It stays until both the controls and the whole
    // picture are in place; whichever of completeQuickStart and takeWholeImage comes last removes
    // it.
    qApp->installEventFilter(window);
    return window;
}

// m_controlsPending marks a window whose toolbars, timers and popover do not exist yet. Code that
// can run in that state has to check for it, or for a null m_toolbar as placeToolbars does.
ImageViewerWindow::ImageViewerWindow(QuickStart)
    : QWidget(nullptr)
    , m_controlsPending(true)
{
    initialise(false);
}

ImageViewerWindow::~ImageViewerWindow()
{
    // The popover is a top-level window without a parent, so Qt does not delete it along with this
    // one. It is null when a quick start ends before its controls were built.
    if (m_stylePopover) {
        m_stylePopover->hide();
        delete m_stylePopover;
        m_stylePopover = nullptr;
    }
    stopAnimation();
    // Decodes not started yet never run; the decoding threads end with the window once the
    // running ones are done.
    for (QFutureWatcher<QImage> *watcher : std::as_const(m_pendingPreloads))
        dropPreload(watcher);
    m_pendingPreloads.clear();
    dropReducedLevelsJob();
    // Pictures still being decoded are left to their decoder.
    if (m_firstPictureWatcher)
        m_firstPictureWatcher->disconnect(this);
    if (m_wholeImageWatcher)
        m_wholeImageWatcher->disconnect(this);
}

// Loads the tool settings kept under the "screenshot/" keys, with a default for each missing one.
// Values that select one of a few modes go through oneOf, so an unknown number falls back to the
// default. Both start-up paths call this before buildUi.
void ImageViewerWindow::readSettings()
{
    JsonConfigManager *config = JsonConfigManager::instance();
    m_currentColor = QColor(config->value(QStringLiteral("screenshot/lastTextColor"), QStringLiteral("#FF0000")).toString());
    m_generalThickness = config->value(QStringLiteral("screenshot/lastThickness"), 3).toInt();
    // The arrow has a thickness of its own, so the current value starts from the general one,
    // which is kept apart as well.
    m_currentThickness = m_generalThickness;
    m_mosaicMode = oneOf(config->value(QStringLiteral("screenshot/lastMosaicMode"), 0).toInt(), {0, 1}, 0);
    m_numberStyle = oneOf(config->value(QStringLiteral("screenshot/lastNumberStyle"), 0).toInt(), {0, 1}, 0);
    m_arrowThickness = config->value(QStringLiteral("screenshot/lastArrowThickness"), 3).toInt();
    m_arrowStyle = config->value(QStringLiteral("screenshot/lastArrowStyle"), 1).toInt();
    m_currentOpacity = oneOf(config->value(QStringLiteral("screenshot/lastOpacity"), 100).toInt(), {25, 50, 100}, 100);
}

// Common part of both ways to open. With controls, the settings are read and the bars built before
// the window is shown; without them, the window is shown bare and completeQuickStart later does
// the same steps in the same order.
void ImageViewerWindow::initialise(bool withControls)
{
    // Two decodes at a time whatever the number of cores: a key held down over large photos
    // never has more pictures in decoding than it can show.
    m_decodePool = new QThreadPool(this);
    m_decodePool->setMaxThreadCount(2);
    // Starting a running single-shot timer begins its wait anew, so several starts less than a
    // second apart end in one call of returnFreedMemory.
    m_memoryReturnTimer = new QTimer(this);
    m_memoryReturnTimer->setSingleShot(true);
    m_memoryReturnTimer->setInterval(1000);
    connect(m_memoryReturnTimer, &QTimer::timeout, this, &ImageViewerWindow::returnFreedMemory);

    if (withControls)
        readSettings();

    setWindowTitle(tr("图片查看器 - Skarbo"));
    // Qt::Window makes this a window of its own even when a parent is given. It has to come before
    // showMaximized, since changing the flags of a visible window hides it.
    setWindowFlags(Qt::Window);
    // Closing the window destroys it, so it must be created with new, and a pointer kept elsewhere
    // is invalid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    // The window takes the keyboard focus itself. The buttons and combo boxes of the bars are set
    // to NoFocus, so that a click on one does not take the keys away from the picture.
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, Qt::black);
    setPalette(pal);
    // The paint fills the whole window itself: no background pass over the window's memory
    // before it (a full screen's worth, on the way to the first frame).
    setAttribute(Qt::WA_OpaquePaintEvent);

    if (withControls)
        buildUi();

    // A window manager maximises the window; without one it keeps the screen's working area.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showMaximized();
    // In a quick start there is no picture yet at this point; takeFirstPicture fits again once it
    // has one.
    fitToWindow();
}

// Ties the window to a file on disk: records both forms of the path, starts the animation if the
// file has one, then lists the folder around it. The pixmap is not read again for a still image,
// so it must already be in m_currentPixmap.
void ImageViewerWindow::adoptFile(const QString &filePath, const QByteArray &nativeFilePath)
{
    m_originalFilePath = filePath;
    // A name that is not valid UTF-8 does not survive the way through QString and back, so the
    // caller's bytes are preferred, and the encoded text is used when there are none.
    m_originalNativePath = nativeFilePath.isEmpty() ? QFile::encodeName(filePath) : nativeFilePath;
    if (isAnimatedImage(m_originalNativePath))
        loadAnimatedImage(m_originalNativePath);
    scanDirectory();
    // A negative index or an empty list means that there is no position in the folder to show, and
    // the title stays as it is.
    if (m_currentIndex >= 0 && !m_imageList.isEmpty())
        updatePositionTitle();
}

// Moves the first picture from its future into the window and returns whether the window has a
// picture. It runs from the watcher's finished signal or, earlier, from completeQuickStart.
bool ImageViewerWindow::takeFirstPicture()
{
    // Clearing the member makes the work happen once. Later calls answer from m_currentPixmap:
    // true after a success, and false after an unreadable file, which keeps completeQuickStart
    // from building controls for it.
    QFutureWatcher<ImageFile::FirstPicture> *watcher = std::exchange(m_firstPictureWatcher, nullptr);
    if (!watcher)
        return !m_currentPixmap.isNull();
    watcher->disconnect(this);
    // Returns at once when called from the finished signal. When input came first, this blocks
    // until the decoding is done.
    watcher->waitForFinished();
    // Taken out of the future, which the caller may keep: the window alone holds the picture,
    // which goes when the window moves on to another.
    QFuture<ImageFile::FirstPicture> future = watcher->future();
    // A future that ended without a result yields a default FirstPicture, whose null image takes
    // the same way out as an unreadable file. takeResult may not be called without a result, hence
    // the count.
    ImageFile::FirstPicture first = future.resultCount() > 0 ? future.takeResult() : ImageFile::FirstPicture();
    // Deleted later because this function may be running inside a signal of that same watcher.
    watcher->deleteLater();
    if (first.image.isNull()) {
        // The callback is moved out of the member before it is called, so it cannot run a second
        // time.
        if (m_unreadable)
            std::exchange(m_unreadable, nullptr)();
        return false;
    }
    m_currentPixmap = QPixmap::fromImage(std::move(first.image));
    // By readFirst's contract, a 6000×4000 JPEG for a room of 1920×1080 fits at 1620×1080 and
    // arrives at 3000×2000, since a quarter, 1500×1000, no longer covers the fit. m_wholeImageSize
    // then holds 6000×4000 while m_currentPixmap is the smaller copy, until takeWholeImage
    // replaces it.
    if (first.reduced) {
        m_wholeImageSize = first.wholeSize;
        m_wholeImageWatcher = new QFutureWatcher<QImage>(this);
        connect(m_wholeImageWatcher, &QFutureWatcher<QImage>::finished, this, &ImageViewerWindow::takeWholeImage);
        m_wholeImageWatcher->setFuture(m_wholeImage);
    } else if (m_wholeImage.isStarted()) {
        // The whole picture is this one again: taken out of its future once it is there.
        auto *same = new QFutureWatcher<QImage>(this);
        // The watcher is its own receiver and the lambda captures nothing of the window. Taking
        // the result and dropping it frees the second copy of the picture even when the caller
        // still holds the future.
        connect(same, &QFutureWatcher<QImage>::finished, same, [same] {
            QFuture<QImage> whole = same->future();
            if (whole.resultCount() > 0)
                whole.takeResult();
            same->deleteLater();
        });
        same->setFuture(m_wholeImage);
    }
    // Each watcher set above has its own handle on the future, so the window's handle is no longer
    // needed and would only keep shared state alive.
    m_wholeImage = QFuture<QImage>();
    fitToWindow();
    return true;
}

// The rest of a quick start, right after the picture's first paint or at the first input: the
// program's own start-up, then what the window had left for later.
void ImageViewerWindow::completeQuickStart()
{
    // Makes repeated calls harmless: the work is done once, and not at all when the file gave no
    // picture. takeFirstPicture may block here if the decoding is still running.
    if (!m_controlsPending || !takeFirstPicture())
        return;
    // Cleared before the callback and the building of the controls, so that input handled during
    // them cannot start this function a second time.
    m_controlsPending = false;
    if (m_prepareControls)
        std::exchange(m_prepareControls, nullptr)();
    setWindowTitle(tr("图片查看器 - Skarbo"));
    // Read after m_prepareControls, so that the settings are looked up when the program's own
    // start-up has been done, and before buildUi, as in initialise.
    readSettings();
    buildUi();
    // Made after the window is on screen: the bar is shown by hand.
    m_toolbar->show();
    // Needs the controls from buildUi. The quick paths are passed by reference and may be cleared
    // only after the call.
    adoptFile(m_quickFilePath, m_quickNativePath);
    m_quickFilePath.clear();
    m_quickNativePath.clear();
    update();
    // While the whole picture is still being decoded the filter has to stay, so that input can
    // wait for it; takeWholeImage then removes it.
    if (!m_wholeImageWatcher)
        qApp->removeEventFilter(this);
}

// Replaces the reduced copy by the full picture. It runs from the watcher's finished signal, or
// from eventFilter when input comes sooner, in which case it blocks until the decoding is done.
// Without a pending decode it does nothing, so it can be called for each input event.
void ImageViewerWindow::takeWholeImage()
{
    QFutureWatcher<QImage> *watcher = std::exchange(m_wholeImageWatcher, nullptr);
    if (!watcher)
        return;
    watcher->disconnect(this);
    watcher->waitForFinished();
    QFuture<QImage> future = watcher->future();
    QImage whole = future.resultCount() > 0 ? future.takeResult() : QImage();
    watcher->deleteLater();
    if (whole.isNull()) {
        // Until completeQuickStart has run, the path is still in m_quickFilePath and
        // m_originalFilePath is not set.
        qWarning() << "[ImageViewer] The whole image could not be decoded, keeping the reduced one:"
                   << (m_controlsPending ? m_quickFilePath : m_originalFilePath);
        // The reduced copy remains as the picture of the window, so it is fitted once more now
        // that no larger one is awaited.
        fitToWindow();
    } else {
        // The reduced copy is the first of the halved copies that draw the image below 50 %.
        const QPixmap reduced = m_currentPixmap;
        // `reduced` shares the old pixels and keeps them alive past this assignment, so the small
        // copy can be reused without scaling the whole picture down again.
        m_currentPixmap = QPixmap::fromImage(std::move(whole));
        adoptReducedLevel(reduced);
        update();
    }
    // With the controls still pending, the filter has to stay to catch the first input, and the
    // folder has not been scanned yet, so there are no neighbours to preload. completeQuickStart
    // finds no watcher then and removes the filter itself.
    if (!m_controlsPending) {
        qApp->removeEventFilter(this);
        preloadAdjacentImages();
    }
}

bool ImageViewerWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Key presses are preceded by a ShortcutOverride event, so reacting to that one as well has
    // the controls ready before the key is matched against shortcuts.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        // Input waits for the window's controls and for the whole picture.
        if (watched == this || (watched->isWidgetType() && isAncestorOf(static_cast<QWidget *>(watched)))) {
            // The order matters: completeQuickStart may first have to take the reduced picture,
            // which is what creates the watcher that takeWholeImage waits on. Other windows' input
            // does not get here, and the widget check above makes the cast valid.
            completeQuickStart();
            takeWholeImage();
        }
        break;
    default:
        break;
    }
    // The event is not swallowed. After the wait it goes on to its receiver, so the click or key
    // that ended the quick start still has its effect.
    return QWidget::eventFilter(watched, event);
}

// --- Controls -------------------------------------------------------------------------------

QPushButton *ImageViewerWindow::addToolButton(const QString &icon, const QString &tip, bool checkable)
{
    // m_toolbar must already have its layout, since the button is appended to it; the order of the
    // calls is the order on the bar.
    auto *button = new QPushButton(m_toolbar);
    button->setFixedSize(40, 40);
    button->setIcon(QIcon(kIconPath.arg(icon)));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tip);
    button->setCheckable(checkable);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(kLightButtonStyle);
    m_toolbar->layout()->addWidget(button);
    return button;
}

// The order is fixed: connectControls needs every button and field of the four builders before it,
// and placeToolbars needs all the bars. Both initialise and completeQuickStart call this once per
// window.
void ImageViewerWindow::buildUi()
{
    buildMainToolbar();
    buildCropToolbar();
    buildRectifyPanel();
    buildAdjustPanel();
    connectControls();
    buildStylePopover();

    m_toastLabel = new QLabel(this);
    m_toastLabel->setAlignment(Qt::AlignCenter);
    m_toastLabel->setStyleSheet(QStringLiteral("QLabel {  background-color: rgba(0, 0, 0, 180);  color: white;  "
                                               "border-radius: 4px;  padding: 4px 8px;  font-size: 12px;  "
                                               "font-weight: bold;}"));
    m_toastLabel->hide();
    // No interval is set, so the time a message stays up comes from the code that starts the
    // timer. A new start during a message begins the wait again.
    m_toastTimer = new QTimer(this);
    m_toastTimer->setSingleShot(true);
    connect(m_toastTimer, &QTimer::timeout, m_toastLabel, &QLabel::hide);

    // openTextBox runs 200 ms after the last start of this timer; stopping it within that time
    // means that no text box opens.
    m_textCreateTimer = new QTimer(this);
    m_textCreateTimer->setSingleShot(true);
    m_textCreateTimer->setInterval(200);
    connect(m_textCreateTimer, &QTimer::timeout, this, &ImageViewerWindow::openTextBox);

    placeToolbars();
}

void ImageViewerWindow::buildMainToolbar()
{
    m_toolbar = new QWidget(this);
    m_toolbar->setStyleSheet(kToolbarStyle);
    // Creating the layout with the bar as its parent installs it there, which addToolButton relies
    // on from its first call.
    auto *layout = new QHBoxLayout(m_toolbar);
    layout->setContentsMargins(10, 5, 10, 5);
    layout->setSpacing(5);

    m_cropButton = addToolButton(QStringLiteral("crop"), tr("裁剪"), true);
    m_rotateButton = addToolButton(QStringLiteral("rotating_image"), tr("旋转图片"), false);
    m_rectifyButton = addToolButton(QStringLiteral("rectification"), tr("透视矫正"), true);
    m_adjustButton = addToolButton(QStringLiteral("resize_image"), tr("调整图片尺寸和质量"), true);
    layout->addSpacing(10);

    // The exclusive group holds the eight drawing tools. Crop, rectify and adjust are checkable
    // too but stand outside it, so the group does not uncheck them when a drawing tool is chosen.
    m_toolButtonGroup = new QButtonGroup(this);
    m_toolButtonGroup->setExclusive(true);
    m_penButton = addToolButton(QStringLiteral("pen"), tr("画笔"), true);
    m_lineButton = addToolButton(QStringLiteral("line"), tr("直线"), true);
    m_arrowButton = addToolButton(QStringLiteral("arrow"), tr("箭头"), true);
    m_circleButton = addToolButton(QStringLiteral("circle"), tr("圆形"), true);
    m_rectButton = addToolButton(QStringLiteral("rect"), tr("矩形"), true);
    m_mosaicButton = addToolButton(QStringLiteral("mosaic"), tr("马赛克"), true);
    m_textButton = addToolButton(QStringLiteral("text"), tr("输入文字"), true);
    m_numberButton = addToolButton(QStringLiteral("serial_number"), tr("序号标注 [下一个: 1] (再次点击重置)"), true);
    const QList<QPushButton *> tools{m_penButton,    m_lineButton,   m_arrowButton, m_circleButton,
                                     m_rectButton,   m_mosaicButton, m_textButton,  m_numberButton};
    for (int i = 0; i < tools.size(); ++i)
        m_toolButtonGroup->addButton(tools[i], i + 1);
    layout->addSpacing(10);

    m_undoButton = addToolButton(QStringLiteral("undo"), tr("撤销 (Ctrl+Z)"), false);
    m_ocrButton = addToolButton(QStringLiteral("ocr"), tr("OCR识别"), false);
    m_printButton = addToolButton(QStringLiteral("print"), tr("打印 (Ctrl+P)"), false);
    m_saveButton = addToolButton(QStringLiteral("save"), tr("保存 (Ctrl+S)"), false);
}

// Builds the bar for the crop mode, hidden until that mode shows it. The choices carry their
// meaning as item data, so the texts can be translated without touching the handlers.
void ImageViewerWindow::buildCropToolbar()
{
    m_cropToolbar = new QWidget(this);
    m_cropToolbar->setStyleSheet(kToolbarStyle);
    m_cropToolbar->hide();
    auto *layout = new QHBoxLayout(m_cropToolbar);
    layout->setContentsMargins(10, 5, 10, 5);
    layout->setSpacing(5);

    m_cropShapeButton = new QPushButton(tr("矩形"), m_cropToolbar);
    m_cropShapeButton->setFixedHeight(40);
    m_cropShapeButton->setMinimumWidth(70);
    m_cropShapeButton->setStyleSheet(kLightButtonStyle);
    m_cropShapeButton->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_cropShapeButton);
    layout->addWidget(verticalSeparator(m_cropToolbar));

    m_aspectRatioCombo = new QComboBox(m_cropToolbar);
    m_aspectRatioCombo->setFixedHeight(40);
    m_aspectRatioCombo->setMinimumWidth(150);
    m_aspectRatioCombo->setStyleSheet(kComboStyle);
    m_aspectRatioCombo->setFocusPolicy(Qt::NoFocus);
    // The data is width divided by height: 2.5 / 3.5 gives 0.714…, 3.5 / 5.3 gives 0.660…. Zero
    // stands for a free ratio, and -1 marks a heading, which is an ordinary item of the list and
    // therefore has to be told apart by its value.
    m_aspectRatioCombo->addItem(tr("不限比例"), 0.0);
    m_aspectRatioCombo->addItem(tr("1:1 (正方形/头像)"), 1.0);
    m_aspectRatioCombo->addItem(tr("── 证件照 ──"), -1.0);
    m_aspectRatioCombo->addItem(tr("1寸照 (2.5×3.5cm)"), 0.7142857142857143);
    m_aspectRatioCombo->addItem(tr("2寸照 (3.5×5.3cm)"), 0.6603773584905661);
    m_aspectRatioCombo->addItem(tr("小1寸 (2.2×3.2cm)"), 0.6875);
    m_aspectRatioCombo->addItem(tr("身份证照 (2.6×3.2cm)"), 0.8125);
    m_aspectRatioCombo->addItem(tr("护照照 (3.3×4.8cm)"), 0.6875);
    layout->addWidget(m_aspectRatioCombo);
    layout->addWidget(verticalSeparator(m_cropToolbar));

    m_fixedSizeCombo = new QComboBox(m_cropToolbar);
    m_fixedSizeCombo->setFixedHeight(40);
    m_fixedSizeCombo->setMinimumWidth(180);
    m_fixedSizeCombo->setStyleSheet(kComboStyle);
    m_fixedSizeCombo->setFocusPolicy(Qt::NoFocus);
    // The data is a size in pixels, with 0×0 for no fixed size and -1×-1 for the heading. The
    // first photo size corresponds to 2.5×3.5 cm at 300 pixels per inch: 2.5 / 2.54 × 300 is about
    // 295, and 3.5 / 2.54 × 300 about 413.
    m_fixedSizeCombo->addItem(tr("不限尺寸"), QSize(0, 0));
    m_fixedSizeCombo->addItem(tr("── 证件照 ──"), QSize(-1, -1));
    m_fixedSizeCombo->addItem(tr("1寸照 (295×413)"), QSize(295, 413));
    m_fixedSizeCombo->addItem(tr("2寸照 (413×626)"), QSize(413, 626));
    m_fixedSizeCombo->addItem(tr("小1寸 (260×378)"), QSize(260, 378));
    m_fixedSizeCombo->addItem(tr("身份证照 (358×441)"), QSize(358, 441));
    m_fixedSizeCombo->addItem(tr("护照照 (390×567)"), QSize(390, 567));
    layout->addWidget(m_fixedSizeCombo);
    layout->addWidget(verticalSeparator(m_cropToolbar));

    // Both buttons use the same drawing, mirrored for the clockwise one. The lambda only makes the
    // button; its place in the bar is given below.
    auto rotateButton = [this](bool mirrored, const QString &tip) {
        auto *button = new QPushButton(m_cropToolbar);
        button->setFixedSize(40, 40);
        button->setIcon(svgIcon(QStringLiteral("rotating_image"), 20, mirrored));
        button->setIconSize(QSize(20, 20));
        button->setToolTip(tip);
        button->setStyleSheet(kLightButtonStyle);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    m_rotateLeftButton = rotateButton(false, tr("逆时针旋转90°"));
    m_rotateRightButton = rotateButton(true, tr("顺时针旋转90°"));
    layout->addWidget(m_rotateLeftButton);
    layout->addWidget(m_rotateRightButton);
    layout->addWidget(verticalSeparator(m_cropToolbar));

    m_applyCropButton = new QPushButton(tr("应用裁剪"), m_cropToolbar);
    m_applyCropButton->setFixedHeight(40);
    m_applyCropButton->setMinimumWidth(90);
    m_applyCropButton->setStyleSheet(kBlueButtonStyle);
    m_applyCropButton->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_applyCropButton);
    layout->addSpacing(5);
    m_cancelCropButton = new QPushButton(tr("取消"), m_cropToolbar);
    m_cancelCropButton->setFixedHeight(40);
    m_cancelCropButton->setMinimumWidth(60);
    m_cancelCropButton->setStyleSheet(kLightButtonStyle);
    m_cancelCropButton->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_cancelCropButton);
}

namespace {

// Common frame of the two side panels: title, separator and a vertical layout that is handed back
// through `layout` for the caller to fill. The panel starts hidden, and its width is fixed, which
// placeToolbars has to match.
QWidget *makePanel(QWidget *parent, int width, int spacing, const QString &title, QVBoxLayout *&layout)
{
    auto *panel = new QWidget(parent);
    panel->setStyleSheet(kPanelStyle);
    panel->setFixedWidth(width);
    panel->hide();
    layout = new QVBoxLayout(panel);
    layout->setContentsMargins(15, 20, 15, 20);
    layout->setSpacing(spacing);
    auto *titleLabel = new QLabel(title, panel);
    titleLabel->setStyleSheet(kPanelTitleStyle);
    titleLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(titleLabel);
    layout->addWidget(horizontalSeparator(panel));
    return panel;
}

// The button belongs to the panel but is not in its layout yet; the caller adds it where it should
// stand.
QPushButton *panelButton(QWidget *panel, const QString &text)
{
    auto *button = new QPushButton(text, panel);
    button->setFixedHeight(40);
    button->setStyleSheet(kLightButtonStyle);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The row has no parent until the caller hands it to addLayout, which takes it over. The label's
// fixed width of 60 lines up the fields of successive rows.
QHBoxLayout *labelledRow(QWidget *panel, const QString &label, QWidget *field)
{
    auto *row = new QHBoxLayout;
    auto *text = new QLabel(label, panel);
    text->setStyleSheet(kWhiteLabelStyle);
    text->setFixedWidth(60);
    row->addWidget(text);
    row->addWidget(field);
    return row;
}

} // namespace

void ImageViewerWindow::buildRectifyPanel()
{
    QVBoxLayout *layout = nullptr;
    m_rectifyToolbar = makePanel(this, 200, 15, tr("图片矫正"), layout);

    m_rectifyHintLabel = new QLabel(tr("请点击图片的四个角点\n\n可以任意顺序点击\n系统会自动识别位置"), m_rectifyToolbar);
    m_rectifyHintLabel->setStyleSheet(
        QStringLiteral("QLabel { color: #90EE90; font-size: 13px; line-height: 1.6; padding: 10px; }"));
    m_rectifyHintLabel->setWordWrap(true);
    m_rectifyHintLabel->setAlignment(Qt::AlignLeft);
    layout->addWidget(m_rectifyHintLabel);

    m_rectifyProgressLabel = new QLabel(tr("进度: 0/4"), m_rectifyToolbar);
    m_rectifyProgressLabel->setStyleSheet(QStringLiteral("QLabel { color: white; font-size: 12px; padding: 5px; }"));
    m_rectifyProgressLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_rectifyProgressLabel);
    // The panel is as tall as the window allows, so the stretch takes the spare height and keeps
    // the buttons at the lower end.
    layout->addStretch();
    layout->addWidget(horizontalSeparator(m_rectifyToolbar));

    m_resetRectifyButton = panelButton(m_rectifyToolbar, tr("重置"));
    m_applyRectifyButton = panelButton(m_rectifyToolbar, tr("应用矫正"));
    // Starts disabled, matching the progress label's 0/4: with no corners chosen there is nothing
    // to apply.
    m_applyRectifyButton->setEnabled(false);
    m_cancelRectifyButton = panelButton(m_rectifyToolbar, tr("取消"));
    layout->addWidget(m_resetRectifyButton);
    layout->addWidget(m_applyRectifyButton);
    layout->addWidget(m_cancelRectifyButton);
}

void ImageViewerWindow::buildAdjustPanel()
{
    QVBoxLayout *layout = nullptr;
    m_adjustToolbar = makePanel(this, 280, 12, tr("调整图片"), layout);

    auto *sizeSection = new QLabel(tr("尺寸调整"), m_adjustToolbar);
    sizeSection->setStyleSheet(kSectionStyle);
    layout->addWidget(sizeSection);

    m_keepAspectCheckBox = new QCheckBox(tr("保持宽高比"), m_adjustToolbar);
    m_keepAspectCheckBox->setChecked(true);
    m_keepAspectCheckBox->setStyleSheet(QStringLiteral("QCheckBox { color: white; }"));
    layout->addWidget(m_keepAspectCheckBox);

    m_widthSpinBox = new QSpinBox(m_adjustToolbar);
    // The range also holds for values set from code: setValue(12000) leaves 10000 in the box, and
    // 0 becomes 1.
    m_widthSpinBox->setRange(1, 10000);
    m_widthSpinBox->setSuffix(QStringLiteral(" px"));
    layout->addLayout(labelledRow(m_adjustToolbar, tr("宽度:"), m_widthSpinBox));

    m_heightSpinBox = new QSpinBox(m_adjustToolbar);
    m_heightSpinBox->setRange(1, 10000);
    m_heightSpinBox->setSuffix(QStringLiteral(" px"));
    layout->addLayout(labelledRow(m_adjustToolbar, tr("高度:"), m_heightSpinBox));

    m_scaleSpinBox = new QDoubleSpinBox(m_adjustToolbar);
    // The box shows two decimals by default, so 0.01 is the smallest factor it can express; it
    // also keeps the factor from reaching zero.
    m_scaleSpinBox->setRange(0.01, 10.0);
    m_scaleSpinBox->setValue(1.0);
    m_scaleSpinBox->setSingleStep(0.1);
    m_scaleSpinBox->setSuffix(QStringLiteral(" ×"));
    layout->addLayout(labelledRow(m_adjustToolbar, tr("缩放:"), m_scaleSpinBox));

    // A braced list in a range loop needs one element type, hence the casts to the common base of
    // the two kinds of spin box.
    for (QAbstractSpinBox *box : {static_cast<QAbstractSpinBox *>(m_widthSpinBox),
                                  static_cast<QAbstractSpinBox *>(m_heightSpinBox),
                                  static_cast<QAbstractSpinBox *>(m_scaleSpinBox)}) {
        widenSpinButtons(box);
        box->setStyleSheet(kSpinStyle);
    }

    layout->addWidget(horizontalSeparator(m_adjustToolbar));
    auto *qualitySection = new QLabel(tr("质量压缩"), m_adjustToolbar);
    qualitySection->setStyleSheet(kSectionStyle);
    layout->addWidget(qualitySection);

    m_qualitySlider = new QSlider(Qt::Horizontal, m_adjustToolbar);
    m_qualitySlider->setRange(1, 100);
    // The signal that updates the percentage is connected later, in connectControls, so this start
    // value and the "85%" of the label below have to be changed together.
    m_qualitySlider->setValue(85);
    m_qualitySlider->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal { background: rgba(60,60,60,200); height: 6px; border-radius: 3px; } "
        "QSlider::handle:horizontal { background: #409EFF; width: 14px; height: 14px; margin: -4px 0; "
        "border-radius: 7px; }"));
    m_qualityLabel = new QLabel(QStringLiteral("85%"), m_adjustToolbar);
    m_qualityLabel->setStyleSheet(kWhiteLabelStyle);
    // A fixed width keeps the slider from changing its length as the text goes from "5%" to
    // "100%".
    m_qualityLabel->setFixedWidth(45);
    m_qualityLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QHBoxLayout *qualityRow = labelledRow(m_adjustToolbar, QStringLiteral("JPEG:"), m_qualitySlider);
    qualityRow->addWidget(m_qualityLabel);
    layout->addLayout(qualityRow);

    auto *qualityHint = new QLabel(tr("质量越低，文件越小"), m_adjustToolbar);
    qualityHint->setStyleSheet(QStringLiteral("color: #888; font-size: 10px;"));
    qualityHint->setWordWrap(true);
    layout->addWidget(qualityHint);

    m_adjustInfoLabel = new QLabel(m_adjustToolbar);
    m_adjustInfoLabel->setStyleSheet(QStringLiteral("QLabel { color: white; font-size: 11px; padding: 8px; "
                                                    "background: rgba(60,60,60,150); border-radius: 4px; }"));
    m_adjustInfoLabel->setWordWrap(true);
    m_adjustInfoLabel->setAlignment(Qt::AlignLeft);
    layout->addWidget(m_adjustInfoLabel);
    layout->addStretch();
    layout->addWidget(horizontalSeparator(m_adjustToolbar));

    m_compressSaveButton = new QPushButton(tr("💾 压缩保存"), m_adjustToolbar);
    m_compressSaveButton->setFixedHeight(44);
    m_compressSaveButton->setFocusPolicy(Qt::NoFocus);
    m_compressSaveButton->setToolTip(tr("使用当前设置的尺寸和质量压缩图片并保存为JPEG格式"));
    m_compressSaveButton->setStyleSheet(QStringLiteral(
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4CAF50, stop:1 #388E3C); "
        "border: 1px solid #2E7D32; border-radius: 6px; padding: 8px; color: white; font-weight: bold; "
        "font-size: 13px; }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #66BB6A, stop:1 #43A047); }"
        "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #388E3C, "
        "stop:1 #2E7D32); }"));
    layout->addWidget(m_compressSaveButton);

    m_applyAdjustButton = panelButton(m_adjustToolbar, tr("应用"));
    m_applyAdjustButton->setToolTip(tr("应用当前尺寸设置到图片（不保存到硬盘）"));
    layout->addWidget(m_applyAdjustButton);
    m_cancelAdjustButton = panelButton(m_adjustToolbar, tr("取消"));
    layout->addWidget(m_cancelAdjustButton);
}

// Runs after the builders, since each sender must exist. The late connection also has a use:
// filling the combo boxes and setting the start values has already emitted change signals, and
// none of them reached the handlers.
void ImageViewerWindow::connectControls()
{
    connect(m_cropButton, &QPushButton::clicked, this, &ImageViewerWindow::onCropClicked);
    connect(m_rotateButton, &QPushButton::clicked, this, &ImageViewerWindow::onRotateClicked);
    connect(m_rectifyButton, &QPushButton::clicked, this, &ImageViewerWindow::onRectifyClicked);
    connect(m_adjustButton, &QPushButton::clicked, this, &ImageViewerWindow::onAdjustClicked);
    // The number button's own click comes before the group's, so a repeat click on the active
    // number tool resets the counter while the first click only chooses the tool.
    connect(m_numberButton, &QPushButton::clicked, this, &ImageViewerWindow::onNumberToolClicked);
    connect(m_toolButtonGroup, &QButtonGroup::idClicked, this, &ImageViewerWindow::onAnnotateToolClicked);
    connect(m_undoButton, &QPushButton::clicked, this, &ImageViewerWindow::onUndoClicked);
    connect(m_ocrButton, &QPushButton::clicked, this, &ImageViewerWindow::onOcrClicked);
    connect(m_printButton, &QPushButton::clicked, this, &ImageViewerWindow::onPrintClicked);
    connect(m_saveButton, &QPushButton::clicked, this, &ImageViewerWindow::onSaveClicked);

    connect(m_cropShapeButton, &QPushButton::clicked, this, &ImageViewerWindow::onToggleCropShape);
    connect(m_aspectRatioCombo, &QComboBox::currentIndexChanged, this, &ImageViewerWindow::onAspectRatioChanged);
    connect(m_fixedSizeCombo, &QComboBox::currentIndexChanged, this, &ImageViewerWindow::onFixedSizeChanged);
    connect(m_rotateLeftButton, &QPushButton::clicked, this, &ImageViewerWindow::onRotateLeft);
    connect(m_rotateRightButton, &QPushButton::clicked, this, &ImageViewerWindow::onRotateRight);
    connect(m_applyCropButton, &QPushButton::clicked, this, &ImageViewerWindow::onApplyCrop);
    connect(m_cancelCropButton, &QPushButton::clicked, this, &ImageViewerWindow::onCancelCrop);

    connect(m_resetRectifyButton, &QPushButton::clicked, this, &ImageViewerWindow::onResetRectify);
    connect(m_applyRectifyButton, &QPushButton::clicked, this, &ImageViewerWindow::onApplyRectify);
    connect(m_cancelRectifyButton, &QPushButton::clicked, this, &ImageViewerWindow::onCancelRectify);

    connect(m_compressSaveButton, &QPushButton::clicked, this, &ImageViewerWindow::onCompressSave);
    connect(m_applyAdjustButton, &QPushButton::clicked, this, &ImageViewerWindow::onApplyAdjust);
    connect(m_cancelAdjustButton, &QPushButton::clicked, this, &ImageViewerWindow::onCancelAdjust);
    // The label is a plain text and does not follow the slider by itself, so each change writes
    // it, 85 giving "85%", and then refreshes the size preview, which depends on the quality as
    // well.
    connect(m_qualitySlider, &QSlider::valueChanged, this, [this](int value) {
        m_qualityLabel->setText(QStringLiteral("%1%").arg(value));
        updateAdjustPreview();
    });
    connect(m_keepAspectCheckBox, &QCheckBox::toggled, this, &ImageViewerWindow::onKeepAspectToggled);
    connect(m_scaleSpinBox, &QDoubleSpinBox::valueChanged, this, &ImageViewerWindow::onScaleFactorChanged);
}

void ImageViewerWindow::buildStylePopover()
{
    // Created without a parent, as a window of its own that may extend beyond the viewer. The
    // destructor deletes it by hand for that reason.
    m_stylePopover = new StylePopover(nullptr);
    m_stylePopover->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Showing the popover must not take the activation, and with it the keyboard, away from the
    // picture.
    m_stylePopover->setAttribute(Qt::WA_ShowWithoutActivating);
    m_stylePopover->hide();
    connect(m_stylePopover, &StylePopover::colorSelected, this, &ImageViewerWindow::onColorSelected);
    connect(m_stylePopover, &StylePopover::thicknessSelected, this, &ImageViewerWindow::onThicknessSelected);
    connect(m_stylePopover, &StylePopover::arrowStyleSelected, this, &ImageViewerWindow::onArrowStyleSelected);
    connect(m_stylePopover, &StylePopover::mosaicModeSelected, this, &ImageViewerWindow::onMosaicModeSelected);
    connect(m_stylePopover, &StylePopover::numberStyleSelected, this, &ImageViewerWindow::onNumberStyleSelected);
    connect(m_stylePopover, &StylePopover::opacitySelected, this, &ImageViewerWindow::onOpacitySelected);
}

// Places the bars by hand, since the window has no layout: the main bar centred 20 pixels above
// the lower edge, the crop bar centred 20 below the upper one, the panels along the right side.
// Hidden bars are placed too, so they are right whenever they are shown.
void ImageViewerWindow::placeToolbars()
{
    // Resize events arrive in a quick start before buildUi has made the bars.
    if (!m_toolbar)
        return;
    const int w = width();
    const int h = height();
    const QSize bar = m_toolbar->sizeHint();
    // In a window of 1920×1080 a bar of 700×50 gets x = (1920 - 700) / 2 = 610 and y = 1080 - 50 -
    // 20 = 1010.
    m_toolbar->setGeometry((w - bar.width()) / 2, h - bar.height() - 20, bar.width(), bar.height());
    const QSize crop = m_cropToolbar->sizeHint();
    m_cropToolbar->setGeometry((w - crop.width()) / 2, 20, crop.width(), crop.height());
    // The widths 200 and 280 repeat those given to makePanel. A fixed width wins over setGeometry,
    // so a panel widened there to 240 but still placed for 200 would begin at w - 220 and run 20
    // pixels past the right edge.
    m_rectifyToolbar->setGeometry(w - 200 - 20, 20, 200, h - 40);
    m_adjustToolbar->setGeometry(w - 280 - 20, 20, 280, h - 40);
}

void ImageViewerWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeToolbars();
    // Outside fit mode the scale in use is kept when the window changes size.
    if (m_fitToWindow)
        fitToWindow();
}

// --- Edit modes -----------------------------------------------------------------------------

void ImageViewerWindow::uncheckToolButtons()
{
    // The group is exclusive; lift that for a moment so that no tool button stays checked.
    m_toolButtonGroup->setExclusive(false);
    // With the group still exclusive, Qt would refuse to uncheck the checked button.
    if (QAbstractButton *checked = m_toolButtonGroup->checkedButton())
        checked->setChecked(false);
    m_numberButton->setChecked(false);
    // Must be restored, or clicking a second tool would leave the first one checked beside it.
    m_toolButtonGroup->setExclusive(true);
}

// Returns from drawing to plain viewing. Tool and mode are reset before the cursor and the
// repaint, so that both are worked out from the new state. The controls must exist, because the
// buttons and the popover are used without a check.
void ImageViewerWindow::leaveAnnotation()
{
    m_currentTool = int(ToolType::None);
    m_editMode = None;
    uncheckToolButtons();
    m_stylePopover->hide();
    updateCursor();
    update();
}

// Changes visibility alone: the edit mode and the checked buttons stay as they are, so a caller
// that ends a mode has to reset those itself. Like leaveAnnotation, it needs buildUi to have run.
void ImageViewerWindow::showMainToolbarOnly()
{
    m_cropToolbar->hide();
    m_rectifyToolbar->hide();
    m_adjustToolbar->hide();
    m_toolbar->show();
}
