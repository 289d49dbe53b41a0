#include "KRLogger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

namespace {
constexpr qint64 kMaxLogBytes = 1 << 20;

const char* levelName(KRLogger::Level level)
{
    switch (level) {
    case KRLogger::Debug: return "debug";
    case KRLogger::Info: return "info";
    case KRLogger::Warning: return "warning";
    case KRLogger::Error: return "error";
    }
    return "?";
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

namespace {
// Debug lines cost a formatted line and a flushed file write each; they are
// for a user who asks for them.
KRLogger::Level requestedLevel()
{
    const char* debug = std::getenv("MORVIK_DEBUG");
    return debug && *debug && *debug != '0' ? KRLogger::Debug : KRLogger::Info;
}
} // namespace

KRLogger::KRLogger() : m_level(requestedLevel()) {}

void KRLogger::setLevel(Level level)
{
    QMutexLocker lock(&m_mutex);
    m_level = level;
}

KRLogger::Level KRLogger::level() const
{
    QMutexLocker lock(&m_mutex);
    return m_level;
}

void KRLogger::setLogFolder(const QString& folder)
{
    QMutexLocker lock(&m_mutex);
    m_folder = folder;
    m_file.close();
}

QString KRLogger::logFilePath() const
{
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
    return openFileLocked();
}

bool KRLogger::openFileLocked()
{
    if (m_file.isOpen())
        return true;
    const QString path = logFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (QFileInfo(path).size() > kMaxLogBytes) {
        QFile::remove(path + QStringLiteral(".1"));
        QFile::rename(path, path + QStringLiteral(".1"));
    }
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        std::fprintf(stderr, "morvik warning: cannot open log file %s\n", qPrintable(path));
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
    QMutexLocker lock(&m_mutex);
    if (level < m_level)
        return;
    const QString where = QStringLiteral("%1:%2").arg(QFileInfo(QString::fromUtf8(file ? file : "?")).fileName()).arg(line);
    const QByteArray message = (where + u' ' + text).toUtf8();
    std::fprintf(stderr, "morvik %s: %s\n", levelName(level), message.constData());
    if (m_hasFile && openFileLocked()) {
        const QByteArray stamp = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8();
        m_file.write(stamp + ' ' + levelName(level) + ' ' + message + '\n');
        m_file.flush();
        if (m_file.size() > kMaxLogBytes)
            m_file.close();  // the next line rotates it
    }
}

namespace KRAction {
void setLoggerArcLevel() { KRLogger::getLogger().setLevel(requestedLevel()); }
void setLoggerHasFile(bool on) { KRLogger::getLogger().setHasFile(on); }
} // namespace KRAction
