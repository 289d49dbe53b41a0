// A suite whose process talks to one virtual mouse through the device
// requester, as the application does: the mouse is started once for the
// suite, found by the requester, and let go at the suite's end.
#pragma once

#include "KRDeviceRequester.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "SimProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace SimTest {

class OnSimSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new TempDir();
        socket = dir->file("mouse.sock");
        sim = new SimServerProcess(socket, dir->file("memory.bin"));
        ASSERT_TRUE(sim->start()) << sim->stderrText();
        ::setenv("MORVIK_DEVICE", ("sim:" + socket).c_str(), 1);
        MorvikAction::startListenDev();
        ASSERT_TRUE(MorvikAction::checkListenDev());
    }
    static void TearDownTestSuite()
    {
        MorvikAction::sysDeviceReq = nullptr;
        delete sim;
        sim = nullptr;
        delete dir;
        dir = nullptr;
    }

    static void ctlOk(const std::vector<std::string>& args)
    {
        const Finished f = ctl(socket, args);
        ASSERT_EQ(f.status, 0) << f.err;
    }
    static void clearLog() { ctlOk({"log", "--clear"}); }

    // Unplugs and plugs the mouse and waits until this process has taken in
    // the new arrival.
    static void replug()
    {
        const auto before = MorvikAction::sysDeviceReq.load()->currDevDic();
        ASSERT_TRUE(before.has_value());
        ctlOk({"unplug"});
        ctlOk({"plug"});
        QElapsedTimer guard;
        guard.start();
        for (;;) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            const auto now = MorvikAction::sysDeviceReq.load()->currDevDic();
            if (now && now->service != before->service)
                return;
            ASSERT_LT(guard.elapsed(), kGuardMs) << "the new arrival never came";
        }
    }

    static inline TempDir* dir = nullptr;
    static inline SimServerProcess* sim = nullptr;
    static inline std::string socket;
};

} // namespace SimTest
