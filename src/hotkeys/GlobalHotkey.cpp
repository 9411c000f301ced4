/*
 * Turns key combinations into system-wide hotkeys and delivers their presses as signals. A
 * GlobalHotkey translates its sequence to a native code and asks the shared filter's grabber for
 * it under its own id; the grabber reports presses by that id, and the filter looks the hotkey up
 * and triggers it. Presses can also arrive as ordinary key events during a grab by this
 * application, or late, after another program's hold ends. Two polling timers cover what has no
 * notification here: a held keyboard and a key that is taken elsewhere. The mutex guards only the
 * id table and is let go before signals are emitted.
 */
#include "hotkeys/GlobalHotkey.h"

#include "platform/GlobalKeyGrabber.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QMutexLocker>
#include <QPointer>
#include <QWidget>

namespace {

// Ids are never reused, also after a hotkey is destroyed.
int s_nextId = 1;

constexpr int kDebounceMs = 200;
// A press kept by another program's hold on the keyboard: how often, and how long, to wait
// for it to be let go.
constexpr int kHeldPollMs = 50;
constexpr qint64 kHeldWaitMs = 10000;
// How often a key that another program holds is tried again.
constexpr int kWaitPollMs = 500;

bool virtualKeyFor(int key, quint32 &virtualKey)
{
    // Qt's codes for letters and digits equal the native ones, so they pass through unchanged.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        virtualKey = quint32(key); // 0x41 .. 0x5A
        return true;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        virtualKey = quint32(key); // 0x30 .. 0x39
        return true;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        // The function keys are consecutive in both sets: F5 gives 0x70 + 4 = 0x74.
        virtualKey = 0x70 + quint32(key - Qt::Key_F1);
        return true;
    }
    switch (key) {
    case Qt::Key_Escape: virtualKey = 0x1B; return true;
    case Qt::Key_Space: virtualKey = 0x20; return true;
    case Qt::Key_QuoteLeft: virtualKey = 0xC0; return true;
    case Qt::Key_Tab: virtualKey = 0x09; return true;
    case Qt::Key_Backspace: virtualKey = 0x08; return true;
    // Both Enter keys share one native code, so a hotkey cannot tell them apart.
    case Qt::Key_Return:
    case Qt::Key_Enter: virtualKey = 0x0D; return true;
    case Qt::Key_Insert: virtualKey = 0x2D; return true;
    case Qt::Key_Delete: virtualKey = 0x2E; return true;
    case Qt::Key_Home: virtualKey = 0x24; return true;
    case Qt::Key_End: virtualKey = 0x23; return true;
    case Qt::Key_PageUp: virtualKey = 0x21; return true;
    case Qt::Key_PageDown: virtualKey = 0x22; return true;
    default: return false;
    }
}

