#pragma once

#include <QString>
#include <QtGlobal>

// Captions of key presses shown in recordings. Keys are named by Windows-style virtual-key
// codes, the vocabulary the captions were designed for; X keysyms are mapped onto them.

// The caption of one key with the modifiers held: the modifier keys alone give their bare
// name; otherwise "Ctrl+", "Shift+" (only for keys below 0x30, such as Space, Enter or the
// arrows) and "Alt+" in that order, then the key's name ("Key%1" with the code for unnamed
// keys).
QString formatKeyName(int virtualKey, bool shift, bool ctrl, bool alt);

// The virtual-key code of an X keysym (first level, so letters come lower-case), or 0 when
// the key has no code of its own.
int virtualKeyForKeysym(quint32 keysym);

// Keys that a desktop treats as menu and window-manager keys rather than typing: F10, the
// Alt keys themselves and anything pressed while Alt (without Ctrl) is held. They get no
// caption.
bool isSystemKeyPress(int virtualKey, bool ctrl, bool alt);

// The caption of an X key press, or an empty string when it gets none. Keys without a
// virtual-key code are named by their hardware key code.
QString keyCaption(quint32 keysym, quint32 keycode, bool shift, bool ctrl, bool alt);
