// Reading property-list values the way both the preferences and the macro
// archives accept them.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include <plist/plist.h>

// A boolean, or an unsigned integer read as one (0 is false); none for any
// other kind of node.
inline std::optional<bool> plistBoolValue(plist_t value)
{
    if (!value)
        return std::nullopt;
    if (plist_get_node_type(value) == PLIST_BOOLEAN) {
        uint8_t b = 0;
        plist_get_bool_val(value, &b);
        return b != 0;
    }
    if (plist_get_node_type(value) == PLIST_UINT) {
        uint64_t v = 0;
        plist_get_uint_val(value, &v);
        return v != 0;
    }
    return std::nullopt;
}

// A string node's text; none for any other kind of node, and for a string
// holding a NUL byte, which a hand-edited or damaged file can carry: no C
// string can, and libplist's own getter aborts the process on one.
inline std::optional<std::string> plistStringValue(plist_t value)
{
    if (!value || plist_get_node_type(value) != PLIST_STRING)
        return std::nullopt;
    uint64_t length = 0;
    const char* text = plist_get_string_ptr(value, &length);
    if (!text || std::strlen(text) != length)
        return std::nullopt;
    return std::string(text, length);
}
