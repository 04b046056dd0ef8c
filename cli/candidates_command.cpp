// tavli-cli candidates POSITION D1 D2 [--random-style] [--variant V]: her
// judgement of the computer's throw up to scoring, with no selection and no
// noise: in Πόρτες every scored candidate of her table, in Πλακωτό and Φεύγα
// every legal play with its score.
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "engine/legal_plays.h"
#include "engine/portes/bar_and_bear_off.h"
#include "engine/portes/generation.h"
#include "engine/portes/scoring.h"
#include "engine/variants/variant_scoring.h"
#include "state/position_text.h"

namespace tavli {

namespace {

const std::string kUsage = SynopsisOf("candidates");

void PrintPortesCandidates(GameState state, i16 randomStyle) {
  Random rng;
  MoveTable table;
  Hand hand;
  std::string report;
  Evaluation evaluation;
  ComputerTurn turn{state, table, rng, hand, report, evaluation, randomStyle};
  state.ComputerBearing = static_cast<i16>(ComputerMayBearOff(state));
  GenerateComputerMoves(turn);
  ScoreAllMoves(turn);

  std::cout << "position " << PositionToText(state) << '\n';
  for (int c = 1; c <= table.MoveCount; ++c) {
    if (!table.IsCandidate(c)) continue;
    std::cout << c;
    for (int s = 1; s <= 4; ++s)
      std::cout << ' ' << table.MoveFrom(s, c) << '-' << table.MoveTo(s, c);
    std::cout << " hits";
    for (int k = 1; k <= 4; ++k) std::cout << ' ' << table.MoveHit(k, c);
    std::cout << " score " << table.MoveScore(c) << (table.shortened[c] ? " shortened" : "")
              << '\n';
  }
  std::cout << "count " << table.MoveCount << " bearoffstage " << table.BearOffStage << '\n';
}

void PrintSteps(const Play& play) {
  for (const Step& step : play.Steps()) {
    std::cout << ' ' << int{step.from} << '-';
    if (step.to == kOffTheBoard)
      std::cout << "off";
    else
      std::cout << int{step.to};
  }
}

void PrintScoredPlays(const GameState& state) {
  auto plays = std::make_unique<PlayList>();
  GenerateLegalPlays(state, Side::Computer, state.Die1, state.Die2, *plays);
  ScoreVariantPlays(state, Side::Computer, *plays);
  std::cout << "position " << PositionToText(state) << '\n';
  for (int i = 0; i < plays->size(); ++i) {
    std::cout << i + 1;
    PrintSteps((*plays)[i]);
    std::cout << " score " << (*plays)[i].score << '\n';
  }
  std::cout << "count " << plays->size() << " steps " << plays->StepsPerPlay() << '\n';
}

}  // namespace

int RunCandidatesCommand(const Arguments& given) {
  Arguments args = given;
  const auto variant = TakeVariantOption(args);
  if (!variant) return Usage(kUsage);
  const bool randomStyle =
      args.size() == 4 && args[3] == "--random-style" && *variant == Variant::Portes;
  if (args.size() != 3 && !randomStyle) return Usage(kUsage);
  const auto state = ParseComputerThrow(args[0], args[1], args[2], *variant);
  if (!state) return Usage(kUsage);
  if (*variant == Variant::Portes)
    PrintPortesCandidates(*state, randomStyle ? -1 : 0);
  else
    PrintScoredPlays(*state);
  return 0;
}

}  // namespace tavli
