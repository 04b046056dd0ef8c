// Opening, reading and writing the record files. Each operation opens, works
// and closes; none throws. As with the original random-access files, opening
// a missing file for reading creates it empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "players/record_coding.h"

namespace tavli {

// The file opened for reading, created empty when missing. Test the stream.
std::ifstream OpenRecordFile(const std::filesystem::path& file);
// The first slot of the file, as much of it as the file holds; none when the
// file cannot be created or read.
std::optional<std::vector<std::uint8_t>> ReadFirstSlot(const std::filesystem::path& file,
                                                       std::size_t slotSize);
// Writes bytes at offset, creating the file when missing and never
// shortening it. False when any of it could not be written.
bool WriteRecordFile(const std::filesystem::path& file, std::uintmax_t offset, ConstBytes bytes);

}  // namespace tavli
