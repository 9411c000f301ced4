/*
 * Turns X key events into the short captions drawn in a recording. keyCaption() is the whole path:
 * the keysym becomes a virtual-key code through ranges and a lookup table, presses that count as
 * menu or window-manager input are dropped, and what is left gets a modifier prefix and a key
 * name. The code 0 means "no code" throughout, and an empty string means "show nothing". Apart
 * from the constant table no state is kept, so a caption depends on nothing but the arguments.
 */
#include "recording/KeyNames.h"

#include <QHash>

namespace {

QString keyName(int vk)
{
    // Codes of digits and letters equal their ASCII characters, so 0x43 gives "C"; letters come
    // out in upper case whether or not Shift is held.
    if ((vk >= 0x30 && vk <= 0x39) || (vk >= 0x41 && vk <= 0x5A))
        return QString(QChar(vk));
    if (vk >= 0x60 && vk <= 0x69)
        return QStringLiteral("Num%1").arg(vk - 0x60);
    // The + 1 is there because the range starts at F1: 0x74 - 0x70 + 1 gives "F5".
    if (vk >= 0x70 && vk <= 0x7B)
        return QStringLiteral("F%1").arg(vk - 0x70 + 1);
    switch (vk) {
    case 0x08: return QStringLiteral("Backspace");
    case 0x09: return QStringLiteral("Tab");
    case 0x0D: return QStringLiteral("Enter");
    case 0x13: return QStringLiteral("Pause");
    case 0x14: return QStringLiteral("CapsLock");
    case 0x1B: return QStringLiteral("Esc");
    case 0x20: return QStringLiteral("Space");
    case 0x21: return QStringLiteral("PgUp");
    case 0x22: return QStringLiteral("PgDn");
    case 0x23: return QStringLiteral("End");
    case 0x24: return QStringLiteral("Home");
    case 0x25: return QStringLiteral("←");
    case 0x26: return QStringLiteral("↑");
    case 0x27: return QStringLiteral("→");
    case 0x28: return QStringLiteral("↓");
    case 0x2C: return QStringLiteral("PrtSc");
    case 0x2D: return QStringLiteral("Insert");
    case 0x2E: return QStringLiteral("Delete");
    case 0x5B: case 0x5C: return QStringLiteral("Win");
    case 0x5D: return QStringLiteral("Menu");
    case 0x6A: return QStringLiteral("*");
    case 0x6B: return QStringLiteral("+");
    // The keypad key and the main-block key share a caption here and in the next two cases.
    case 0x6D: case 0xBD: return QStringLiteral("-");
    case 0x6E: case 0xBE: return QStringLiteral(".");
    case 0x6F: case 0xBF: return QStringLiteral("/");
    case 0x90: return QStringLiteral("NumLock");
    case 0x91: return QStringLiteral("ScrollLock");
    case 0xBA: return QStringLiteral(";");
    case 0xBB: return QStringLiteral("=");
    case 0xBC: return QStringLiteral(",");
    case 0xC0: return QStringLiteral("`");
    case 0xDB: return QStringLiteral("[");
    case 0xDC: return QStringLiteral("\\");
    case 0xDD: return QStringLiteral("]");
    case 0xDE: return QStringLiteral("'");
    // The number is decimal: the mute key's 0xAD comes out as "Key173".
    default: return QStringLiteral("Key%1").arg(vk);
    }
}

const QHash<quint32, int> &keysymTable()
{
    // Built at the first call and shared afterwards. Several keysyms may lead to one code, as Tab
    // and its shifted form 0xfe20 both give 0x09; letters, digits, F1 to F12 and keypad digits are
    // left to the range checks in virtualKeyForKeysym().
    static const QHash<quint32, int> table = {
        {0xff08, 0x08}, {0xff09, 0x09}, {0xfe20, 0x09}, {0xff0d, 0x0D}, {0xff13, 0x13}, {0xffe5, 0x14},
        {0xff1b, 0x1B}, {0x0020, 0x20}, {0xff55, 0x21}, {0xff56, 0x22}, {0xff57, 0x23}, {0xff50, 0x24},
        {0xff51, 0x25}, {0xff52, 0x26}, {0xff53, 0x27}, {0xff54, 0x28}, {0xff61, 0x2C}, {0xff63, 0x2D},
        {0xffff, 0x2E}, {0xffeb, 0x5B}, {0xffec, 0x5C}, {0xff67, 0x5D},
        // keypad: digits with NumLock on, navigation names with it off
        {0xffaa, 0x6A}, {0xffab, 0x6B}, {0xffad, 0x6D}, {0xffae, 0x6E}, {0xffaf, 0x6F}, {0xff8d, 0x0D},
        {0xff95, 0x24}, {0xff96, 0x25}, {0xff97, 0x26}, {0xff98, 0x27}, {0xff99, 0x28}, {0xff9a, 0x21},
        {0xff9b, 0x22}, {0xff9c, 0x23}, {0xff9e, 0x2D}, {0xff9f, 0x2E},
        {0xff7f, 0x90}, {0xff14, 0x91},
        {0xffe1, 0xA0}, {0xffe2, 0xA1}, {0xffe3, 0xA2}, {0xffe4, 0xA3}, {0xffe9, 0xA4}, {0xffea, 0xA5},
        {0xffe7, 0xA4}, {0xffe8, 0xA5}, {0xfe03, 0xA5}, // Meta, ISO_Level3_Shift (AltGr)
        {0x003b, 0xBA}, {0x003d, 0xBB}, {0x002c, 0xBC}, {0x002d, 0xBD}, {0x002e, 0xBE}, {0x002f, 0xBF},
        {0x0060, 0xC0}, {0x005b, 0xDB}, {0x005c, 0xDC}, {0x005d, 0xDD}, {0x0027, 0xDE},
        // media keys
        {0x1008ff12, 0xAD}, {0x1008ff11, 0xAE}, {0x1008ff13, 0xAF}, {0x1008ff17, 0xB0}, {0x1008ff16, 0xB1},
        {0x1008ff15, 0xB2}, {0x1008ff14, 0xB3},
    };
    return table;
}

QString modifierPrefix(bool shift, bool ctrl, bool alt)
{
    QString prefix;
    if (ctrl)
        prefix += QStringLiteral("Ctrl+");
    if (shift)
        prefix += QStringLiteral("Shift+");
    if (alt)
        prefix += QStringLiteral("Alt+");
    return prefix;
}

} // namespace

