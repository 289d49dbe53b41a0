// Starting applications for the daemon without a shell: the file a
// launcher button names, and the configuration application.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace AppLauncher {

// The configuration application's name on the session bus, owned while it
// runs.
inline constexpr const char* kOptionBusName = "com.vexo.MorvikOption";
// Its program: beside the daemon's executable, else in PATH.
inline constexpr const char* kOptionProgram = "morvik-option";

// True when the configuration application owns its bus name.
bool isOptionAppRunning();
// Where the configuration application is installed; none when it is not.
std::optional<std::filesystem::path> findOptionApp();
// Opens what is at `path`: a .desktop entry by its Exec line, an
// executable by spawning it, anything else (a document, a folder) with the
// desktop's default handler. Nothing for an empty or relative path (it
// would depend on the daemon's working folder) or one where nothing
// exists. No shell ever sees the path.
bool openPath(const std::string& path);

} // namespace AppLauncher
