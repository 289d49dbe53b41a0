// The focus as the desktop's shell reports it (GNOME Shell's extension, the
// KWin script) over the daemon's bus object: a report counts only from the
// connection that owns the shell's bus name, and switches the mouse by the
// rules; anyone else is refused and changes nothing. The reports also give
// the daemon its window list, and until one comes under GNOME the daemon
// says how to turn the extension on. The reports' text is read within
// bounds.
#include "DaemonHarness.h"
#include "FocusBus.h"
#include "FocusSwitcher.h"
#include "KRNoTitleWindow.h"
#include "MorvikPrefs/FocusRules.h"
#include "ShellFocusFollower.h"
#include "ShowMsgView.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using DaemonTest::Harness;

void saveRules(const std::vector<MorvikAction::FocusRule>& list)
{
    MorvikAction::FocusRules rules;
    for (const auto& rule : list)
        ASSERT_FALSE(rules.add(rule.application, rule.slot));
    ASSERT_TRUE(rules.save());
}

bool osdShows(Harness& h, int32_t slot)
{
    KRNoTitleWindow* window = h.handler().showMsgFrm();
    if (!window || !window->isVisible())
        return false;
    auto* view = static_cast<ShowMsgView*>(window->contentView());
    return view->showImage() == *view->picture("P" + std::to_string(slot + 1));
}

// A program on the bus with a connection of its own, owning `busName`
// when one is given (the shell's connection owns the shell's name).
class Peer {
public:
    explicit Peer(const QString& busName)
        : m_name(QStringLiteral("morvik-shell-peer-%1").arg(++s_count)),
          m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_name))
    {
        if (!busName.isEmpty())
            m_owns = m_bus.registerService(busName);
        m_busName = busName;
    }
    ~Peer()
    {
        if (m_owns)
            m_bus.unregisterService(m_busName);
        QDBusConnection::disconnectFromBus(m_name);
    }
    bool ready() const { return m_bus.isConnected() && (m_busName.isEmpty() || m_owns); }

    // Calls the daemon's `method` without waiting (the daemon answers on
    // this thread's loop); the answer is in reply() once answered().
    void call(const char* method, const QVariantList& arguments = {})
    {
        // The daemon's handler runs in this process, on its main connection.
        QDBusMessage m = QDBusMessage::createMethodCall(QDBusConnection::sessionBus().baseService(),
                                                        QString::fromLatin1(FocusBus::kPath),
                                                        QString::fromLatin1(FocusBus::kInterface),
                                                        QString::fromLatin1(method));
        m.setArguments(arguments);
        m_reply.reset();
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(m), nullptr);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [this, watcher] {
            m_reply = watcher->reply();
            watcher->deleteLater();
        });
    }
    bool answered() const { return m_reply.has_value(); }
    const QDBusMessage& reply() const { return *m_reply; }

private:
    static inline int s_count = 0;
    QString m_name;
    QDBusConnection m_bus;
    QString m_busName;
    bool m_owns = false;
    std::optional<QDBusMessage> m_reply;
};

