// This program's tests move the X pointer, so each of its processes draws
// on an X server of its own: the pointer of the display the suite gave it
// stays where it was.
#include "PrivateXServer.h"
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <xcb/xcb.h>

namespace {

std::string fromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// What the suite started the program with, read before the first test.
const std::string kGivenDisplay = fromEnvironment("DISPLAY");
const std::string kGivenAuthority = fromEnvironment("XAUTHORITY");

// Where the pointer of `display` is, asked through a connection of its own
// with the suite's authority file; none when the server cannot be reached.
std::optional<QPoint> pointerOn(const std::string& display)
{
    const std::string ours = fromEnvironment("XAUTHORITY");
    ::setenv("XAUTHORITY", kGivenAuthority.c_str(), 1);
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    ::setenv("XAUTHORITY", ours.c_str(), 1);
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(c, xcb_disconnect);
    if (xcb_connection_has_error(c))
        return std::nullopt;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const std::unique_ptr<xcb_query_pointer_reply_t, void (*)(void*)> reply(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, screen->root), nullptr), std::free);
    if (!reply)
        return std::nullopt;
    return QPoint(reply->root_x, reply->root_y);
}

} // namespace

TEST(OwnXServer, ThePointerMovedByATestStaysOnTheServerOfItsProcess)
{
    if (kGivenDisplay.empty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "no X server given: the tests draw offscreen";
    if (!MorvikUiTest::PrivateXServer::available())
        GTEST_SKIP() << "no Xvfb to start: the tests share the display they were given";
    EXPECT_NE(fromEnvironment("DISPLAY"), kGivenDisplay) << "the program draws on the display it was given";
    // A point no test parks the pointer at (they park it in the
    // bottom-right corner).
    const QPoint moved(123, 77);
    QCursor::setPos(QGuiApplication::primaryScreen(), moved);
    ASSERT_TRUE(MorvikUiTest::waitUntil([&] { return QCursor::pos() == moved; }));
    const std::optional<QPoint> given = pointerOn(kGivenDisplay);
    ASSERT_TRUE(given) << "the display " << kGivenDisplay << " cannot be reached";
    EXPECT_NE(*given, moved) << "the pointer of the shared display moved";
}
