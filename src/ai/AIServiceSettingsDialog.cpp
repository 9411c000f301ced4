#include "ai/AIServiceSettingsDialog.h"

AIServiceSettingsDialog::AIServiceSettingsDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("AI 服务设置"));
}
