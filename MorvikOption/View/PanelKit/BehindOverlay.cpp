#include "PanelKit/BehindOverlay.h"

#include "PanelKit/LoadView.h"

#include <QEventLoop>

#include <thread>

namespace MorvikAction {

void runBehindOverlay(const std::function<void()>& work, const QString& doing)
{
    if (!doing.isEmpty())
        setLoadViewText(doing);
    showLoadViewPro();
    QEventLoop loop;
    // The quit is queued: posted before the loop runs, it ends the loop as
    // soon as it does.
    std::thread worker([&work, &loop] {
        work();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    hideLoadViewPro();
}

} // namespace MorvikAction
