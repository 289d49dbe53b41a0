/*
 * Names the cache files and writes them in delayed batches. keepLater wraps each write in a task
 * and adds it to one queue guarded by a mutex; the first task of a batch starts a timer on the
 * application's thread, and writePending takes the whole queue and runs it through writeNow.
 */
#include "PanelKit/PictureDiskCache.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <utility>
#include <vector>

namespace MorvikAction::PictureDiskCache {

namespace {
constexpr int kWriteDelayMs = 500;

// Files waiting to be written, and whether the timer that writes them runs.
struct Pending {
    QMutex mutex;
    std::vector<std::function<void()>> writes;
    // True from the first queued task until writePending takes the queue; guarded by the mutex
    // like the queue itself.
    bool scheduled = false;
};

Pending& pending()
{
    static Pending instance;
    return instance;
}

void writeNow(const QString& folder, const QString& stem, const QString& file,
              const std::function<bool(QIODevice&)>& write)
{
    if (!QDir().mkpath(folder))
        return;
    // QSaveFile writes to a temporary file and renames it on commit, so leaving early keeps the
    // old file. Stale files are removed only after the commit: once "a-20-7.png" is in place,
    // "a-10-5.png" goes.
    QSaveFile out(folder + u'/' + file);
    if (!out.open(QIODevice::WriteOnly) || !write(out) || !out.commit())
        return;
    const QString extension = QFileInfo(file).suffix();
    const QStringList stale = QDir(folder).entryList({stem + QStringLiteral("-*.") + extension}, QDir::Files);
    for (const QString& old : stale)
        if (old != file)
            QFile::remove(folder + u'/' + old);
}
} // namespace

QString folder(const QString& kind)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/morvik/") + kind;
}

QString safeStem(const QString& fileName)
{
    QString stem = fileName;
    for (QChar& c : stem) {
        // "Main View.png" becomes "Main_View.png"; a slash is replaced too, so the stem cannot
        // name another folder.
        const char16_t u = c.unicode();
        const bool safe = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.' ||
                          u == '_' || u == '-';
        if (!safe)
            c = u'_';
    }
    return stem;
}

QString fileNameFor(const QString& stem, const QFileInfo& source, const QString& extension)
{
    return QStringLiteral("%1-%2-%3.%4")
        .arg(stem, QString::number(source.size()), QString::number(source.lastModified().toMSecsSinceEpoch()),
             extension);
}

void keepLater(const QString& folder, const QString& stem, const QString& file,
               std::function<bool(QIODevice&)> write)
{
    auto task = [folder, stem, file, write = std::move(write)] { writeNow(folder, stem, file, write); };
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        task();
        return;
    }
    Pending& p = pending();
    bool schedule = false;
    {
        QMutexLocker lock(&p.mutex);
        p.writes.push_back(std::move(task));
        // The exchange returns the old value: false for the first task, which starts the timer,
        // and true for later ones, which join that batch.
        schedule = !std::exchange(p.scheduled, true);
    }
    // Parts may be cut on any thread; the timer lives on the application's.
    if (schedule)
        QMetaObject::invokeMethod(
            app,
            [app] {
                // Needs no lock, since this runs only on the application's thread; it keeps the
                // quit connection from being made twice.
                static bool atQuit = false;
                if (!std::exchange(atQuit, true))
                    QObject::connect(app, &QCoreApplication::aboutToQuit, app, &writePending);
                QTimer::singleShot(kWriteDelayMs, app, &writePending);
            },
            Qt::QueuedConnection);
}

void writePending()
{
    std::vector<std::function<void()>> writes;
    {
        // Swapped out under the lock but run after it is released, so slow disk writes do not hold
        // up keepLater. A task added meanwhile finds the flag cleared and starts a new timer.
        Pending& p = pending();
        QMutexLocker lock(&p.mutex);
        writes.swap(p.writes);
        p.scheduled = false;
    }
    for (const auto& write : writes)
        write();
}

} // namespace MorvikAction::PictureDiskCache
