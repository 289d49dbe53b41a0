// The mouse's input reports through the daemon: a hidraw report of any
// length into the 16-byte block and the handler's decoding, or a line of
// the virtual mouse's report stream. No display is shown (the on-screen
// display is off) and no session bus is reached.
#include "DealwithMessage.h"
#include "FuzzHome.h"
#include "KRDeviceBackend.h"
#include "MorvikPrefs/AppPreferences.h"
#include "SimWire.h"

#include <QApplication>

#include <memory>
#include <string_view>

namespace {
DealwithMessage* g_handler = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzHome::setUp();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    ::setenv("MORVIK_TIME_SCALE", "0", 1);
    MorvikAction::AppPreferences().setBool(MorvikAction::kPrefOSDTag, false);
    static QApplication app(*argc, *argv);
    g_handler = new DealwithMessage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] & 1) {
        KRReportBlock block;
        KRFillReportBlock(block, data + 1, size - 1);
        g_handler->dealWithMsg(block.data());
    } else {
        // A report line as the virtual mouse's watch connection carries it.
        KRSim::ReportEvent report;
        if (KRSim::parseReportEvent(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), report)) {
            KRReportBlock block;
            KRFillReportBlock(block, report.bytes.data(), report.size);
            g_handler->dealWithMsg(block.data());
        }
    }
    return 0;
}
