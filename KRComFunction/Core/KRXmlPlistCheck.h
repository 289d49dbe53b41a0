// A structural check of an XML property list before it is parsed.
//
// The parser and the writer recurse once per nesting level, so a file of a
// few hundred kilobytes holding tens of thousands of nested arrays
// overflows the stack. This check scans the markup without building
// anything and refuses files nested deeper, or holding more elements, than
// the binary check allows, and files whose markup is cut off.
#pragma once

#include <string_view>

namespace KRAction {

bool isSafeXmlPlist(std::string_view text);

} // namespace KRAction
