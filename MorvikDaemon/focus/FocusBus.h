// The daemon's own object on the session bus (/com/vexo/MorvikDaemon,
// interface com.vexo.MorvikDaemon.Focus of the shipped interface file): the
// desktop's shell reports the focused window and its open windows here, and
// the rules dialog asks for the open windows and whether the focus is
// followed.
//
// Any program of the user can call the object, and a report switches the
// mouse's profile, so a report counts only from the connection that owns
// org.gnome.Shell or org.kde.KWin when it arrives: the bus daemon stamps
// every message with its sender's unique name, which no peer can choose,
// and the extension runs inside GNOME Shell's process, the script inside
// KWin's, on the connection that owns the shell's name. A report from any
// other connection is answered AccessDenied and changes nothing.
#pragma once

#include <QDBusContext>
#include <QObject>
#include <QStringList>

class FocusSwitcher;

class FocusBus : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.vexo.MorvikDaemon.Focus")
public:
    static constexpr const char* kPath = "/com/vexo/MorvikDaemon";
    static constexpr const char* kInterface = "com.vexo.MorvikDaemon.Focus";

    // Registers the object on the session bus; registered() says whether
    // that worked.
    explicit FocusBus(FocusSwitcher& switcher);
    ~FocusBus() override;
    bool registered() const { return m_registered; }

public slots:
    Q_SCRIPTABLE void FocusChanged(const QString& application);
    Q_SCRIPTABLE void WindowsChanged(const QString& windows);
    Q_SCRIPTABLE QStringList OpenWindows(QStringList& titles);
    Q_SCRIPTABLE QString FocusState();

private:
    class ShellFocusFollower* reporter();

    FocusSwitcher& m_switcher;
    bool m_registered = false;
};
