/*
 * Holds back an AI action while the saved keys wait for the desktop keyring, and runs it once they
 * no longer do. deferUntilOpen stores the action in a new window and asks the store to open the
 * keys; the store's secretsStateChanged signal then either refreshes the window or finishes the
 * wait. An action leaves the window once at most: m_done marks it as handed on or cancelled.
 * Actions run from the event loop, after the window has been accepted, not from within the store's
 * signal.
 */
#include "ai/KeyringWait.h"

#include "config/AIServiceConfig.h"
#include "config/JsonConfigManager.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The current wait. The window deletes itself on closing, and the QPointer then turns null by
// itself; an older window deleted late does not disturb a newer one stored here.
QPointer<KeyringWait> s_shown;

} // namespace

bool KeyringWait::keysWaiting(const JsonConfigManager *store)
{
    // Refused counts as waiting because the user can ask the keyring again. Unopened does not:
    // waiting would not help, so the action goes on and can show keysUnavailableText.
    const JsonConfigManager::SecretsState state = store->secretsState();
    return state == JsonConfigManager::SecretsState::Waiting || state == JsonConfigManager::SecretsState::Refused;
}

bool KeyringWait::keysWaiting()
{
    return keysWaiting(JsonConfigManager::instance());
}

QString KeyringWait::keysUnavailableText(const JsonConfigManager *store)
{
    switch (store->secretsState()) {
    case JsonConfigManager::SecretsState::Open: return QString();
    case JsonConfigManager::SecretsState::Waiting:
    case JsonConfigManager::SecretsState::Refused:
        return tr("AI 服务的密钥还无法打开：系统密钥环已锁定。解锁密钥环后再试。");
    case JsonConfigManager::SecretsState::Unopened: return tr("部分 AI 服务的密钥无法解密，请在 AI 服务设置中重新填写。");
    }
    // Reached only with a value outside the cases above.
    return QString();
}

QString KeyringWait::keysUnavailableText()
{
    return keysUnavailableText(JsonConfigManager::instance());
}

QString KeyringWait::keysUnavailableTitle()
{
    return tr("AI 服务密钥不可用");
}

bool KeyringWait::deferUntilOpen(QWidget *parent, QObject *context, std::function<void()> action)
{
    return deferUntilOpen(JsonConfigManager::instance(), parent, context, std::move(action));
}

bool KeyringWait::deferUntilOpen(JsonConfigManager *store, QWidget *parent, QObject *context, std::function<void()> action)
{
    if (!keysWaiting(store))
        return false;
    // The newest action is the one the user wants now; an older wait ends without it.
    if (s_shown)
        s_shown->reject();
    qInfo() << "[KeyringWait] An AI action waits for the desktop keyring to open the saved keys";
    // Has no owner but its parent, if any: WA_DeleteOnClose frees it when it closes.
    auto *window = new KeyringWait(store, parent, context, std::move(action));
    s_shown = window;
    if (parent) {
        window->setWindowModality(Qt::WindowModal);
    } else {
        // Above the middle of the screen, where the keyring's own password prompt usually is.
        QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            const QSize size = window->sizeHint();
            // The window is not shown yet, so its size hint stands in for its size. On an area of
            // 1920 x 1080 at the origin, a window 420 wide goes to x = 959 - 210 = 749 and y =
            // 1080 / 8 = 135.
            window->move(area.center().x() - size.width() / 2, area.top() + area.height() / 8);
        }
    }
    window->show();
    window->raise();
    window->activateWindow();
    // The keyring is asked now if nothing has asked it yet.
    store->startOpeningCredentials();
    return true;
}

KeyringWait *KeyringWait::shown()
{
    return s_shown;
}

