#include "PanelKit/PictureDiskCache.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace MorvikAction::PictureDiskCache {

namespace {
void writeNow(const QString& folder, const QString& stem, const QString& file,
              const std::function<bool(QIODevice&)>& write)
{
    if (!QDir().mkpath(folder))
        return;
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

void keepWhenIdle(const QString& folder, const QString& stem, const QString& file,
                  std::function<bool(QIODevice&)> write)
{
    auto task = [folder, stem, file, write = std::move(write)] { writeNow(folder, stem, file, write); };
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, task, Qt::QueuedConnection);
    else
        task();
}

} // namespace MorvikAction::PictureDiskCache
