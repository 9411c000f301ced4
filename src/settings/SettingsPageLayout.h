#pragma once

#include <QComboBox>
#include <QLabel>
#include <QString>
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

// A label as a screen reader should say it: without its leading emoji and its colon.
inline QString spokenLabel(const QString &label)
{
    qsizetype begin = 0;
    while (begin < label.size() && !label.at(begin).isLetterOrNumber())
        ++begin;
    qsizetype end = label.size();
    while (end > begin && (label.at(end - 1).isSpace() || label.at(end - 1) == QLatin1Char(':')
                           || label.at(end - 1) == QChar(0xFF1A)))
        --end;
    return label.mid(begin, end - begin);
}

// The label beside a field names it for a screen reader, as a form's own label does; without
// this a field inside a group box is read by the group's title.
inline void labelField(QLabel *label, QWidget *field)
{
    label->setBuddy(field);
    field->setAccessibleName(spokenLabel(label->text()));
}

} // namespace SettingsPageLayout