// Hands key presses to the filter while a widget of this application grabs the keyboard.
class GrabbedKeyWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Consuming the event keeps the grabbing widget from also acting on a key that is a
        // hotkey. Without a grab the event goes on untouched, as the press then comes through the
        // key grabber.
        if (event->type() == QEvent::KeyPress && QWidget::keyboardGrabber() &&
            GlobalHotkeyFilter::instance()->dispatchGrabbedKey(static_cast<QKeyEvent *>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

// A key field, or a widget inside one (its line edit takes the focus).
bool isKeyField(const QWidget *widget)
{
    // Walks up to the enclosing window and no further. A null widget, meaning that nothing here
    // has the focus, gives false, so the hotkeys take their keys back.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QKeySequenceEdit *>(w))
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

} // namespace

GlobalHotkey::GlobalHotkey(QWidget *parent)
    : QWidget(parent)
{
    // Never shown: a hidden tool window that only carries the hotkey.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    hide();
    m_id = s_nextId++;
    GlobalHotkeyFilter::instance()->add(this);
    // Started here so that elapsed() has a valid start; a press within the first 200 ms of the
    // hotkey's life is therefore ignored too.
    m_pressTimer.start();
}

GlobalHotkey::~GlobalHotkey()
{
    // The key is let go while the filter still knows the id; only then does the id leave the
    // table.
    unregisterHotkey();
    GlobalHotkeyFilter::instance()->remove(this);
}

bool GlobalHotkey::setShortcut(const QKeySequence &sequence)
{
    quint32 virtualKey = 0;
    quint32 modifiers = 0;
    // Returns before registerHotkey, so an earlier registration stays in force.
    if (!keySequenceToNative(sequence, virtualKey, modifiers))
        return false;
    return registerHotkey(virtualKey, modifiers);
}

bool GlobalHotkey::registerHotkey(quint32 virtualKey, quint32 modifiers)
{
    if (m_registered)
        qDebug() << "[GlobalHotkey] Already registered, unregistering first";
    // The new key is grabbed under the same id, so the old one must go first. It also ends any
    // wait, and if the new grab fails the old key is not restored.
    unregisterHotkey();
    GlobalHotkeyFilter *filter = GlobalHotkeyFilter::instance();
    int errorCode = 0;
    // Grabbed even while a key field listens, because only a real grab tells whether the
    // combination is free.
    const auto result = filter->grabber()->grabKey(m_id, virtualKey, modifiers, &errorCode);
    if (result == GlobalKeyGrabber::GrabResult::Grabbed) {
        // The combination is kept for later: setKeysReleased grabs it again from these members,
        // and dispatchGrabbedKey compares key events with them.
        m_registered = true;
        m_virtualKey = virtualKey;
        m_modifiers = modifiers;
        // Registered now, and known to be free; the key itself is taken once no key field
        // listens any more.
        if (filter->keysReleased())
            filter->grabber()->ungrabKey(m_id);
        return true;
    }
    if (result == GlobalKeyGrabber::GrabResult::Conflict) {
        qWarning() << "[GlobalHotkey] ⚠️ Hotkey already registered by another application!"
                   << "ID:" << m_id << "Key:" << virtualKey << "Modifiers:" << modifiers;
        // Another program may let go of it (a key daemon reloading, a tool that ends): taken
        // then. A key another hotkey of ours holds is a setting to change, not to wait for.
        if (!filter->heldByOwnHotkey(this, virtualKey, modifiers)) {
            m_waiting = true;
            m_virtualKey = virtualKey;
            m_modifiers = modifiers;
            filter->waitForKey(this);
        }
    } else {
        qWarning() << "[GlobalHotkey] Failed to register hotkey - ID:" << m_id << "Key:" << virtualKey
                   << "Modifiers:" << modifiers << "Error:" << errorCode;
    }
    return false;
}

void GlobalHotkey::unregisterHotkey()
{
    // Cleared before the early return, since a waiting hotkey is not registered. The wait timer is
    // left running and stops itself when it finds nobody waiting.
    m_waiting = false;
    if (!m_registered)
        return;
    GlobalHotkeyFilter::instance()->grabber()->ungrabKey(m_id);
    m_registered = false;
}

bool GlobalHotkey::isSupported(const QKeySequence &sequence)
{
    quint32 virtualKey = 0;
    quint32 modifiers = 0;
    return keySequenceToNative(sequence, virtualKey, modifiers);
}

bool GlobalHotkey::keySequenceToNative(const QKeySequence &sequence, quint32 &virtualKey, quint32 &modifiers)
{
    virtualKey = 0;
    modifiers = 0;
    if (sequence.isEmpty())
        return false;
    // Later chords are dropped: "Ctrl+K, Ctrl+C" registers Ctrl+K.
    const int combined = sequence[0].toCombined();
    const int modifierBits = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    quint32 flags = 0;
    if (combined & Qt::ShiftModifier)
        flags |= GlobalKeyGrabber::ModShift;
    if (combined & Qt::ControlModifier)
        flags |= GlobalKeyGrabber::ModControl;
    if (combined & Qt::AltModifier)
        flags |= GlobalKeyGrabber::ModAlt;
    if (combined & Qt::MetaModifier)
        flags |= GlobalKeyGrabber::ModWin;
    // Any other modifier bit (the keypad bit, for one) stays in the key and makes it unsupported.
    quint32 key = 0;
    // The outputs are written only after this check, so a failure leaves both at 0. Ctrl+Shift+A
    // ends as key 0x41 with flags 2 + 4 = 6.
    if (!virtualKeyFor(combined & ~modifierBits, key))
        return false;
    virtualKey = key;
    modifiers = flags;
    return true;
}

void GlobalHotkey::trigger()
{
    // The timer restarts only for accepted presses. With presses at 0, 150 and 250 ms the second
    // is dropped and the third passes, being 250 ms after the first.
    if (m_pressTimer.elapsed() < kDebounceMs)
        return;
    m_pressTimer.restart();
    emit hotkeyPressed();
}

// ---------------------------------------------------------------------------------------------

GlobalHotkeyFilter *GlobalHotkeyFilter::instance()
{
    static GlobalHotkeyFilter filter;
    return &filter;
}

GlobalHotkeyFilter::GlobalHotkeyFilter() = default;

GlobalHotkeyFilter::~GlobalHotkeyFilter()
{
    clearWinMouseHotkey();
}

void GlobalHotkeyFilter::ensureGrabber()
{
    if (m_grabber)
        return;
    setGrabber(GlobalKeyGrabber::createForPlatform());
}

void GlobalHotkeyFilter::setGrabber(std::unique_ptr<GlobalKeyGrabber> grabber)
{
    // Reset before the swap, otherwise clearWinMouseHotkey would later ask the new grabber to
    // release a button it never grabbed.
    m_armedButton = 0;
    m_target = nullptr;
    m_grabber = std::move(grabber);
    if (!m_grabber)
        return;
    m_grabber->setKeyHandler([this](int id) { dispatch(id); });
    m_grabber->setSuperButtonHandler([this] { onSuperButton(); });
    m_grabber->setHeldKeyHandler([this](int id) { dispatchAfterHold(id); });
}

GlobalKeyGrabber *GlobalHotkeyFilter::grabber()
{
    ensureGrabber();
    return m_grabber.get();
}

void GlobalHotkeyFilter::add(GlobalHotkey *hotkey)
{
    // The grabber is set up with the first hotkey.
    ensureGrabber();
    ensureKeyWatcher();
    QMutexLocker locker(&m_mutex);
    m_hotkeys.insert(hotkey->id(), hotkey);
}

void GlobalHotkeyFilter::remove(GlobalHotkey *hotkey)
{
    // Disarms first, so that onSuperButton cannot reach a destroyed hotkey through m_target.
    if (m_target == hotkey)
        clearWinMouseHotkey();
    QMutexLocker locker(&m_mutex);
    m_hotkeys.remove(hotkey->id());
}

bool GlobalHotkeyFilter::dispatch(int id)
{
    GlobalHotkey *hotkey = nullptr;
    {
        // Locked for the lookup only. trigger() emits a signal whose receiver may create or
        // destroy hotkeys; add and remove lock the same non-recursive mutex and would deadlock.
        QMutexLocker locker(&m_mutex);
        hotkey = m_hotkeys.value(id, nullptr);
    }
    if (!hotkey)
        return false;
    hotkey->trigger();
    return true;
}

void GlobalHotkeyFilter::dispatchAfterHold(int id)
{
    // Our own hold: the key reaches this application as a key event (dispatchGrabbedKey).
    if (QWidget::keyboardGrabber() || QApplication::activePopupWidget())
        return;
    GlobalHotkey *hotkey = nullptr;
    {
        QMutexLocker locker(&m_mutex);
        hotkey = m_hotkeys.value(id, nullptr);
    }
    // One press waits at a time; others that arrive during the wait are dropped, whichever hotkey
    // they belong to.
    if (!hotkey || m_heldId != 0)
        return;
    qInfo() << "[GlobalHotkey] Hotkey pressed while another program holds the keyboard, waiting for it - ID:" << id;
    m_heldId = id;
    m_heldSince.start();
    emit hotkey->pressedWhileKeyboardHeld();
    // The timer belongs to the application object. Once that is gone the QPointer reads null and a
    // new timer is made.
    if (!m_heldPoll) {
        m_heldPoll = new QTimer(QCoreApplication::instance());
        m_heldPoll->setInterval(kHeldPollMs);
        QObject::connect(m_heldPoll, &QTimer::timeout, [this] { pollHeldKeyboard(); });
    }
    m_heldPoll->start();
}

void GlobalHotkeyFilter::pollHeldKeyboard()
{
    const bool held = m_grabber && m_grabber->keyboardHeld();
    // A hold that ends after 120 ms passes the polls at about 50 and 100 ms and is dispatched at
    // about 150 ms.
    if (held && m_heldSince.elapsed() < kHeldWaitMs)
        return;
    m_heldPoll->stop();
    const int id = m_heldId;
    // Cleared before the dispatch, so that a receiver of the press can already start another wait.
    m_heldId = 0;
    if (held) {
        qInfo() << "[GlobalHotkey] The keyboard stayed held, the press is dropped - ID:" << id;
        return;
    }
    // Looks the hotkey up again by id, so one destroyed during the wait is simply not found.
    dispatch(id);
}

void GlobalHotkeyFilter::ensureKeyWatcher()
{
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application object nothing is installed; the next hotkey added tries again.
    if (m_keyWatcher || !app)
        return;
    m_keyWatcher = new GrabbedKeyWatcher(app);
    app->installEventFilter(m_keyWatcher);
    // The watcher dies with the application, and the null pointer lets a later hotkey install a
    // new one.
    QObject::connect(m_keyWatcher, &QObject::destroyed, [this] { m_keyWatcher = nullptr; });
    if (auto *widgets = qobject_cast<QApplication *>(app)) {
        QObject::connect(widgets, &QApplication::focusChanged, m_keyWatcher,
                         [this](QWidget *, QWidget *now) { setKeysReleased(isKeyField(now)); });
    }
}

void GlobalHotkeyFilter::setKeysReleased(bool released)
{
    // Focus moves between two ordinary widgets, or within one key field, end here without touching
    // the grabs.
    if (released == m_keysReleased)
        return;
    m_keysReleased = released;
    QList<GlobalHotkey *> hotkeys;
    {
        QMutexLocker locker(&m_mutex);
        // Works on a copy, so the mutex is not held during the calls to the grabber.
        hotkeys = m_hotkeys.values();
    }
    GlobalKeyGrabber *keys = grabber();
    int taken = 0;
    QList<QPointer<GlobalHotkey>> lost;
    for (GlobalHotkey *hotkey : std::as_const(hotkeys)) {
        if (!hotkey->isRegistered())
            continue;
        if (released) {
            // Only the system grab ends. The registered flag stays set, as it marks which keys to
            // take back later.
            keys->ungrabKey(hotkey->id());
            continue;
        }
        int errorCode = 0;
        if (keys->grabKey(hotkey->id(), hotkey->virtualKey(), hotkey->modifiers(), &errorCode) ==
            GlobalKeyGrabber::GrabResult::Grabbed) {
            ++taken;
        } else {
            // Another program took the key meanwhile: waited for until it lets go.
            qWarning() << "[GlobalHotkey] Hotkey could not be taken back after a key field - ID:" << hotkey->id()
                       << "Key:" << hotkey->virtualKey() << "Modifiers:" << hotkey->modifiers()
                       << "Error:" << errorCode << "- taken as soon as it is free";
            // The key and modifiers stay in place, because tryWaitingKeys grabs from them.
            hotkey->m_registered = false;
            hotkey->m_waiting = true;
            lost << hotkey;
        }
    }
    // One call is enough: the timer it starts serves every waiting hotkey.
    if (!lost.isEmpty())
        waitForKey(lost.first());
    // Told after the loop: a receiver may change the hotkeys.
    for (const QPointer<GlobalHotkey> &hotkey : std::as_const(lost)) {
        // Checked anew for each one, as a receiver of an earlier signal may have destroyed this
        // hotkey or given it another key.
        if (hotkey && hotkey->isWaitingForKey())
            emit hotkey->keyLost();
    }
    if (released)
        qDebug() << "[GlobalHotkey] A key field listens: hotkeys let go of their keys";
    else
        qDebug() << "[GlobalHotkey] Key field left: hotkeys took their keys again:" << taken;
}

void GlobalHotkeyFilter::waitForKey(GlobalHotkey *hotkey)
{
    qInfo() << "[GlobalHotkey] Waiting for a key another program holds - ID:" << hotkey->id()
            << "Key:" << hotkey->virtualKey() << "Modifiers:" << hotkey->modifiers();
    if (!m_waitPoll) {
        m_waitPoll = new QTimer(QCoreApplication::instance());
        m_waitPoll->setInterval(kWaitPollMs);
        QObject::connect(m_waitPoll, &QTimer::timeout, [this] { tryWaitingKeys(); });
    }
    if (!m_waitPoll->isActive())
        m_waitPoll->start();
}

void GlobalHotkeyFilter::tryWaitingKeys()
{
    QList<QPointer<GlobalHotkey>> waiting;
    {
        QMutexLocker locker(&m_mutex);
        for (GlobalHotkey *hotkey : std::as_const(m_hotkeys)) {
            if (hotkey->isWaitingForKey())
                waiting << hotkey;
        }
    }
    // The only place that stops the timer, which covers keys taken, waits given up and hotkeys
    // destroyed alike.
    if (waiting.isEmpty()) {
        m_waitPoll->stop();
        return;
    }
    // While a key field listens nothing is taken; the keys are tried again once it is left.
    if (m_keysReleased || !m_grabber)
        return;
    QList<QPointer<GlobalHotkey>> taken;
    for (const QPointer<GlobalHotkey> &hotkey : std::as_const(waiting)) {
        int errorCode = 0;
        const auto result = m_grabber->grabKey(hotkey->id(), hotkey->virtualKey(), hotkey->modifiers(), &errorCode);
        if (result == GlobalKeyGrabber::GrabResult::Grabbed) {
            hotkey->m_waiting = false;
            hotkey->m_registered = true;
            taken << hotkey;
            qInfo() << "[GlobalHotkey] The key is free again and taken - ID:" << hotkey->id()
                    << "Key:" << hotkey->virtualKey() << "Modifiers:" << hotkey->modifiers();
        } else if (result == GlobalKeyGrabber::GrabResult::Failed
                   || heldByOwnHotkey(hotkey, hotkey->virtualKey(), hotkey->modifiers())) {
            hotkey->m_waiting = false;
            qWarning() << "[GlobalHotkey] No longer waiting for a key - ID:" << hotkey->id()
                       << "Key:" << hotkey->virtualKey() << "Modifiers:" << hotkey->modifiers() << "Error:" << errorCode;
        }
    }
    // Signals follow once all the keys have been tried, so receivers cannot change hotkeys in the
    // middle of the loop.
    for (const QPointer<GlobalHotkey> &hotkey : std::as_const(taken)) {
        if (hotkey && hotkey->isRegistered())
            emit hotkey->keyTakenBack();
    }
}

bool GlobalHotkeyFilter::heldByOwnHotkey(const GlobalHotkey *except, quint32 virtualKey, quint32 modifiers)
{
    QMutexLocker locker(&m_mutex);
    for (const GlobalHotkey *hotkey : std::as_const(m_hotkeys)) {
        // The asking hotkey is left out, so that it never counts as its own rival.
        if (hotkey != except && hotkey->isRegistered() && hotkey->virtualKey() == virtualKey
            && hotkey->modifiers() == modifiers)
            return true;
    }
    return false;
}

bool GlobalHotkeyFilter::dispatchGrabbedKey(const QKeyEvent *event)
{
    // Drops the keypad bit, which keySequenceToNative would refuse: a 5 typed on the keypad
    // matches a hotkey on the plain 5.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    quint32 virtualKey = 0;
    quint32 flags = 0;
    if (!GlobalHotkey::keySequenceToNative(QKeySequence(QKeyCombination(modifiers, Qt::Key(event->key()))),
                                           virtualKey, flags))
        return false;
    // Found under the lock, triggered after it, for the same reason as in dispatch.
    QPointer<GlobalHotkey> hotkey;
    {
        QMutexLocker locker(&m_mutex);
        for (GlobalHotkey *candidate : std::as_const(m_hotkeys)) {
            if (candidate->isRegistered() && candidate->virtualKey() == virtualKey && candidate->modifiers() == flags) {
                hotkey = candidate;
                break;
            }
        }
    }
    if (!hotkey)
        return false;
    // Repeats of a held key are swallowed without a new press, so they neither start the action
    // again nor reach the grabbing widget.
    if (!event->isAutoRepeat())
        hotkey->trigger();
    return true;
}

void GlobalHotkeyFilter::setWinMouseHotkey(int button, GlobalHotkey *target)
{
    // Lets go of the previous button first, as only one can be armed; this happens even when the
    // new grab then fails.
    clearWinMouseHotkey();
    if (!target)
        return;
    int errorCode = 0;
    if (!grabber()->grabSuperButton(button, &errorCode)) {
        qWarning() << "[GlobalHotkey] Failed to install hooks, mouse:" << false << "keyboard:" << true
                   << "error:" << errorCode;
        return;
    }
    // Set only after a successful grab, so a button other than 0 means there is a grab to release.
    m_armedButton = button;
    m_target = target;
}

void GlobalHotkeyFilter::clearWinMouseHotkey()
{
    if (m_grabber && m_armedButton != 0)
        m_grabber->ungrabSuperButton();
    m_armedButton = 0;
    m_target = nullptr;
}

void GlobalHotkeyFilter::onSuperButton()
{
    // Copied because disarming sets m_target to null. Disarming comes before the trigger, so that
    // a receiver can arm the button again at once; the other order would undo that.
    GlobalHotkey *target = m_target;
    if (!target)
        return;
    // One press per arming; the owner arms it again for the next one.
    clearWinMouseHotkey();
    target->trigger();
}
