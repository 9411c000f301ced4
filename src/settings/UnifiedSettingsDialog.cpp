#include "settings/UnifiedSettingsDialog.h"

UnifiedSettingsDialog::UnifiedSettingsDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("设置中心"));
    resize(640, 480);
}

void UnifiedSettingsDialog::loadSettings() {}

void UnifiedSettingsDialog::showPage(int) {}
