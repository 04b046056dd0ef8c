#include "train/td_training.h"

#include <gtest/gtest.h>

#include "engine/form/weights_file.h"
#include "train/match.h"

namespace tavli {
namespace {

FormNetwork Trained(Variant variant, int hidden, int games, std::uint64_t seed) {
  FormNetwork network = UntrainedNetwork(variant, hidden, seed);
  TdTraining training(network, seed, TrainingOptions{});
  for (int g = 0; g < games; ++g) training.PlayGame();
  return network;
}

// Πλακωτό learns quickest: its pins and mothers reward a plan at once.
TEST(TdTraining, AFewHundredGamesBeatTheUntrainedStartOnTheSameDice) {
  const FormNetwork untrained = UntrainedNetwork(Variant::Plakoto, 16, 1);
  const FormNetwork trained = Trained(Variant::Plakoto, 16, 300, 1);
  FormSkill before(untrained), after(trained);
  const MatchResult match = PlayMatch(after, before, Variant::Plakoto, 100, 9);
  EXPECT_EQ(match.unfinished, 0);
  EXPECT_GT(match.PointsPerGame() - match.PointsPerGameMargin(), 0)
      << match.PointsPerGame() << " ± " << match.PointsPerGameMargin();
}

TEST(TdTraining, TheSeedGivesTheSameWeightsBitForBit) {
  const auto bytes = [](std::uint64_t seed) {
    return EncodeWeights(Trained(Variant::Portes, 8, 20, seed));
  };
  EXPECT_EQ(bytes(5), bytes(5));
  EXPECT_NE(bytes(5), bytes(6));
}

}  // namespace
}  // namespace tavli
