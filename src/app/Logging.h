#pragma once

#include <QString>
#include <QtGlobal>

// The log file of one process start: "Skarbo<sep><timestamp>.log" in the "logs" folder of
// the per-user local data folder, with a header, one line per message and a trailer.
bool setupLogging();
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
// Installed before the log file is open: writes to standard error as Qt's default output
// does, and keeps every message above debug level for setupLogging to write into the file
// after its header (warnings from loading the configuration, for instance).
void earlyMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
void cleanupOldLogs(const QString &folder);
void closeLogging();
QString currentLogFilePath();
QString logFolderPath();