KeyringWait::KeyringWait(JsonConfigManager *store, QWidget *parent, QObject *context, std::function<void()> action)
    : QDialog(parent)
    , m_store(store)
    , m_context(context)
    , m_action(std::move(action))
{
    setObjectName(QStringLiteral("KeyringWait"));
    // A closed window is deleted later from the event loop, so code running in one of its own
    // slots can still finish.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("等待系统密钥环…"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 14);
    layout->setSpacing(10);
    auto *heading = new QLabel(tr("等待系统密钥环…"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    heading->setFont(bold);
    layout->addWidget(heading);
    m_detail = new QLabel(this);
    m_detail->setObjectName(QStringLiteral("keyringWaitDetail"));
    m_detail->setWordWrap(true);
    m_detail->setMinimumWidth(380);
    layout->addWidget(m_detail);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_askAgain = new QPushButton(tr("再次请求密钥环"), this);
    m_askAgain->setObjectName(QStringLiteral("askKeyringAgain"));
    m_cancel = new QPushButton(tr("取消"), this);
    m_cancel->setObjectName(QStringLiteral("cancelKeyringWait"));
    m_cancel->setDefault(true);
    buttons->addWidget(m_askAgain);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_askAgain, &QPushButton::clicked, this, [this] {
        qInfo() << "[KeyringWait] Asking the desktop keyring again";
        m_store->askKeyringAgain();
        showState();
    });
    connect(m_store, &JsonConfigManager::secretsStateChanged, this, &KeyringWait::onStateChanged);
    // Cancelled (button, Escape, the window's close box): the action ends here.
    connect(this, &QDialog::rejected, this, [this] {
        if (!m_done)
            qInfo() << "[KeyringWait] Cancelled; the AI action ends";
        m_done = true;
        // Frees what the action captured now rather than when the window is deleted.
        m_action = nullptr;
    });
    if (context)
        connect(context, &QObject::destroyed, this, &QDialog::reject);
    // Uses the label and both buttons, so it comes after they are made.
    showState();
}

KeyringWait::~KeyringWait() = default;

void KeyringWait::showState()
{
    const bool refused = m_store->secretsState() == JsonConfigManager::SecretsState::Refused;
    m_detail->setText(refused ? tr("系统密钥环没有打开（密码提示已被关闭）。已保存的 AI 服务密钥要在系统密钥环解锁后才能打开。"
                                   "点击「再次请求密钥环」重新显示密码提示。")
                              : tr("已保存的 AI 服务密钥将在系统密钥环解锁后打开。系统密钥环的密码提示可能正显示在屏幕上。"));
    // Offered only after a refusal; before that the keyring's prompt may still be open.
    m_askAgain->setVisible(refused);
    // Enter does what the user most likely wants: ask again after a refusal, else cancel. The
    // focused button takes Enter, so the focus goes with it.
    m_askAgain->setDefault(refused);
    m_cancel->setDefault(!refused);
    if (refused)
        m_askAgain->setFocus(Qt::OtherFocusReason);
    // The two texts differ in length and the button comes and goes, so the size is fitted again.
    adjustSize();
}

void KeyringWait::onStateChanged()
{
    // A state change can still arrive between the end of the wait and the window's deletion; it
    // must not run or revive the action.
    if (m_done)
        return;
    if (keysWaiting(m_store)) {
        showState();
        return;
    }
    // Open now (or known never to open, which the action itself tells the user).
    m_done = true;
    qInfo() << "[KeyringWait] The desktop keyring answered; the AI action goes on";
    // Precedes the scheduling below, so the action finds the reloaded service settings.
    AIServiceConfig::instance()->reload();
    // Moved into a local because the lambda below outlives this window. The timer is tied to qApp
    // for the same reason: with this window as its context, deletion would cancel the call.
    std::function<void()> action = std::exchange(m_action, nullptr);
    const QPointer<QObject> context = m_context;
    // A null pointer alone could mean "none given" or "destroyed since". A context destroyed
    // earlier has already rejected the window, so null at this point means none was given.
    const bool hadContext = !context.isNull();
    accept();
    // After this window has gone: the action may open windows or boxes of its own.
    QTimer::singleShot(0, qApp, [action, context, hadContext] {
        // Without a context the action runs regardless; with one, it is dropped if the context
        // went away after the window was accepted.
        if (action && (!hadContext || context))
            action();
    });
}
