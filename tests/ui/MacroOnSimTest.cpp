// A recorded macro reaches the virtual mouse: recorded in the editor, kept
// with OK, played by a button (T Key), written with the buttons of the
// profile; its bytes are read from the simulator's command log.
#include "MacroPanelFixture.h"
#include "MorvikConstants/MemoryMap.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikSync/DeviceSync.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "SimProcess.h"

#include <algorithm>
#include <sstream>

namespace {

using SimTest::writeLine;

TEST_F(MacroPanel, RecordedMacroIsWrittenToTheMouseAsTheMemoryMapSays)
{
    SimTest::TempDir dir;
    const std::string socket = dir.file("mouse.sock");
    SimTest::SimServerProcess sim(socket, dir.file("memory.bin"));
    ASSERT_TRUE(sim.start()) << sim.stderrText();
    ::setenv("MORVIK_DEVICE", ("sim:" + socket).c_str(), 1);
    MorvikAction::startListenDev();
    ASSERT_TRUE(MorvikAction::checkListenDev());

    createByName("A tap");
    const int32_t id = view->currMacroInfo()->macroId;
    QTest::mouseClick(btn(MacroView::kRecord), Qt::LeftButton);
    key(view->stepList(), KEY_A, true, 5000);
    key(view->stepList(), KEY_A, false, 5150);
    QTest::mouseClick(btn(MacroView::kStop), Qt::LeftButton);
    QTest::mouseClick(btn(MacroView::kOk), Qt::LeftButton);
    ASSERT_EQ(view->endTag(), 1);

    // What the T Key dialog gives button 3: the macro, played once.
    _BTN_INFO& b = selProfile().btnInfo[3];
    b.FuncTableId = 6;
    b.MacroID = static_cast<uint32_t>(id);
    b.KeyBit[0] = 1;
    b.KeyBit[1] = 1;
    ASSERT_EQ(SimTest::ctl(socket, {"log", "--clear"}).status, 0);
    MorvikAction::setCurrBtnInfoToDevice();

    const SimTest::Finished log = SimTest::ctl(socket, {"log"});
    ASSERT_EQ(log.status, 0) << log.err;
    std::vector<std::string> lines;
    std::istringstream in(log.out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    const uint16_t area = Morvik::MemoryMap::kMacroData.at(MorvikAction::currSetProfileID, 3);
    const auto at = std::find(lines.begin(), lines.end(), writeLine(area, 0x04));
    ASSERT_NE(at, lines.end()) << log.out;
    ASSERT_GE(lines.end() - at, 4);
    EXPECT_EQ(std::vector<std::string>(at, at + 4),
              (std::vector<std::string>{writeLine(area, 0x04), writeLine(area + 1, 0x01), writeLine(area + 2, 0x01),
                                        writeLine(area + 3, 0x84)}));
    MorvikAction::sysDeviceReq = nullptr;
    selProfile() = {};
}

} // namespace
