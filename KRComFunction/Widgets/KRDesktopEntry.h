// What is needed of a freedesktop .desktop file to launch it without a
// shell: the [Desktop Entry] group's Exec line, split into a program and its
// arguments by the entry's own quoting rules.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace KRDesktopEntry {

// The Exec value of the [Desktop Entry] group of `content`; none when the
// group or the key is missing.
std::optional<QString> execLine(const QString& content);

// Splits an Exec value into words (double quotes with \" \` \$ \\ escapes),
// drops the field codes (%f %F %u %U ...) and turns %% into %. Empty when
// the line is empty, its quoting is broken or its program word is empty.
QStringList splitExec(const QString& exec);

} // namespace KRDesktopEntry
