// A structural check of an XML property list before it is parsed.
//
// The parser and the writer recurse once per nesting level, so a file of a
// few hundred kilobytes holding tens of thousands of nested arrays
// overflows the stack, and the writer's indentation grows with the square
// of the depth. This check splits the markup as the reader does, without
// building anything, and refuses files nested deeper, or holding more
// elements, than the binary check allows, and markup the reader refuses or
// that is cut off.
#pragma once

#include <string_view>

namespace KRAction {

bool isSafeXmlPlist(std::string_view text);

} // namespace KRAction
