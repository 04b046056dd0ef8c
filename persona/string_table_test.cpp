#include "persona/string_table.h"

#include <gtest/gtest.h>

#include "core/settings.h"

namespace tavli {
namespace {

TEST(StringTable, TheCaptionExistsInBothLanguages) {
  EXPECT_EQ(Text(kGreekBase, 34), "Βελίσα Τάβλι (1.41a Πόρτες)");
  EXPECT_EQ(Text(kEnglishBase, 34), "Velisa The Backgammon 1.41a");
  EXPECT_EQ(TextByNumber(2000), "-------------------------------");
}

TEST(StringTable, UnknownNumbersGiveAnEmptyText) {
  EXPECT_EQ(TextByNumber(99999), "");
  EXPECT_FALSE(HasTextNumber(99999));
}

}  // namespace
}  // namespace tavli
