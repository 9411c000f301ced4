/*
 * Keeps the grabs in a table from id to combination. Grabbing adds an entry unless the combination
 * is taken; a simulated press looks up the id by combination and passes it to the base class's
 * notify methods, which call the handlers. The mouse trigger is a single button number, zero when
 * unarmed.
 */
#include "platform/FakeKeyGrabber.h"

GlobalKeyGrabber::GrabResult FakeKeyGrabber::grabKey(int id, quint32 virtualKey, quint32 modifiers, int *errorCode)
{
    const Combination combination{virtualKey, modifiers};
    // An id may ask again for its own combination; with a different one, the insert below replaces
    // its old grab.
    const bool ownedByOtherId = [&] {
        for (auto it = m_grabs.cbegin(); it != m_grabs.cend(); ++it) {
            if (it.key() != id && it.value() == combination)
                return true;
        }
        return false;
    }();
    if (m_taken.contains(combination) || ownedByOtherId) {
        if (errorCode)
            *errorCode = 10;
        return GrabResult::Conflict;
    }
    m_grabs.insert(id, combination);
    return GrabResult::Grabbed;
}

void FakeKeyGrabber::ungrabKey(int id)
{
    m_grabs.remove(id);
}

bool FakeKeyGrabber::grabSuperButton(int button, int *)
{
    m_button = button;
    return true;
}

void FakeKeyGrabber::ungrabSuperButton()
{
    m_button = 0;
}

bool FakeKeyGrabber::isGrabbed(quint32 virtualKey, quint32 modifiers) const
{
    for (const Combination &c : m_grabs) {
        if (c == Combination{virtualKey, modifiers})
            return true;
    }
    return false;
}

bool FakeKeyGrabber::press(quint32 virtualKey, quint32 modifiers)
{
    // Zero stands for "no grab" here, so a press only arrives for combinations grabbed under a
    // non-zero id.
    const int id = m_grabs.key(Combination{virtualKey, modifiers}, 0);
    if (id == 0)
        return false;
    notifyKey(id);
    return true;
}

bool FakeKeyGrabber::pressWhileHeld(quint32 virtualKey, quint32 modifiers)
{
    const int id = m_grabs.key(Combination{virtualKey, modifiers}, 0);
    if (id == 0)
        return false;
    notifyHeldKey(id);
    return true;
}

bool FakeKeyGrabber::clickWithSuper(int button)
{
    if (m_button == 0 || m_button != button)
        return false;
    notifySuperButton();
    return true;
}
