#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QKeySequence>
#include <QMutex>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class GlobalKeyGrabber;
class QKeyEvent;

// One system-wide hotkey: works while any other program has the focus and announces each
// press with hotkeyPressed. Presses closer than 200 ms to the last accepted one are ignored.
// A key that another program holds is waited for: the hotkey takes it as soon as it is free
// (until it is unregistered or registered with another key).
class GlobalHotkey : public QWidget
{
    Q_OBJECT
public:
    explicit GlobalHotkey(QWidget *parent = nullptr);
    ~GlobalHotkey() override;

    // Registers the first chord of `sequence`; false for an unsupported key (nothing changes)
    // or when the system refuses it. A key held by another program is waited for.
    bool setShortcut(const QKeySequence &sequence);
    bool registerHotkey(quint32 virtualKey, quint32 modifiers);
    // Lets go of the key, or stops waiting for it.
    void unregisterHotkey();

    bool isRegistered() const { return m_registered; }
    // Not registered because another program holds the key; taken as soon as it is free.
    bool isWaitingForKey() const { return m_waiting; }
    int id() const { return m_id; }

    static bool isSupported(const QKeySequence &sequence);
    // Maps the first chord to a Windows-style virtual-key code and modifier flags
    // (1 Alt, 2 Control, 4 Shift, 8 Win). Both outputs are set to 0 first.
    static bool keySequenceToNative(const QKeySequence &sequence, quint32 &virtualKey, quint32 &modifiers);

    // The debounced press, called by the filter.
    void trigger();

signals:
    void hotkeyPressed();
    // Pressed while another program held the whole keyboard (an open menu): hotkeyPressed
    // follows once that program lets go of it.
    void pressedWhileKeyboardHeld();
    // The key, let go of while a key field listened, could not be taken back: another program
    // took it meanwhile. The hotkey waits for it (keyTakenBack).
    void keyLost();
    // The key that was waited for is free again and registered.
    void keyTakenBack();

public:
    // The combination of the last successful registration, or the one waited for.
    quint32 virtualKey() const { return m_virtualKey; }
    quint32 modifiers() const { return m_modifiers; }

private:
    friend class GlobalHotkeyFilter;
    bool m_registered = false;
    bool m_waiting = false;
    int m_id = 0;
    quint32 m_virtualKey = 0;
    quint32 m_modifiers = 0;
    QElapsedTimer m_pressTimer;
};

// Routes presses from the platform's key grabber to the GlobalHotkey of their id, and owns the
// one Super+mouse-button trigger that can be armed at a time.
class GlobalHotkeyFilter
{
public:
    static GlobalHotkeyFilter *instance();

    // Replaces the platform grabber (tests install a fake before creating hotkeys).
    void setGrabber(std::unique_ptr<GlobalKeyGrabber> grabber);
    GlobalKeyGrabber *grabber();

    // Arms the trigger: Super held plus `button` (1 left, 2 right, 4 middle) presses `target`
    // once and disarms itself. A null target only disarms.
    void setWinMouseHotkey(int button, GlobalHotkey *target);
    void clearWinMouseHotkey();
    GlobalHotkey *winMouseTarget() const { return m_target; }
    int winMouseButton() const { return m_armedButton; }

    // The route of one press: true when a living hotkey took it.
    bool dispatch(int id);
    // A press that another program's hold on the keyboard kept from the grab: announced at
    // once, dispatched when the keyboard is free again (given up after 10 s).
    void dispatchAfterHold(int id);
    // While a key field (QKeySequenceEdit) of this application has the focus it listens for a
    // combination to record: the registered hotkeys let go of their keys meanwhile, so that a
    // typed key that is also a hotkey reaches the field instead of starting its action. They
    // stay registered and take their keys again when the focus leaves the field. Followed
    // automatically once the first hotkey exists; tests may set it themselves.
    void setKeysReleased(bool released);
    bool keysReleased() const { return m_keysReleased; }

    // A key press that reached this application: while one of its widgets holds the keyboard
    // grab the desktop delivers no global key to anyone, so a registered combination is
    // dispatched from here. True when a registered hotkey took the key (auto-repeats included).
    bool dispatchGrabbedKey(const QKeyEvent *event);

private:
    friend class GlobalHotkey;
    GlobalHotkeyFilter();
    ~GlobalHotkeyFilter();
    void add(GlobalHotkey *hotkey);
    void remove(GlobalHotkey *hotkey);
    void onSuperButton();
    // Keys of ours that another program holds: tried again until they are free.
    void waitForKey(GlobalHotkey *hotkey);
    void tryWaitingKeys();
    // Whether another hotkey of ours holds the combination (the grabber refuses it as taken).
    bool heldByOwnHotkey(const GlobalHotkey *except, quint32 virtualKey, quint32 modifiers);
    void ensureGrabber();
    void ensureKeyWatcher();
    void pollHeldKeyboard();

    QHash<int, GlobalHotkey *> m_hotkeys;
    QMutex m_mutex;
    std::unique_ptr<GlobalKeyGrabber> m_grabber;
    int m_armedButton = 0;
    GlobalHotkey *m_target = nullptr;
    QObject *m_keyWatcher = nullptr;
    bool m_keysReleased = false;
    // The press waiting for the keyboard to be let go (0: none).
    int m_heldId = 0;
    QElapsedTimer m_heldSince;
    QPointer<QTimer> m_heldPoll;
    QPointer<QTimer> m_waitPoll;
};