QString formatKeyName(int vk, bool shift, bool ctrl, bool alt)
{
    // Modifier keys return before the prefix is built; otherwise pressing Ctrl, which is itself
    // held, would read "Ctrl+" and a name.
    switch (vk) {
    case 0x10: case 0xA0: case 0xA1: return QStringLiteral("Shift");
    case 0x11: case 0xA2: case 0xA3: return QStringLiteral("Ctrl");
    case 0x12: case 0xA4: case 0xA5: return QStringLiteral("Alt");
    default: break;
    }
    // Shift is dropped from 0x30 upwards: Shift with A gives "A", while Shift with Space (0x20)
    // gives "Shift+Space".
    return modifierPrefix(shift && vk < 0x30, ctrl, alt) + keyName(vk);
}

int virtualKeyForKeysym(quint32 keysym)
{
    if (keysym >= 'a' && keysym <= 'z')
        return int(keysym - 'a') + 0x41;
    if (keysym >= 'A' && keysym <= 'Z')
        return int(keysym - 'A') + 0x41;
    if (keysym >= '0' && keysym <= '9')
        return int(keysym - '0') + 0x30;
    if (keysym >= 0xffbe && keysym <= 0xffc9) // F1..F12
        return int(keysym - 0xffbe) + 0x70;
    // Keypad digits keep codes apart from the main row: 0xffb5 becomes 0x65, which keyName() shows
    // as "Num5".
    if (keysym >= 0xffb0 && keysym <= 0xffb9) // KP_0..KP_9
        return int(keysym - 0xffb0) + 0x60;
    return keysymTable().value(keysym, 0);
}

bool isSystemKeyPress(int vk, bool ctrl, bool alt)
{
    if (vk == 0x79 || vk == 0x12 || vk == 0xA4 || vk == 0xA5)
        return true;
    // Ctrl+Alt combinations still count as typing, so Ctrl+Alt+Delete gets its caption. The keys
    // tested above are refused whatever modifiers are held.
    return alt && !ctrl;
}

QString keyCaption(quint32 keysym, quint32 keycode, bool shift, bool ctrl, bool alt)
{
    const int vk = virtualKeyForKeysym(keysym);
    // The code 0 has to be handled before formatKeyName(), which would name it "Key0". With Ctrl
    // held, hardware code 94 gives "Ctrl+Key94"; Alt alone gives no caption, as for keys with a
    // code.
    if (vk == 0) // like the unnamed OEM keys: no Shift shown
        return alt && !ctrl ? QString() : modifierPrefix(false, ctrl, alt) + QStringLiteral("Key%1").arg(keycode);
    if (isSystemKeyPress(vk, ctrl, alt))
        return QString();
    return formatKeyName(vk, shift, ctrl, alt);
}
