#pragma once

#include "platform/GlobalKeyGrabber.h"

#include <QHash>
#include <QPair>
#include <QSet>

// In-memory grabber for tests: remembers the grabs, refuses combinations marked as taken by
// "another program", and lets a test press a grabbed combination or click with Super held.
class FakeKeyGrabber : public GlobalKeyGrabber
{
public:
    using Combination = QPair<quint32, quint32>; // virtual key, modifier flags

    GrabResult grabKey(int id, quint32 virtualKey, quint32 modifiers, int *errorCode) override;
    void ungrabKey(int id) override;
    bool grabSuperButton(int button, int *errorCode) override;
    void ungrabSuperButton() override;

    void markTakenElsewhere(quint32 virtualKey, quint32 modifiers) { m_taken.insert({virtualKey, modifiers}); }
    // The other program let go of the combination.
    void markFreedElsewhere(quint32 virtualKey, quint32 modifiers) { m_taken.remove({virtualKey, modifiers}); }
    bool isGrabbed(quint32 virtualKey, quint32 modifiers) const;
    QHash<int, Combination> grabs() const { return m_grabs; }
    int grabbedButton() const { return m_button; }

    // A press of the combination: true when a grab took it.
    bool press(quint32 virtualKey, quint32 modifiers);
    // A press of a grabbed combination while another client holds the keyboard: true when it
    // was grabbed. `held` is what keyboardHeld answers.
    bool pressWhileHeld(quint32 virtualKey, quint32 modifiers);
    bool keyboardHeld() override { return held; }
    bool held = false;
    // A click of `button` with Super held: true when the armed trigger took it.
    bool clickWithSuper(int button);

private:
    QHash<int, Combination> m_grabs;
    QSet<Combination> m_taken;
    int m_button = 0;
};
