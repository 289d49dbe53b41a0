// Opening the main window's sub-windows: from the click on the button that
// opens one to its first painted frame. The floor is the single-key dialog,
// measured in the same run. The picture cache is emptied before every open,
// as for the first open of a session; what an earlier session keeps on disk
// (kept backgrounds and parts) is there, except for the first open. Before
// each click the pointer comes onto the button, as a user's does.
// Target: every sub-window within 2 x the single-key dialog (x_floor: each
// open of a sub-window follows one of the dialog).
//
// One main window on a virtual mouse of its own (the device's delays scaled
// to nothing). Needs a display and its own session bus:
//   dbus-run-session -- xvfb-run -a bench/bench_panel_open
#include "KRNoTitleWindow.h"
#include "MainView.h"
#include "MainWindowHarness.h"
#include "PanelHost.h"
#include "PanelKit/PictureDiskCache.h"
#include "PanelKit/Pictures.h"
#include "WindowControls.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdlib>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;
using MorvikUiTest::waitUntil;

MorvikUiTest::MainWindowHarness* gHarness = nullptr;

// Marks the moment the first paint of any widget of `window` is done.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* window, std::optional<Clock::time_point>& painted)
        : QObject(window), m_window(window), m_painted(painted)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == m_window && !m_seen) {
            m_seen = true;
            qApp->removeEventFilter(this);
            // After this paint and the others of the same frame.
            QTimer::singleShot(0, m_window, [this] {
                m_painted = Clock::now();
                m_window->close();
            });
        }
        return false;
    }

private:
    QWidget* m_window;
    std::optional<Clock::time_point>& m_painted;
    bool m_seen = false;
};

// One open of the sub-window the button `buttonTag` opens, from the click to
// its first painted frame, in seconds; none when it did not paint and close.
std::optional<double> openOnce(int buttonTag)
{
    MainView* v = gHarness->view();
    MorvikAction::clearPictureCache();
    std::optional<Clock::time_point> painted;
    auto previous = MorvikAction::setSubWindowObserver(
        [&](KRNoTitleWindow* window) { new FirstPaintWatch(window, painted); });
    KRButton* target = MorvikUiTest::buttonWithTag(v, buttonTag);
    // A user's pointer comes onto the button before it clicks: off it and
    // back (as the window is told, without moving the display's pointer),
    // then what the application does meanwhile is done.
    QWindow* window = v->window()->windowHandle();
    QTest::mouseMove(window, QPoint(1, 1));
    QTest::mouseMove(window, target->mapTo(v->window(), target->rect().center()));
    QCoreApplication::processEvents();
    const Clock::time_point start = Clock::now();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    const bool done = waitUntil([&] { return painted && v->busyCount() == 0; }, 20000);
    MorvikAction::setSubWindowObserver(previous);
    if (!done)
        return std::nullopt;
    // What an open keeps on disk is there for the next, as it is for the
    // first open of a later session (it is written half a second later).
    MorvikAction::PictureDiskCache::writePending();
    return std::chrono::duration<double>(*painted - start).count();
}

// Times the opens of `buttonTag`. With `againstFloor`, every open follows
// one of the single-key dialog, and the counters give the floor of this
// run and the ratio to it (x_floor): the machine's drift from one
// benchmark to the next does not move the ratio.
void openPanel(benchmark::State& state, int buttonTag, bool againstFloor = true)
{
    double panel = 0;
    double floor = 0;
    for (auto _ : state) {
        const std::optional<double> floorOpen = againstFloor ? openOnce(MainView::kTagSingle) : 0.0;
        const std::optional<double> open = floorOpen ? openOnce(buttonTag) : std::nullopt;
        if (!open) {
            state.SkipWithError("the sub-window did not paint and close");
            break;
        }
        state.SetIterationTime(*open);
        panel += *open;
        floor += *floorOpen;
    }
    if (againstFloor && floor > 0) {
        state.counters["floor_ms"] = 1e3 * floor / double(state.iterations());
        state.counters["x_floor"] = panel / floor;
    }
}

void BM_SingleKeyDialog(benchmark::State& state) { openPanel(state, MainView::kTagSingle, false); }
void BM_TKeyDialog(benchmark::State& state) { openPanel(state, MainView::kTagTKey); }
void BM_LightingPanel(benchmark::State& state) { openPanel(state, MainView::kTagLightOption); }
void BM_MacroEditor(benchmark::State& state) { openPanel(state, MainView::kTagMacro); }
void BM_PerformancePanel(benchmark::State& state) { openPanel(state, MainView::kTagSetting); }

BENCHMARK(BM_SingleKeyDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_TKeyDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LightingPanel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_MacroEditor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PerformancePanel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("MORVIK_TIME_SCALE", "0", 1);
    QApplication app(argc, argv);
    MorvikUiTest::MainWindowHarness harness(0);
    if (!harness.startApp()) {
        std::fputs("the main window did not start\n", stderr);
        return 1;
    }
    // Button 4: the key dialogs open for it (button 1 is the last left click).
    MorvikUiTest::control<KRSetpPanelObj>(harness.view(), "selBtnSetp")->selectindex(4);
    gHarness = &harness;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gHarness = nullptr;
    return 0;
}
