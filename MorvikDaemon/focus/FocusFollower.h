// Follows which application holds the keyboard focus, through whatever the
// session offers: the X11 root window's active-window property, or a
// Wayland compositor's foreign-toplevel list. Event driven: the display
// connection's descriptor sits in the event loop.
#pragma once

#include <QObject>

#include <memory>
#include <string>
#include <vector>

class FocusFollower : public QObject {
    Q_OBJECT
public:
    // The follower this session allows; none (with the reason in `why`) when
    // the session offers no way to learn the focused application.
    static std::unique_ptr<FocusFollower> open(std::string* why);

    // What is followed, for the log ("X11", "Wayland").
    virtual const char* kind() const = 0;

signals:
    // Another application got the focus: its names, most specific first
    // (X11: the class, then the instance name; Wayland: the app id).
    void focused(const std::vector<std::string>& names);
};
