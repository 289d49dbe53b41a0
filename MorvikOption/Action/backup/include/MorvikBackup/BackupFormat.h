// The backup file of the whole mouse: its five slot profiles, which profile
// is active, the macro library its buttons play and the application's
// preferences, as one JSON document (docs/backup-format.md).
//
// Reading is strict: anything that is not exactly a backup this version
// can restore (another format, a damaged or edited file, another device, a
// field the mouse cannot take) is refused with one line saying why.
#pragma once

#include "MorvikCodecs/DeviceRecords.h"
#include "NodeData.h"

#include <QByteArray>
#include <QJsonObject>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace MorvikAction::Backup {

inline constexpr int kFormat = 1;
// Larger files are refused before they are parsed: five profiles and a
// full macro library take well under this.
inline constexpr qint64 kMaxFileSize = 8 * 1024 * 1024;

struct MouseBackup {
    // Each slot's profile file (2776 bytes), slot 1 first.
    std::array<std::string, Morvik::kProfileCount> images;
    int32_t activeProfile = 0;  // 0 to 4
    std::vector<MacroInfo> macros;
    // The preferences file as it was; none when there was none to keep.
    std::optional<std::string> preferences;
};

// The document of `backup`, checksum included.
QByteArray encode(const MouseBackup& backup);
// The backup a document holds; none, with one line in `why`, when it is
// not one this version restores or larger than kMaxFileSize (what the file
// reader takes; the writer decodes each backup before it writes it).
std::optional<MouseBackup> decode(const QByteArray& document, std::string* why);

// `text` on one line: control characters, line breaks included, written
// as escapes. For reasons that name texts of a file (a member's name, a
// device id, a macro's name), so that the reason stays the one line it is
// meant to be.
std::string oneLine(const std::string& text);

// The checksum of a document's object: SHA-256 in lower-case hex over the
// compact JSON (keys in order, no spaces) of the object without its
// "checksum" member.
QString checksumOf(QJsonObject object);

} // namespace MorvikAction::Backup
