#pragma once

#include <QStringList>

namespace skarbo::test {

// The tray menu after start, in Chinese: entries in order, separators as "-", submenus as
// "name[entry|entry]". The stop and pause entries are in it, hidden until a recording.
inline QStringList trayMenuAtStart()
{
    return {QStringLiteral("历史截图[🖼️ 快速浏览|📂 打开历史文件夹|📁 更改保存路径...|-|🗑️ 清空历史记录]"),
            QStringLiteral("⏹ 停止录制 (F3)"),
            QStringLiteral("⏸️ 暂停录制"),
            QStringLiteral("-"),
            QStringLiteral("设置中心..."),
            QStringLiteral("-"),
            QStringLiteral("显示主界面"),
            QStringLiteral("开机自动启动"),
            QStringLiteral("🌙 深色主题"),
            QStringLiteral("🌐 语言 / Language[中文|English|日本語|한국어|Français|Español|Русский|Português]"),
            QStringLiteral("-"),
            QStringLiteral("帮助[使用手册|检查更新|反馈与建议|打开日志文件|-|🌐 官方网站|关于 Skarbo v1.13.10]"),
            QStringLiteral("-"),
            QStringLiteral("退出")};
}

} // namespace skarbo::test
