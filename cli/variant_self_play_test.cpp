#include "cli/variant_self_play.h"

#include <gtest/gtest.h>

#include <sstream>

#include "state/position_text.h"

namespace tavli {
namespace {

struct Turn {
  char mover = 0;
  std::string before, after;
  int die1 = 0, die2 = 0;
};

TEST(VariantSelfPlay, EachTurnStartsWhereTheLastEndedAndTheSidesTakeTurns) {
  for (Variant variant : {Variant::Plakoto, Variant::Fevga}) {
    Random rng(5);
    std::ostringstream transcript;
    VariantSelfPlay play(variant, PlayerKind::Random, rng, &transcript);
    VariantTally tally;
    ASSERT_TRUE(play.PlayGame(tally)) << *tally.failure;
    EXPECT_EQ(tally.computerWins + tally.playerWins, 1);

    std::istringstream lines(transcript.str());
    std::vector<Turn> turns;
    for (Turn t; lines >> t.mover >> t.before >> t.die1 >> t.die2 >> t.after;) turns.push_back(t);
    ASSERT_EQ(static_cast<long>(turns.size()), tally.turns);
    EXPECT_EQ(turns.front().before, PositionToText(InitialPosition(variant)));
    for (size_t t = 1; t < turns.size(); ++t) {
      EXPECT_EQ(turns[t].before, turns[t - 1].after) << t;
      EXPECT_NE(turns[t].mover, turns[t - 1].mover) << t;
    }
  }
}

}  // namespace
}  // namespace tavli
