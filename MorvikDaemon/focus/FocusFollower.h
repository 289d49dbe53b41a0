// Follows which application holds the keyboard focus, through whatever the
// session offers: the X11 root window's active-window property, a Wayland
// compositor's foreign-toplevel list, or the reports of the desktop's shell
// (the GNOME Shell extension, the KWin script) over the session bus. Event
// driven: the display connection's descriptor sits in the event loop.
#pragma once

#include <QObject>

#include <memory>
#include <string>
#include <vector>

class FocusFollower : public QObject {
    Q_OBJECT
public:
    // One window open now, as the rules dialog offers it: the name a rule
    // takes (window class or app id) and its title.
    struct OpenWindow {
        std::string application;
        std::string title;
        bool operator==(const OpenWindow&) const = default;
    };
    // The most windows a list holds: more than anyone has open.
    static constexpr size_t kMaxOpenWindows = 512;
    // Titles are cut to this many bytes (at a character's start).
    static constexpr size_t kMaxTitleLength = 256;

    // The follower this session allows; none (with the reason in `why`) when
    // the session offers no way to learn the focused application.
    static std::unique_ptr<FocusFollower> open(std::string* why);

    // What is followed, for the log ("X11", "Wayland", "GNOME Shell", "KWin").
    virtual const char* kind() const = 0;
    // The windows open now, with a name; empty when none is known.
    virtual std::vector<OpenWindow> openWindows() { return {}; }

signals:
    // Another application got the focus: its names, most specific first
    // (X11: the class, then the instance name; Wayland: the app id).
    void focused(const std::vector<std::string>& names);
};

// `text` cut to at most `limit` bytes without splitting a UTF-8 character.
std::string cutUtf8(const std::string& text, size_t limit);
