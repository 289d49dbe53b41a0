// The installed data folder (pictures, shipped catalogues, factory
// profiles): $MORVIK_RESOURCES, else <executable>/../share/morvik, else the
// build tree's copy.
#pragma once

#include <filesystem>
#include <string_view>

namespace MorvikAction {

std::filesystem::path resourceDir();
// The file `name` in the resource folder (it may not exist).
std::filesystem::path resourcePath(std::string_view name);

} // namespace MorvikAction
