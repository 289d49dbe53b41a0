// Process-wide state of the configuration application's user interface.
#include "PanelKit/EndCleanup.h"
#include "PanelKit/NeedSave.h"

#include "MorvikDaemonLink/NotifyDaemon.h"
#include "MorvikSync/DeviceWorker.h"

#include <QCoreApplication>

#include <QPointer>

#include <vector>

// Holds process-wide flags and runs the shutdown once: endApplication joins the transfer, runs the
// registered cleanups, calls the release hook, queues the loop's exit, then sends any relaunch
// request.
bool isNeedSave = false;

namespace MorvikAction {

namespace {
struct Cleanup {
    QObject* owner;
    // Turns null when the owner dies; `owner` itself is only compared, never dereferenced.
    QPointer<QObject> alive;
    std::function<void()> run;
};
bool gEnding = false;

std::function<void()>& instanceRelease()
{
    static std::function<void()> release;
    return release;
}

std::vector<Cleanup>& cleanups()
{
    static std::vector<Cleanup> list;
    return list;
}
} // namespace

void addEndCleanup(QObject* owner, std::function<void()> cleanup)
{
    // Registering an owner again replaces its earlier cleanup.
    removeEndCleanup(owner);
    cleanups().push_back({owner, owner, std::move(cleanup)});
    QObject::connect(owner, &QObject::destroyed, [owner] { removeEndCleanup(owner); });
}

void removeEndCleanup(QObject* owner)
{
    std::erase_if(cleanups(), [owner](const Cleanup& c) { return c.owner == owner; });
}

void runEndCleanups()
{
    std::vector<Cleanup> list;
    // Taken out first, so cleanups that add or remove entries cannot disturb this loop.
    list.swap(cleanups());
    // Newest first: A, B, C run as C, B, A.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->alive && it->run)
            it->run();
}

void setInstanceRelease(std::function<void()> release)
{
    instanceRelease() = std::move(release);
}

bool isAppEnding()
{
    return gEnding;
}

void endApplication(bool relaunch)
{
    if (gEnding)
        return;
    // Set before the work, so a nested call returns at once, its `relaunch` ignored.
    gEnding = true;
    joinTransfer();
    runEndCleanups();
    if (instanceRelease())
        instanceRelease()();
    // exit() before the loop runs would be lost: queue it.
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    if (relaunch)
        sendRelaunchDaemon();
}

} // namespace MorvikAction
