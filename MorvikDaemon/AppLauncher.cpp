/*
 * Asks the session bus whether the configuration application is running, looks for its program on
 * disk, and passes existing absolute paths to KRAction::openFile, keeping no state between calls.
 */
#include "AppLauncher.h"

#include "KRActionUI.h"
#include "MorvikRuntime/MorvikLog.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace AppLauncher {

bool isOptionAppRunning()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Qt gives a null interface() without a connection; having no bus counts as not running.
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QDBusReply<bool> reply = bus.interface()->isServiceRegistered(QString::fromLatin1(kOptionBusName));
    // A failed call leaves the reply invalid, which also reads as not running.
    return reply.isValid() && reply.value();
}

std::optional<std::filesystem::path> findOptionApp()
{
    const QString name = QString::fromLatin1(kOptionProgram);
    const QFileInfo beside(QDir(QCoreApplication::applicationDirPath()).filePath(name));
    // A folder or non-executable file of that name falls through to the PATH search.
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath().toStdString();
    const QString inPath = QStandardPaths::findExecutable(name);
    if (!inPath.isEmpty())
        return inPath.toStdString();
    return std::nullopt;
}

bool openPath(const std::string& path)
{
    if (path.empty())
        return false;
    // A relative path would resolve against whatever folder the daemon was
    // started in: only absolute paths are opened.
    if (!std::filesystem::path(path).is_absolute()) {
        MORVIK_WARNING("launcher path \"%s\" is not absolute; not opened", path.c_str());
        return false;
    }
    const QFileInfo info(QString::fromStdString(path));
    // exists() follows symbolic links, so a link whose target is gone stops here.
    if (!info.exists())
        return false;
    return KRAction::openFile(info.absoluteFilePath());
}

} // namespace AppLauncher
