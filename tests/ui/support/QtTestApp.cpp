// Creates the QApplication before the first test. Windows are drawn on the X
// server (xcb) that CI runs the tests under; without a display (a plain
// terminal) the offscreen platform stands in.
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QApplication>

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
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);
} // namespace
