// The values of a profile text that several members share: a text the
// mouse keeps (a name, a launcher's path), a number within one of the
// mouse's ranges, a DPI value.
#pragma once

#include "JsonReader.h"

#include "MorvikProfiles/DeviceLimits.h"

#include <cstddef>
#include <optional>
#include <string>

namespace MorvikAction::ProfileText {

// The text `value` holds when it is one the mouse can keep as a name or a
// path (valid UTF-8, no control character, at most `maxBytes` bytes).
std::optional<std::string> plainText(JsonReader& r, const QJsonValue& value, size_t maxBytes, bool mayBeEmpty,
                                     const std::string& path);
std::optional<uint32_t> rangeValue(JsonReader& r, const QJsonValue& value, Morvik::Limits::Range range,
                                   const std::string& path);
// A DPI value as the performance panel sets it, in hundreds of DPI.
std::optional<uint32_t> dpiValue(JsonReader& r, const QJsonValue& value, const std::string& path);

} // namespace MorvikAction::ProfileText
