#include "state/position_text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tavli {
namespace {

TEST(PositionText, OpeningPositionRoundTrips) {
  const GameState opening = InitialPosition();
  EXPECT_EQ(PositionToText(opening), kOpeningPositionText);
  auto parsed = PositionFromText(kOpeningPositionText);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->Board, opening.Board);
  auto readable = FromText(ToText(opening));
  ASSERT_TRUE(readable);
  EXPECT_EQ(readable->Board, opening.Board);
}

TEST(PositionText, BadInputSaysWhatIsWrong) {
  struct Case {
    std::string_view text;
    std::string_view says;
  } cases[] = {
      {"1,2,3", "28 numbers"},
      {"2,0,0,0,0,-5,0,-3,0,0,0,5,-5,0,0,0,3,0,5,0,0,0,0,-2,0,0,0,x", "not a number"},
      {"2,0,0,0,0,-5,0,-3,0,0,0,5,-5,0,0,0,3,0,5,0,0,0,0,-2,16,0,0,0", "0..15"},
      {"-2147483648,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "too many"},
      {"2147483647,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "too many"},
      {"-17,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "too many"},
      {"2147483648,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "not a number"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(PositionFromText(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(FromText("p 3:1 3:2", &error));
  EXPECT_FALSE(FromText("dice 7-1", &error));
  EXPECT_FALSE(FromText("q 1:1", &error));
}

TEST(PositionText, MirroringSwapsSidesAndPoints) {
  const GameState mirrored = Mirrored(InitialPosition());
  // The opening position is its own mirror image.
  EXPECT_EQ(mirrored.Board, InitialPosition().Board);
  auto s = FromText("p 3:2; c 20:1; bar 1 0; off 0 4");
  ASSERT_TRUE(s);
  const GameState m = Mirrored(*s);
  EXPECT_EQ(ComputerTop(m, 22), 2);
  EXPECT_EQ(PlayerTop(m, 5), 1);
  EXPECT_EQ(m.ComputerBar, 1);
  EXPECT_EQ(m.PlayerOff, 4);
}

TEST(PositionText, InvariantsCatchGapsMixesAndLostCheckers) {
  GameState s = InitialPosition();
  EXPECT_FALSE(BrokenInvariant(s));
  GameState gap = s;
  gap.Board(4, 19) = kPlayerChecker;
  gap.Board(5, 19) = kEmpty;
  gap.Board(7, 19) = kPlayerChecker;
  EXPECT_TRUE(BrokenInvariant(gap));
  GameState mixed = s;
  mixed.Board(6, 6) = kPlayerChecker;
  mixed.Board(5, 19) = kEmpty;
  EXPECT_TRUE(BrokenInvariant(mixed));
  GameState lost = s;
  lost.Board(2, 24) = kEmpty;
  EXPECT_TRUE(BrokenInvariant(lost));
  GameState mark = s;
  mark.Board(2, 24) = kDepartureMark;
  EXPECT_TRUE(BrokenInvariant(mark));
}

TEST(PositionText, DrawingShowsBothHalves) {
  std::ostringstream out;
  out << InitialPosition();
  EXPECT_NE(out.str().find("5x"), std::string::npos);
  EXPECT_NE(out.str().find("2o"), std::string::npos);
}

}  // namespace
}  // namespace tavli
