#include "players/player_log.h"

#include <system_error>

#include "players/player_names.h"
#include "players/record_file.h"

namespace tavli {

AppendResult AppendGameRecord(const std::filesystem::path& folder, const std::string& playerFile,
                              const GameRecord& record) {
  const auto file = PlayerLogPath(folder, playerFile);
  if (!file) return AppendResult::Failed;
  std::error_code error;
  const bool exists = std::filesystem::exists(*file, error);
  const std::uintmax_t size = exists ? std::filesystem::file_size(*file, error) : 0;
  if (error) return AppendResult::Failed;
  const std::uintmax_t wholeRecords = size / kGameRecordSize;
  if (wholeRecords >= kMaxLogGames) return AppendResult::LogFull;
  const std::uintmax_t end = wholeRecords * kGameRecordSize;
  if (WriteRecordFile(*file, end, EncodeGameRecord(record))) return AppendResult::Written;
  // Take back whatever part of the record reached the file.
  std::filesystem::resize_file(*file, end, error);
  return AppendResult::Failed;
}

bool ReadGameLog(std::istream& log, const LogVisitor& visit) {
  GameRecordBytes bytes;
  while (log.read(reinterpret_cast<char*>(bytes.data()), bytes.size()))
    visit(DecodeGameRecord(bytes));
  return log.eof() && !log.bad();
}

std::ifstream OpenGameLog(const std::filesystem::path& folder, const std::string& playerFile) {
  const auto file = PlayerLogPath(folder, playerFile);
  return file ? OpenRecordFile(*file) : std::ifstream();
}

}  // namespace tavli
