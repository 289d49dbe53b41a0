/*
 * Takes the desktop shell's reports of the focused and open windows over the session bus and
 * answers queries about them. A report is first checked for length, then reporter() matches its
 * sender against the owners of the known shell names and returns the follower that receives it.
 * That follower is held by the switcher, which is given a new one when the present one does not
 * belong to the reporting shell. The two queries read whatever follower the switcher has at that
 * moment.
 */
#include "FocusBus.h"

#include "FocusSwitcher.h"
#include "MorvikRuntime/MorvikLog.h"
#include "ShellFocusFollower.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {

using Shell = ShellFocusFollower::Shell;

// The shells that report, by the bus name their connection owns.
struct ShellName {
    const char* busName;
    Shell shell;
};
constexpr ShellName kShells[] = {
    {"org.gnome.Shell", Shell::Gnome},
    {"org.kde.KWin", Shell::KWin},
};

// A report carries a few names or one line per window: more than this is
// no shell's report.
constexpr qsizetype kMaxReport = 256 * 1024;

} // namespace

FocusBus::FocusBus(FocusSwitcher& switcher) : m_switcher(switcher)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    m_registered = bus.isConnected() && bus.registerObject(QString::fromLatin1(kPath), this,
                                                           QDBusConnection::ExportScriptableSlots);
    if (!m_registered)
        MORVIK_WARNING("the focus reports of the desktop's shell cannot be taken: %s is taken on the bus", kPath);
}

FocusBus::~FocusBus()
{
    // Only a registration made here is undone; if the path was taken, it belongs to another
    // object.
    if (m_registered)
        QDBusConnection::sessionBus().unregisterObject(QString::fromLatin1(kPath));
}

ShellFocusFollower* FocusBus::reporter()
{
    // The sender and the connection are known only during a bus call, so this must run inside a
    // slot called over the bus. The sender is a unique name such as ":1.42", which is also what
    // serviceOwner returns for a well-known name. Asking at each report follows a shell that
    // restarted under a new unique name.
    const QString sender = message().service();
    QDBusConnectionInterface* names = connection().interface();
    const ShellName* from = nullptr;
    for (const ShellName& s : kShells) {
        const auto owner = names ? names->serviceOwner(QString::fromLatin1(s.busName)) : QDBusReply<QString>();
        if (owner.isValid() && owner.value() == sender)
            from = &s;
    }
    if (!from) {
        sendErrorReply(QDBusError::AccessDenied,
                       QStringLiteral("only the desktop's shell (the owner of org.gnome.Shell or org.kde.KWin) "
                                      "reports the focused window"));
        return nullptr;
    }
    // The shell reports: its word is followed from now on, whatever the
    // session seemed to offer at start.
    auto* follower = dynamic_cast<ShellFocusFollower*>(m_switcher.follower());
    // True as well when there is no follower or one of another kind, since the cast gives null. A
    // follower for the same shell is kept, so its focus and window reports reach one object.
    if (!follower || follower->shell() != from->shell) {
        auto reported = std::make_unique<ShellFocusFollower>(from->shell);
        // Taken before the move, which leaves `reported` empty.
        follower = reported.get();
        m_switcher.follow(std::move(reported));
    }
    return follower;
}

void FocusBus::FocusChanged(const QString& application)
{
    // Counted in UTF-16 units, not bytes; exactly 262144 still passes.
    if (application.size() > kMaxReport) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("the report is too long"));
        return;
    }
    if (ShellFocusFollower* follower = reporter())
        follower->focusReported(application.toStdString());
}

void FocusBus::WindowsChanged(const QString& windows)
{
    if (windows.size() > kMaxReport) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("the report is too long"));
        return;
    }
    if (ShellFocusFollower* follower = reporter())
        follower->windowsReported(windows.toStdString());
}

QStringList FocusBus::OpenWindows(QStringList& titles)
{
    QStringList applications;
    titles.clear();
    if (FocusFollower* follower = m_switcher.follower()) {
        for (const auto& w : follower->openWindows()) {
            // Both lists grow together, so an application and its title share an index; without a
            // follower both are empty.
            applications.append(QString::fromStdString(w.application));
            titles.append(QString::fromStdString(w.title));
        }
    }
    return applications;
}

QString FocusBus::FocusState()
{
    FocusFollower* follower = m_switcher.follower();
    if (!follower)
        return QString::fromStdString(m_switcher.whyNotFollowing());
    const auto* shell = dynamic_cast<ShellFocusFollower*>(follower);
    // An empty answer means there is nothing to explain: the follower is not shell-based, or its
    // shell has reported.
    if (!shell || shell->reported())
        return QString();
    if (shell->shell() == Shell::Gnome)
        return QStringLiteral("GNOME Shell has not reported it: turn on its extension with \"gnome-extensions "
                              "enable %1\", and log in again if GNOME Shell does not know it yet")
            .arg(QString::fromLatin1(ShellFocusFollower::kGnomeExtensionUuid));
    return QStringLiteral("KWin has not reported the focused window: the daemon's KWin script (%1) did not start")
        .arg(QString::fromLatin1(ShellFocusFollower::kKWinScriptName));
}
