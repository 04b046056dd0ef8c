#include "players/data_folder.h"

#include <fstream>
#include <system_error>

namespace tavli {
namespace {

// Permission bits do not tell (read-only mounts, access lists), so try it.
bool CanCreateFilesIn(const std::filesystem::path& folder) {
  const auto probe = folder / ".tavli-write-test";
  const bool created = std::ofstream(probe).good();
  std::error_code error;
  std::filesystem::remove(probe, error);
  return created;
}

}  // namespace

std::filesystem::path ChooseDataFolder(const std::filesystem::path& programFolder,
                                       const std::filesystem::path& fallback) {
  if (CanCreateFilesIn(programFolder)) return programFolder;
  std::error_code error;
  std::filesystem::create_directories(fallback, error);
  return fallback;
}

}  // namespace tavli
