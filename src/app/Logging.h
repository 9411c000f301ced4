#pragma once

#include <QString>
#include <QtGlobal>

// The log file of one process start: "Skarbo<sep><timestamp>.log" in the "logs" folder of
// the per-user local data folder, with a header, one line per message and a trailer.
bool setupLogging();
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
void cleanupOldLogs(const QString &folder);
void closeLogging();
QString currentLogFilePath();
QString logFolderPath();
