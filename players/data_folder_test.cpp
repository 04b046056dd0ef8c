#include "players/data_folder.h"

#include <gtest/gtest.h>

#include "testing/temp_folder.h"

namespace tavli {
namespace {

namespace fs = std::filesystem;

// The writability probe must not open what lies in the folder already.
TEST(ChooseDataFolder, ProbeLeavesALinkInItsOldPlaceAndItsTargetAlone) {
  TempFolder root;
  fs::create_directory(root / "program");
  root.Write("outside", {'k', 'e', 'e', 'p'});
  fs::create_symlink(root / "outside", root / "program" / ".tavli-write-test");

  EXPECT_EQ(ChooseDataFolder(root / "program", root / "fallback"), root / "program");
  EXPECT_EQ(root.Read("outside"), (std::vector<std::uint8_t>{'k', 'e', 'e', 'p'}));
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(root / "program")) left.push_back(entry.path());
  EXPECT_EQ(left, std::vector<fs::path>{root / "program" / ".tavli-write-test"});
  EXPECT_FALSE(fs::exists(root / "fallback"));
}

}  // namespace
}  // namespace tavli
