#include "engine/variants/play_list.h"

#include <cassert>

namespace tavli {

namespace {
std::uint32_t Hash(const PlayKey& key) {
  const std::uint64_t mixed = key.low * 0x9E3779B97F4A7C15ull ^ key.high * 0xC2B2AE3D27D4EB4Full;
  return static_cast<std::uint32_t>(mixed >> 40);
}
}  // namespace

void PlayList::StartOver(int stepsPerPlay) {
  index_.fill(0);
  count_ = 0;
  stepsPerPlay_ = stepsPerPlay;
}

VariantPlay* PlayList::Add(const PlayKey& key) {
  for (std::uint32_t at = Hash(key);; ++at) {
    std::int16_t& entry = index_[at % kIndexSize];
    if (entry == 0) {
      // The capacity is the most positions fifteen checkers can reach.
      assert(count_ < kPlayCapacity);
      if (count_ == kPlayCapacity) return nullptr;
      keys_[count_] = key;
      entry = static_cast<std::int16_t>(count_ + 1);
      return &plays_[count_++];
    }
    if (keys_[entry - 1] == key) return nullptr;
  }
}

}  // namespace tavli