TEST(ShellReports, OnlyTheConnectionOwningTheShellsNameSwitchesTheMouse)
{
    saveRules({{"MorvikShellGame", 4}});
    struct Case {
        const char* who;
        QString busName;
        bool accepted;
        const char* kind;  // the follower after the report
    };
    const Case cases[] = {
        {"GNOME Shell", QStringLiteral("org.gnome.Shell"), true, "GNOME Shell"},
        {"KWin", QStringLiteral("org.kde.KWin"), true, "KWin"},
        {"a program without a name", QString(), false, "X11"},
        {"a program owning another name", QStringLiteral("org.example.Shell"), false, "X11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        Harness::ctl({"log", "--clear"});
        Harness h;
        FocusSwitcher& focus = h.handler().focusSwitcher();
        h.wakeOn(&focus, &FocusSwitcher::focusHandled);
        ASSERT_STREQ(focus.follower()->kind(), "X11") << "the tests' session is an X server's";
        Peer peer(c.busName);
        ASSERT_TRUE(peer.ready());
        const int before = focus.focusChanges();
        const bool ok = h.run({
            {"the report", [&] { peer.call("FocusChanged", {QStringLiteral("MorvikShellGame\tgame")}); },
             [&] { return peer.answered(); }},
        });
        ASSERT_TRUE(ok) << h.failure;
        if (!c.accepted) {
            EXPECT_EQ(peer.reply().errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
            // The report was looked at before the answer went out.
            EXPECT_EQ(focus.pendingFocusChanges(), 0u);
            EXPECT_EQ(focus.focusChanges(), before);
        } else {
            EXPECT_EQ(peer.reply().type(), QDBusMessage::ReplyMessage) << peer.reply().errorMessage().toStdString();
            ASSERT_TRUE(h.run({{"slot 4 on the display", [] {}, [&] { return osdShows(h, 3); }}})) << h.failure;
        }
        EXPECT_STREQ(focus.follower()->kind(), c.kind);
    }
}

TEST(ShellReports, UnderGnomeTheDaemonSaysHowToTurnTheExtensionOnUntilItReports)
{
    ::setenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME", 1);
    Harness h;
    ::unsetenv("XDG_CURRENT_DESKTOP");
    ASSERT_STREQ(h.handler().focusSwitcher().follower()->kind(), "GNOME Shell");
    Peer dialog{QString()};
    Peer shell(QStringLiteral("org.gnome.Shell"));
    ASSERT_TRUE(dialog.ready() && shell.ready());
    const auto ask = [&](const char* method) {
        dialog.call(method);
        EXPECT_TRUE(h.run({{method, [] {}, [&] { return dialog.answered(); }}})) << h.failure;
        return dialog.reply();
    };
    EXPECT_TRUE(ask("FocusState").arguments().value(0).toString().contains(
        QStringLiteral("\"gnome-extensions enable morvik-focus@vexo.com\"")))
        << ask("FocusState").arguments().value(0).toString().toStdString();
    EXPECT_TRUE(qdbus_cast<QStringList>(ask("OpenWindows").arguments().value(0)).isEmpty());

    shell.call("WindowsChanged", {QStringLiteral("org.example.Paint\tUntitled\tpicture\n\tno application\nMorvikShellGame")});
    ASSERT_TRUE(h.run({{"the window report", [] {}, [&] { return shell.answered(); }}})) << h.failure;
    ASSERT_EQ(shell.reply().type(), QDBusMessage::ReplyMessage) << shell.reply().errorMessage().toStdString();
    EXPECT_EQ(ask("FocusState").arguments().value(0).toString(), QString());
    const QDBusMessage windows = ask("OpenWindows");
    EXPECT_EQ(qdbus_cast<QStringList>(windows.arguments().value(0)),
              (QStringList{QStringLiteral("org.example.Paint"), QStringLiteral("MorvikShellGame")}));
    EXPECT_EQ(qdbus_cast<QStringList>(windows.arguments().value(1)),
              (QStringList{QStringLiteral("Untitled\tpicture"), QString()}));
}

TEST(ShellReports, TheReportsAreReadWithinBounds)
{
    ShellFocusFollower follower(ShellFocusFollower::Shell::KWin);
    std::vector<std::vector<std::string>> seen;
    QObject::connect(&follower, &FocusFollower::focused,
                     [&](const std::vector<std::string>& names) { seen.push_back(names); });
    const std::string tooLong(256, 'x');
    struct Case {
        std::string report;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"org.example.Paint\tPaint\tpaint", {"org.example.Paint", "Paint", "paint"}},
        {"Paint\tPaint\t\tpaint", {"Paint", "paint"}},  // each name once, empty ones left out
        {"", {}},                                       // no window has the focus
        {tooLong + "\tPaint", {"Paint"}},               // longer than any rule can hold
        {"a\tb\tc\td\te", {"a", "b", "c", "d"}},        // a few names at most
    };
    for (const Case& c : cases) {
        seen.clear();
        follower.focusReported(c.report);
        ASSERT_EQ(seen.size(), 1u) << c.report;
        EXPECT_EQ(seen.front(), c.names) << c.report;
    }

    std::string many;
    for (size_t i = 0; i < FocusFollower::kMaxOpenWindows + 10; ++i)
        many += "app" + std::to_string(i) + "\ttitle\n";
    follower.windowsReported(many);
    EXPECT_EQ(follower.openWindows().size(), FocusFollower::kMaxOpenWindows);

    // A title is cut at a character's start, never inside one.
    const std::string euros = std::string(FocusFollower::kMaxTitleLength - 1, 'a') + "\xe2\x82\xac";
    follower.windowsReported("Paint\t" + euros);
    ASSERT_EQ(follower.openWindows().size(), 1u);
    EXPECT_EQ(follower.openWindows().front().title, std::string(FocusFollower::kMaxTitleLength - 1, 'a'));
}

} // namespace
