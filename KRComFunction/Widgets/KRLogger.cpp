/*
 * Sends a line to KRLog and, when the file is switched on, appends it with a time stamp to a log
 * file as well. The level is kept in KRLog alone, while m_mutex guards the folder, the on/off flag
 * and the open file during changes and writes. The file is opened on demand by openFileLocked,
 * which also does the rotation, so closing m_file is enough to make the next line pick up a new
 * folder or start a new file.
 */
#include "KRLogger.h"

#include "KRLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>


namespace {
constexpr qint64 kMaxLogBytes = 1 << 20;

// The two enums list the same levels in the same order.
KRLog::Level toLog(KRLogger::Level level)
{
    return static_cast<KRLog::Level>(level);
}

QString defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/com.vexo.MorvikOption");
}
} // namespace

KRLogger& KRLogger::getLogger()
{
    static KRLogger logger;
    return logger;
}

KRLogger::KRLogger() = default;

void KRLogger::setLevel(Level level)
{
    KRLog::setThreshold(toLog(level));
}

KRLogger::Level KRLogger::level() const
{
    return static_cast<Level>(KRLog::threshold());
}

void KRLogger::setLogFolder(const QString& folder)
{
    QMutexLocker lock(&m_mutex);
    m_folder = folder;
    m_file.close();
}

QString KRLogger::logFilePath() const
{
    // Takes no lock: openFileLocked calls this with m_mutex held, and locking that non-recursive
    // mutex again would deadlock.
    const QString folder = m_folder.isEmpty() ? defaultFolder() : m_folder;
    QString app = QCoreApplication::applicationName();
    if (app.isEmpty())
        app = QStringLiteral("morvik");
    return QDir(folder).filePath(app + QStringLiteral(".log"));
}

bool KRLogger::setHasFile(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_hasFile = on;
    if (!on) {
        m_file.close();
        return true;
    }
    // On failure this clears m_hasFile again, so later lines skip the file until setHasFile(true)
    // is called once more.
    return openFileLocked();
}

// The caller must hold m_mutex.
bool KRLogger::openFileLocked()
{
    if (m_file.isOpen())
        return true;
    const QString path = logFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (QFileInfo(path).size() > kMaxLogBytes) {
        // QFile::rename does not overwrite, so the previous ".1" has to go first. One old file is
        // kept.
        QFile::remove(path + QStringLiteral(".1"));
        QFile::rename(path, path + QStringLiteral(".1"));
    }
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        // Written straight to KRLog because log() would try to take m_mutex a second time.
        KRLog::writef(KRLog::Level::Warning, "cannot open log file %s", qPrintable(path));
        m_hasFile = false;
        return false;
    }
    return true;
}

void KRLogger::debug(const QString& text, const char* file, int line)
{
    log(Debug, text, file, line);
}

void KRLogger::log(Level level, const QString& text, const char* file, int line)
{
    // Tested first, so a dropped line costs no formatting and no lock.
    if (!KRLog::enabled(toLog(level)))
        return;
    const QString where = QStringLiteral("%1:%2").arg(QFileInfo(QString::fromUtf8(file ? file : "?")).fileName()).arg(line);
    const QByteArray message = (where + u' ' + text).toUtf8();
    KRLog::write(toLog(level), std::string_view(message.constData(), static_cast<size_t>(message.size())));
    QMutexLocker lock(&m_mutex);
    if (m_hasFile && openFileLocked()) {
        const QByteArray stamp = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8();
        m_file.write(stamp + ' ' + KRLog::levelName(toLog(level)) + ' ' + message + '\n');
        // Hands the line to the system at once, so it does not sit in QFile's buffer if the
        // process dies.
        m_file.flush();
        // The line that crosses 1048576 bytes is still written whole, so the file can end slightly
        // above the limit.
        if (m_file.size() > kMaxLogBytes)
            m_file.close();  // the next line rotates it
    }
}

namespace KRAction {
void setLoggerArcLevel() { KRLog::setThreshold(KRLog::levelFromEnvironment()); }
void setLoggerHasFile(bool on) { KRLogger::getLogger().setHasFile(on); }
} // namespace KRAction
