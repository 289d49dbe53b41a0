// The on-screen display: from the request to show a picture (what a press
// of the mouse's profile button comes to in the daemon) to the display's
// first painted frame. The first display of a daemon is measured on a new
// handler each time, prepared as the daemon prepares it once its loop is
// idle after start; the floor is a later display of the same handler.
// Target: the first display within 10 ms. Needs a display (xvfb-run).
#include "DealwithMessage.h"
#include "KRNoTitleWindow.h"
#include "ShowMsgView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// Shows the profile picture of `slot` and waits until the display has
// painted it; the time from the request to the paint.
std::optional<double> showAndTime(DealwithMessage& handler, int slot)
{
    const Clock::time_point start = Clock::now();
    ShowMsgView* view = handler.getShowFrmView();
    if (!view)
        return std::nullopt;
    bool painted = false;
    struct Watch : QObject {
        bool* flag;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                *flag = true;
            return false;
        }
    } watch;
    watch.flag = &painted;
    view->installEventFilter(&watch);
    view->showWithImageTag("P" + std::to_string(slot));
    QDeadlineTimer limit(5000);
    while (!painted && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    view->removeEventFilter(&watch);
    if (!painted)
        return std::nullopt;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void hide(DealwithMessage& handler)
{
    if (KRNoTitleWindow* window = handler.showMsgFrm())
        window->hide();
    QCoreApplication::processEvents();
}

void BM_FirstDisplay(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto handler = std::make_unique<DealwithMessage>();
        if (state.range(0))
            handler->prepareDisplay();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const std::optional<double> seconds = showAndTime(*handler, 2);
        if (!seconds) {
            state.SkipWithError("no display painted");
            break;
        }
        state.SetIterationTime(*seconds);
        hide(*handler);
    }
}
// 0: made at the press (as before); 1: prepared when the daemon was idle.
BENCHMARK(BM_FirstDisplay)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LaterDisplay(benchmark::State& state)
{
    DealwithMessage handler;
    if (!showAndTime(handler, 1)) {
        state.SkipWithError("no display painted");
        return;
    }
    hide(handler);
    int slot = 0;
    for (auto _ : state) {
        const std::optional<double> seconds = showAndTime(handler, 1 + (++slot % 5));
        if (!seconds) {
            state.SkipWithError("no display painted");
            break;
        }
        state.SetIterationTime(*seconds);
        hide(handler);
    }
}
BENCHMARK(BM_LaterDisplay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
