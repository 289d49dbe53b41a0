// The configuration application as a whole: the one instance per session
// (the session-bus name com.vexo.MorvikOption), the main window with its
// panel, the loading overlay hook of the device transfers, and the end.
// main.cpp only creates the QApplication and calls run(); tests call
// start() in their own process and drive the window.
#pragma once

#include "KRNoTitleWindow.h"
#include "MainView.h"

#include <QPointer>

class AppDelegate {
public:
    static constexpr const char* kBusName = "com.vexo.MorvikOption";

    // The process's delegate.
    static AppDelegate& shared();

    // Takes the bus name, builds the main window and shows it. False when
    // another instance owns the name or the application ended during its
    // start (mouse missing): then nothing is shown, and the event loop only
    // runs the queued end.
    bool start();
    // start(), then the event loop; the exit status.
    int run();

    KRNoTitleWindow* window() const { return m_window; }
    MainView* mainView() const { return m_mainView; }

    // Closing the main window ends the application.
    static bool applicationShouldTerminateAfterLastWindowClosed() { return true; }
    void showAboutPro();

private:
    AppDelegate() = default;
    void applicationDidFinishLaunching();

    QPointer<KRNoTitleWindow> m_window;
    QPointer<MainView> m_mainView;
};
