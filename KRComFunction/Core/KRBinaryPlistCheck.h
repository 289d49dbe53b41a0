// A structural check of a binary property list before it is parsed.
//
// The parser expands every shared reference into a copy of its own, so a
// few hundred bytes whose containers refer to the same child twice, level
// after level, expand into billions of nodes; it also recurses once per
// nesting level. This check walks the object table without building
// anything and refuses files whose expanded tree would be too large or too
// deep, that refer to themselves, or whose offsets and references point
// outside the file.
#pragma once

#include <cstdint>
#include <string_view>

namespace KRAction {

inline constexpr uint64_t kMaxPlistNodes = 1u << 20;  // nodes of the expanded tree
inline constexpr int kMaxPlistDepth = 64;             // containers inside containers

bool isSafeBinaryPlist(std::string_view bytes);

} // namespace KRAction
