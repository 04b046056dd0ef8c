// Where the logs and the settings file live.
#pragma once

#include <filesystem>

namespace tavli {

// The program's own folder when files can be created there (a portable
// install, as the game has always kept them); otherwise fallback, created
// when missing (the window program passes the user's application data
// folder).
std::filesystem::path ChooseDataFolder(const std::filesystem::path& programFolder,
                                       const std::filesystem::path& fallback);

}  // namespace tavli
