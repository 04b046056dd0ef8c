// tavli-match: two skills of one game on the same dice, each pair of games
// played with one sequence of throws from both sides.
//
//   tavli-match --game portes|plakoto|fevga --pairs N --seed S --first SKILL --second SKILL
//
// A SKILL is a weights file (Velisa in form with it) or "usual" (her usual
// play). Prints the games, each skill's points and
// the first skill's points a game and share of the points with their 95 %
// intervals.
#include <cstdio>
#include <iostream>

#include "engine/form/weights_file.h"
#include "train/match.h"
#include "train/options.h"

namespace {

constexpr std::string_view kUsage =
    "usage: tavli-match --game portes|plakoto|fevga --pairs N --seed S --first SKILL --second "
    "SKILL\n(SKILL: a weights file, or usual)\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace tavli;
  std::string error;
  auto options = Options::Read({argv + 1, argv + argc},
                               {"--game", "--pairs", "--seed", "--first", "--second"}, error);
  if (!options || !options->Has("--pairs") || !options->Has("--first") ||
      !options->Has("--second")) {
    if (!error.empty()) std::cerr << "tavli-match: " << error << '\n';
    std::cerr << kUsage;
    return 2;
  }
  const Variant game = options->Game();
  const long pairs = static_cast<long>(options->Number("--pairs", 0, 1, 100'000'000));
  const auto seed = static_cast<std::uint64_t>(options->Number("--seed", 0, 0, INT64_MAX));
  if (!options->Error().empty()) {
    std::cerr << "tavli-match: " << options->Error() << '\n' << kUsage;
    return 2;
  }

  std::vector<std::unique_ptr<FormNetwork>> networks;
  const auto skillOf = [&](const std::string& name,
                           std::uint64_t usualSeed) -> std::unique_ptr<Skill> {
    if (name == "usual" && game == Variant::Portes)
      return std::make_unique<UsualPortesSkill>(usualSeed);
    if (name == "usual") return std::make_unique<UsualVariantSkill>(usualSeed);
    auto network = LoadWeights(name, game, &error);
    if (!network) return nullptr;
    networks.push_back(std::make_unique<FormNetwork>(std::move(*network)));
    return std::make_unique<FormSkill>(*networks.back());
  };
  auto first = skillOf(options->Text("--first"), seed + 1);
  auto second = skillOf(options->Text("--second"), seed + 2);
  if (!first || !second) {
    std::cerr << "tavli-match: " << error << '\n';
    return 1;
  }

  const MatchResult r = PlayMatch(*first, *second, game, pairs, seed);
  std::printf("%ld games (%ld unfinished): first %ld points, %ld wins; second %ld points\n",
              r.games, r.unfinished, r.firstPoints, r.firstWins, r.secondPoints);
  std::printf("first: %+.3f ± %.3f points a game, %.1f %% ± %.1f of the points\n",
              r.PointsPerGame(), r.PointsPerGameMargin(), 100 * r.PointsShare(),
              100 * r.PointsShareMargin());
  return 0;
}
