// Debug lines of the applications, with the source file and line they come
// from. Lines go through the suite's one log (KRLog.h: "morvik <level>:
// <file>:<line> <text>" on standard error, which journald collects for the
// daemon) and, when enabled, also to a log file in the data folder. The
// level is the one log's level: there is no second setting.
#pragma once

#include <QFile>
#include <QMutex>
#include <QString>

class KRLogger {
public:
    enum Level { Debug = 0, Info = 1, Warning = 2, Error = 3 };

    static KRLogger& getLogger();

    // Lines below `level` are dropped, by every channel of the process (the
    // one log's level). The default is Info, or Debug when MORVIK_DEBUG is set.
    void setLevel(Level level);
    Level level() const;

    // The folder of the log file (created when needed) and whether lines are
    // also appended there, to "<folder>/<application name>.log". The file is
    // started afresh (the old one kept as ".log.1") when it passes 1 MiB.
    void setLogFolder(const QString& folder);
    bool setHasFile(bool on);
    QString logFilePath() const;

    void debug(const QString& text, const char* file, int line);
    void log(Level level, const QString& text, const char* file, int line);

private:
    KRLogger();
    bool openFileLocked();

    mutable QMutex m_mutex;  // guards the file
    bool m_hasFile = false;
    QString m_folder;
    QFile m_file;
};

namespace KRAction {
// Logger set-up of the applications: the level of the lines kept (debug
// when MORVIK_DEBUG is set, else info), and the log file on or off.
void setLoggerArcLevel();
void setLoggerHasFile(bool on);
} // namespace KRAction

#define KRLOG_DEBUG(text) ::KRLogger::getLogger().debug((text), __FILE__, __LINE__)
#define KRLOG_INFO(text) ::KRLogger::getLogger().log(::KRLogger::Info, (text), __FILE__, __LINE__)
#define KRLOG_WARNING(text) ::KRLogger::getLogger().log(::KRLogger::Warning, (text), __FILE__, __LINE__)
#define KRLOG_ERROR(text) ::KRLogger::getLogger().log(::KRLogger::Error, (text), __FILE__, __LINE__)
