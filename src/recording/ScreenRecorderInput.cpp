// ScreenRecorder: the desktop-wide mouse and keyboard hooks that feed the click rings and key
// captions, and the two lists they fill.
#include "recording/ScreenRecorder.h"

#include "platform/GlobalInputHooks.h"
#include "recording/KeyNames.h"

#include <QDateTime>
#include <QDebug>
#include <QPointer>

namespace {
// The recorder the hooks serve; only one recording uses them at a time.
QPointer<ScreenRecorder> s_hookRecorder;
} // namespace

// Both lists are emptied before the early return, so clicks and keys of an earlier recording go
// even when neither display is wanted. The two installed flags set here tell removeInputHooks()
// what to take down.
void ScreenRecorder::installInputHooks()
{
    {
        QMutexLocker lock(&m_inputMutex);
        m_mouseClicks.clear();
        m_keyPresses.clear();
    }
    if (!m_showMouseClicks && !m_showKeyPresses)
        return;
    if (!m_inputHooks)
        m_inputHooks = GlobalInputHooks::create();
    if (m_showMouseClicks) {
        // Set before the hook goes in: the callback captures nothing and finds its recorder only
        // through this pointer, dropping the press when it is null.
        s_hookRecorder = this;
        m_mouseHookInstalled = m_inputHooks->installMouseHook([](const GlobalInputHooks::ButtonPress &press) {
            ScreenRecorder *recorder = s_hookRecorder.data();
            // X buttons 1 and 3 are the left and right button; middle and wheel show nothing.
            if (!recorder || recorder->m_state != RecorderState::Recording || (press.button != 1 && press.button != 3))
                return;
            // Queued, so the hook callback returns at once and the list is filled later from the
            // recorder's event loop. The time is taken here, so a late delivery still carries the
            // moment of the press. Button 3 is passed on as 2.
            QMetaObject::invokeMethod(recorder, "addMouseClick", Qt::QueuedConnection, Q_ARG(QPoint, press.position),
                                      Q_ARG(qint64, QDateTime::currentMSecsSinceEpoch()),
                                      Q_ARG(int, press.button == 1 ? 1 : 2));
        });
        if (m_mouseHookInstalled)
            qInfo() << "[ScreenRecorder] Global mouse hook installed successfully";
        else
            qWarning() << "[ScreenRecorder] Failed to install global mouse hook";
    }
    if (m_showKeyPresses) {
        s_hookRecorder = this;
        m_keyboardHookInstalled = m_inputHooks->installKeyboardHook([](const GlobalInputHooks::KeyPress &key) {
            ScreenRecorder *recorder = s_hookRecorder.data();
            if (!recorder || recorder->m_state != RecorderState::Recording)
                return;
            const QString text = keyCaption(key.keysym, key.keycode, key.shift, key.control, key.alt);
            if (text.isEmpty())
                return;
            QMetaObject::invokeMethod(recorder, "addKeyPress", Qt::QueuedConnection, Q_ARG(QString, text),
                                      Q_ARG(qint64, QDateTime::currentMSecsSinceEpoch()));
        });
        if (m_keyboardHookInstalled)
            qInfo() << "[ScreenRecorder] Global keyboard hook installed successfully";
        else
            qWarning() << "[ScreenRecorder] Failed to install global keyboard hook";
    }
}

void ScreenRecorder::removeInputHooks()
{
    // Another recorder that has since taken the pointer keeps it.
    if (s_hookRecorder == this)
        s_hookRecorder = nullptr;
    if (!m_inputHooks)
        return;
    if (m_mouseHookInstalled)
        m_inputHooks->removeMouseHook();
    if (m_keyboardHookInstalled)
        m_inputHooks->removeKeyboardHook();
    m_mouseHookInstalled = false;
    m_keyboardHookInstalled = false;
    m_inputHooks.reset();
}

void ScreenRecorder::addKeyPress(QString keyText, qint64 timestamp)
{
    // The state is tested again because the call was queued: the recording may have left the
    // Recording state since the key was pressed.
    if (m_state != RecorderState::Recording || !m_showKeyPresses)
        return;
    QMutexLocker lock(&m_inputMutex);
    m_keyPresses.append(KeyPressInfo{keyText, timestamp});
    // An eleventh caption pushes out the oldest, so the list holds at most ten.
    while (m_keyPresses.size() > 10)
        m_keyPresses.removeFirst();
    qDebug() << "[ScreenRecorder] KeyPress added:" << keyText << "total keys:" << m_keyPresses.size();
}

void ScreenRecorder::addMouseClick(QPoint globalPos, qint64 timestamp, int button)
{
    if (m_state != RecorderState::Recording || !m_showMouseClicks)
        return;
    knowTargetScreen();
    // Hook positions are divided by the screen's ratio: at 1.5, a press at (300, 151) is stored as
    // (200, 101). A ratio of zero or less counts as 1.0, which also avoids dividing by zero.
    const double ratio = m_screenRatio > 0 ? m_screenRatio : 1.0;
    const QPoint logical(qRound(globalPos.x() / ratio), qRound(globalPos.y() / ratio));
    // Locked only once the position is worked out, so the mutex covers just the list.
    QMutexLocker lock(&m_inputMutex);
    m_mouseClicks.append(MouseClickInfo{logical, timestamp, button});
    qDebug() << "[ScreenRecorder] MouseClick added at" << globalPos << "logical=" << logical << "dpr=" << ratio
             << "total clicks:" << m_mouseClicks.size();
}
