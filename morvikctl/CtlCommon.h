// Shared plumbing of morvikctl's commands: argument parsing, errors, and
// the connection to the mouse.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

class QCoreApplication;

namespace MorvikCtl {

using Args = std::span<const std::string>;

// Exit codes.
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;  // mouse absent, transfer failed, bad file
inline constexpr int kUsage = 2;   // bad arguments

// Thrown for bad arguments; main prints usage and exits 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Thrown when the mouse or a transfer fails; main prints it and exits 1.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Command {
    const char* name;
    const char* synopsis;
    int (*run)(Args args);
    // One line for the help (and so the manual page) under the synopsis.
    const char* summary = nullptr;
};

// `text` as it may reach a terminal: control characters (C0, DEL, C1) and
// bytes that are not UTF-8 shown as \xNN escapes, a backslash as "\\".
std::string shown(std::string_view text);

long parseNumberArg(std::string_view text, long min, long max, const char* what);
// Profiles are counted as the window counts them, 1 to 5; the mouse's own
// slot numbers (0 to 4) are taken only behind an explicit --slot, so that a
// script written for either count cannot silently pick the wrong profile.
inline constexpr const char* kProfileNumbering =
    "profiles are numbered 1 to 5; for the mouse's slot numbers use --slot 0..4";
// "1".."5": the slot (0..4) of that profile; anything else is a UsageError
// that says how profiles are numbered.
int parseProfileNumber(std::string_view text);
// "0".."4" after --slot: the slot itself.
int parseSlotNumber(std::string_view text);
// The slot a command's profile argument names: exactly PROFILE, "--slot
// SLOT" or "--slot=SLOT".
int profileArg(Args args);

// Starts the device requester and makes sure the mouse is there; throws
// Failure when it is not.
void connectMouse();
// Throws Failure "<what> failed: <why>" when `error` (0 or -errno, as the
// transport answers) is a failure.
void requireTransfer(int error, const std::string& what);

// Tells a running daemon that the profiles on disk changed; a missing bus
// only means no daemon is listening (a line on standard error says so).
void announceSettingsChanged();

// The application object the session bus needs; created on first use.
QCoreApplication& application();

} // namespace MorvikCtl
