// Process-wide state of the configuration application's user interface.
#include "MorvikAction/EndCleanup.h"
#include "MorvikAction/NeedSave.h"

#include <QPointer>

#include <vector>

bool isNeedSave = false;

namespace MorvikAction {

namespace {
struct Cleanup {
    QObject* owner;
    // Becomes null when the owner is destroyed, while the raw pointer beside it serves only as a
    // key for comparison.
    QPointer<QObject> alive;
    std::function<void()> run;
};
std::vector<Cleanup>& cleanups()
{
    static std::vector<Cleanup> list;
    return list;
}
} // namespace

void addEndCleanup(QObject* owner, std::function<void()> cleanup)
{
    // Keeps one cleanup per owner: registering again replaces the earlier one.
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
    // Emptying the shared list first lets a cleanup register or remove entries without disturbing
    // this loop.
    list.swap(cleanups());
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->alive && it->run)
            it->run();
}

} // namespace MorvikAction
