// Creates the QApplication before the first test. Windows are drawn on the X
// server (xcb) that CI runs the tests under; without a display (a plain
// terminal) the offscreen platform stands in. A program that asked for it
// (linking OwnXServer.cpp) draws on an X server of each process's own.
#include "QtTestApp.h"

#include "PrivateXServer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
// Set during static initialisation, read once the tests start.
bool gOwnXServerAsked = false;

class QtAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (gOwnXServerAsked)
            startOwnXServer();
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
        static int argc = 1;
        static char name[] = "morvik-ui-tests";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
        parkPointer();
    }
    void TearDown() override
    {
        m_app.reset();
        m_xServer.reset();
    }

private:
    // Only where the tests would draw on an X server: without a display
    // the offscreen platform needs none. DISPLAY and XAUTHORITY name the
    // private server from here on, for the application and for the
    // programs a test starts (the daemon, the instances it starts).
    void startOwnXServer()
    {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (qEnvironmentVariableIsEmpty("DISPLAY") || (!platform.isEmpty() && platform != "xcb"))
            return;
        if (!MorvikUiTest::PrivateXServer::available()) {
            std::fprintf(stderr, "no Xvfb: these tests share the display %s\n", qgetenv("DISPLAY").constData());
            return;
        }
        std::string why;
        m_xServer = MorvikUiTest::PrivateXServer::start(&why);
        if (!m_xServer) {
            ADD_FAILURE() << "an X server of this test's own: " << why;
            return;
        }
        ::setenv("DISPLAY", m_xServer->display().c_str(), 1);
        ::setenv("XAUTHORITY", m_xServer->authorityFile().c_str(), 1);
    }

    // The tests that run side by side on the shared X server share its
    // pointer: a window mapping where another test left the pointer (or
    // where the server put it, the screen's centre, where the dialogs are)
    // would be hovered without the test asking. Every test program starts
    // with the pointer in the bottom-right corner, which no window is
    // centred on (on a server of its own too, whose pointer starts at the
    // centre); only a test that means to hover moves it, and such a
    // program runs on a server of its own.
    static void parkPointer()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (screen && QGuiApplication::platformName() == QLatin1String("xcb"))
            QCursor::setPos(screen, screen->geometry().bottomRight());
    }

    std::unique_ptr<MorvikUiTest::PrivateXServer> m_xServer;  // outlives the application's connection
    std::unique_ptr<QApplication> m_app;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);
} // namespace

void MorvikUiTest::runOnOwnXServer()
{
    gOwnXServerAsked = true;
}
