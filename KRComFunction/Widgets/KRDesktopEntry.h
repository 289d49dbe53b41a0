// What is needed of a freedesktop .desktop file to launch it without a
// shell: the [Desktop Entry] group's keys, its Exec line split into a
// program and its arguments by the entry's own quoting rules, and the rules
// that say whether the entry may be started at all.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace KRDesktopEntry {

// An entry is a few lines of text; anything larger is not one, and reading
// it whole would let one file take the program's memory and time.
inline constexpr qint64 kMaxEntrySize = 64 * 1024;

// The text of the entry file at `path`; none (with the reason in `why`)
// when it cannot be read or is larger than kMaxEntrySize. Never reads more
// than kMaxEntrySize + 1 bytes.
std::optional<QString> readEntry(const QString& path, QString* why);

// The value of `key` in the [Desktop Entry] group of `content`, with the
// string escapes undone; none when the group or the key is missing.
std::optional<QString> value(const QString& content, const QString& key);

// The Exec value of the [Desktop Entry] group of `content`; none when the
// group or the key is missing.
std::optional<QString> execLine(const QString& content);

// Splits an Exec value into words (double quotes with \" \` \$ \\ escapes),
// drops the field codes (%f %F %u %U ...) and turns %% into %. Empty when
// the line is empty, its quoting is broken or its program word is empty.
QStringList splitExec(const QString& exec);

// The executable a program word of an entry names: an absolute path to an
// executable file, or a bare name found in PATH. Empty for anything else: a
// relative path such as "./run.sh" would depend on the working folder of
// whoever starts the entry.
QString resolveProgram(const QString& word);

// What starting an entry comes to: the program (absolute) and its
// arguments, or the reason the entry is not started.
struct Command {
    QString program;
    QStringList arguments;
};
struct Decision {
    std::optional<Command> command;
    QString refusal;  // set when command is none
};

// Whether and how the entry `content` is started. Not started: an entry
// marked Hidden=true (it counts as deleted), one whose TryExec program is
// not installed, one without a usable Exec line, or one whose program is
// not an absolute path or a name in PATH.
Decision decide(const QString& content);

} // namespace KRDesktopEntry
