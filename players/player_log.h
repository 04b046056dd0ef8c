// The player's game log: one 88-byte record per finished or forfeited game.
#pragma once

#include <filesystem>
#include <string>

#include "players/game_record.h"

namespace tavli {

inline constexpr int kMaxLogGames = 10019;

enum class AppendResult { Written, LogFull, Failed };

// Appends the record to the log playerFile in folder. A full log is left as
// it is; so is one that cannot be written.
AppendResult AppendGameRecord(const std::filesystem::path& folder, const std::string& playerFile,
                              const GameRecord& record);

}  // namespace tavli
