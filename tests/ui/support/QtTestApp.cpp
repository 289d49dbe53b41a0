// Creates the QApplication before the first test. Windows are drawn on the X
// server (xcb) that CI runs the tests under; without a display (a plain
// terminal) the offscreen platform stands in.
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QScreen>

#include <memory>

namespace {
class QtAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
        static int argc = 1;
        static char name[] = "morvik-ui-tests";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
        parkPointer();
    }
    void TearDown() override { m_app.reset(); }

private:
    // The tests that run side by side share the X server, and so its
    // pointer: a window mapping where another test left the pointer (or
    // where the server put it, the screen's centre, where the dialogs are)
    // would be hovered without the test asking. Every test program starts
    // with the pointer in the bottom-right corner, which no window is
    // centred on; only a test that means to hover moves it.
    static void parkPointer()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (screen && QGuiApplication::platformName() == QLatin1String("xcb"))
            QCursor::setPos(screen, screen->geometry().bottomRight());
    }

    std::unique_ptr<QApplication> m_app;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);
} // namespace
