#include "engine/form/legal_positions.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/form/form_choice.h"
#include "engine/variants/apply_play.h"
#include "engine/variants/legal_plays.h"
#include "state/position_text.h"
#include "state/random.h"

namespace tavli {
namespace {

// Weights that are not zero, so the equities tell positions apart.
FormNetwork SomeNetwork(Variant variant) {
  FormNetwork network(variant, 8);
  Random rng(7);
  for (float& w : network.hiddenWeights) w = static_cast<float>(rng.Rnd() - 0.5);
  for (float& w : network.outputWeights) w = static_cast<float>(rng.Rnd() - 0.5);
  return network;
}

// The points the position shows won by side, as the game's own rules count them.
int PointsWon(const GameState& state, Side side) {
  if (state.GameVariant != Variant::Portes) {
    const GameResult result = VariantGameResult(state);
    return result.winner == CellCode(side) ? result.kind : 0;
  }
  const bool player = side == Side::Player;
  if ((player ? state.PlayerOff : state.ComputerOff) < kCheckersPerSide) return 0;
  return (player ? state.ComputerOff : state.PlayerOff) == 0 ? 2 : 1;
}

// Whole games of random plays in each game: every listed position is
// reached by playing its play, once, and is sound; the game's end and its
// worth are those the rules give; the choice is the best of the list.
TEST(LegalPositions, EachIsWhereItsPlayGoesAndTheChoiceIsTheBestOfThem) {
  for (Variant variant : {Variant::Portes, Variant::Plakoto, Variant::Fevga}) {
    SCOPED_TRACE(VariantName(variant));
    const FormNetwork network = SomeNetwork(variant);
    LegalPositions positions;
    auto plays = std::make_unique<PlayList>();
    Random rng(3);
    for (int game = 0; game < 6; ++game) {
      GameState state = InitialPosition(variant);
      state.GamePhase = kInPlay;
      Side mover = game % 2 ? Side::Player : Side::Computer;
      for (int turn = 0; turn < 400; ++turn, mover = Opponent(mover)) {
        const int die1 = Draw(rng, 6), die2 = Draw(rng, 6);
        positions.List(state, mover, die1, die2);
        std::set<std::vector<std::int8_t>> seen;
        for (int i = 0; i < positions.size(); ++i) {
          GameState played = state;
          positions.Play(i, played);
          ASSERT_EQ(BrokenInvariant(played), std::nullopt) << PositionToText(played);
          const FormPosition& after = positions.After(i);
          ASSERT_EQ(FormPositionOf(played, Opponent(mover)), after) << PositionToText(played);
          ASSERT_EQ(PointsWonByLastMover(after, variant), PointsWon(played, mover));
          std::vector<std::int8_t> key(after.checkers[0].begin(), after.checkers[0].end());
          key.insert(key.end(), after.checkers[1].begin(), after.checkers[1].end());
          for (std::uint32_t mask : after.pinned)
            for (int shift = 0; shift < 32; shift += 8)
              key.push_back(static_cast<std::int8_t>(mask >> shift));
          // A play stops where it pins a mother, so several may end in one won position.
          EXPECT_TRUE(seen.insert(key).second || PointsWon(played, mover) > 0)
              << PositionToText(played);
          if (variant == Variant::Portes && mover == Side::Computer) {
            GameState before = state;
            before.Die1 = static_cast<i16>(die1);
            before.Die2 = static_cast<i16>(die2);
            EXPECT_TRUE(KeepsTheRules(before, played)) << PositionToText(state);
          }
        }
        if (variant != Variant::Portes) {
          GenerateLegalPlays(state, mover, die1, die2, *plays);
          EXPECT_EQ(positions.size(), plays->size());
        }
        const int chosen = ChooseFormPosition(network, positions.AllAfter());
        ASSERT_EQ(chosen < 0, positions.empty());
        for (int i = 0; i < positions.size(); ++i)
          EXPECT_LE(MoverEquity(network, positions.After(i)),
                    MoverEquity(network, positions.After(chosen)));
        if (positions.empty()) continue;
        positions.Play(Draw(rng, positions.size()) - 1, state);
        if (PointsWon(state, mover) > 0) break;
      }
    }
  }
}

}  // namespace
}  // namespace tavli
