// What the tests of the key dialogs, lighting and performance panels share:
// a private data folder and preferences, the virtual mouse behind a socket
// of its own (its command log shows every byte the panels write), the
// profile controller on slot 0, and a host that stands for the main window.
#pragma once

#include "PanelHost.h"
#include "SimProcess.h"
#include "SubWindows.h"

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

namespace KeyPanelsTest {

// Starts the virtual mouse and the requester once per test program; the
// working copy is reloaded from the current profile.
void setUpWorld();

// The simulator's log since the last clear, line by line; and clearing it.
std::vector<std::string> simLog();
void clearSimLog();
using SimTest::writeLine;
// The writes of the log to `addr`, in order (their values).
std::vector<uint8_t> writesTo(const std::vector<std::string>& log, uint16_t addr);
// `morvik-sim ctl` with arguments; true when it answered.
bool simCtl(const std::vector<std::string>& args);

// A host with a window of its own and a busy counter.
class FakeHost : public PanelHost {
public:
    QWidget* hostWindow() override { return &m_window; }
    void raiseBusy() override { ++busy; }
    void lowerBusy() override { busy = busy > 0 ? busy - 1 : 0; }
    int busy = 0;

private:
    QWidget m_window;
};

// A PNG of `widget` into the gallery folder.
bool saveGallery(QWidget* widget, const QString& name);

} // namespace KeyPanelsTest
