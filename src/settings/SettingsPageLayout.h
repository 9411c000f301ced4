#pragma once

#include <QComboBox>
#include <QVariant>

// Shared pieces of the settings pages.
namespace SettingsPageLayout {

// Selects the entry whose item data equals `value` exactly; without one the combo keeps its
// entry. Returns whether an entry matched.
inline bool selectByData(QComboBox *combo, const QVariant &value)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i) == value) {
            combo->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

} // namespace SettingsPageLayout
