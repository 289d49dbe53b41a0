// The application data folder `sysPath`: $XDG_DATA_HOME/com.vexo.MorvikOption
// (default ~/.local/share/com.vexo.MorvikOption). Both the configuration
// application and the daemon arrive at the same folder.
#pragma once

#include <filesystem>

namespace MorvikAction {

inline constexpr const char* kAppIdentifier = "com.vexo.MorvikOption";

// The data folder the environment names, always an absolute path: relative
// XDG_DATA_HOME and HOME values are ignored. Nothing is created.
std::filesystem::path dataFolderOfEnvironment();
// Recomputes sysPath from the environment, logs it and creates the folder.
void getSysPath();
// The current sysPath; computed on first use when getSysPath was not called.
const std::filesystem::path& sysPath();

// $XDG_CONFIG_HOME (default ~/.config): where the preferences file lives.
std::filesystem::path configHome();

} // namespace MorvikAction
