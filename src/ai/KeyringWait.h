#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

class JsonConfigManager;
class QLabel;
class QPushButton;

// The small window of an AI action that needs a saved key while the saved keys wait for the
// desktop keyring (it has not answered yet: locked and asking for its password, or silent; or
// it refused). Nothing blocks meanwhile: the window shows, every other window keeps working,
// and the action goes on by itself once the keyring has answered, or ends when the user
// cancels. An action whose keys are open (or known never to open) never sees it.
class KeyringWait : public QDialog
{
    Q_OBJECT
public:
    // Whether the saved keys wait for the keyring (not answered yet, or refused).
    static bool keysWaiting(const JsonConfigManager *store);
    static bool keysWaiting();
    // Why a user service that has a saved key has none now, for the user: the keyring is
    // locked (waiting or refused), or the key cannot be opened at all. Empty when the keys are open.
    static QString keysUnavailableText(const JsonConfigManager *store);
    static QString keysUnavailableText();
    // The title of a box that shows that text.
    static QString keysUnavailableTitle();

    // Runs `action` later, once the saved keys no longer wait (AIServiceConfig reloaded first),
    // and shows this window meanwhile, beside `parent` (window-modal to it) or on its own
    // without one. Returns false, doing nothing, when the keys do not wait: the caller goes on
    // at once. The action is dropped when the user cancels, when `context` goes, or when a
    // later action starts a wait of its own.
    static bool deferUntilOpen(QWidget *parent, QObject *context, std::function<void()> action);
    static bool deferUntilOpen(JsonConfigManager *store, QWidget *parent, QObject *context, std::function<void()> action);

    // The window now on screen, if any.
    static KeyringWait *shown();

    ~KeyringWait() override;

private:
    KeyringWait(JsonConfigManager *store, QWidget *parent, QObject *context, std::function<void()> action);
    void showState();
    void onStateChanged();

    JsonConfigManager *m_store;
    QPointer<QObject> m_context;
    std::function<void()> m_action;
    QLabel *m_detail = nullptr;
    QPushButton *m_askAgain = nullptr;
    QPushButton *m_cancel = nullptr;
    bool m_done = false;
};
