#include "players/record_file.h"

#include <system_error>

namespace tavli {
namespace {

bool CreateIfMissing(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::exists(file, error)) return true;
  std::ofstream created(file, std::ios::binary | std::ios::app);
  return created.good();
}

}  // namespace

std::ifstream OpenRecordFile(const std::filesystem::path& file) {
  if (!CreateIfMissing(file)) return std::ifstream();
  return std::ifstream(file, std::ios::binary);
}

std::optional<std::vector<std::uint8_t>> ReadFirstSlot(const std::filesystem::path& file,
                                                       std::size_t slotSize) {
  std::ifstream in = OpenRecordFile(file);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes(slotSize);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(slotSize));
  if (in.bad()) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

bool WriteRecordFile(const std::filesystem::path& file, std::uintmax_t offset, ConstBytes bytes) {
  if (!CreateIfMissing(file)) return false;
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(static_cast<std::streamoff>(offset));
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.flush();
  return out.good();
}

}  // namespace tavli
