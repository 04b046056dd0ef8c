// tavli-cli candidates POSITION D1 D2 [--random-style] [--variant V]: the
// computer's turn up to scoring, with no selection and no noise, and every
// scored candidate (Πλακωτό and Φεύγα: variant_commands.h).
#include <iostream>

#include "cli/commands.h"
#include "cli/turn_scratch.h"
#include "cli/variant_commands.h"
#include "engine/generation.h"
#include "engine/scoring.h"
#include "state/position_text.h"

namespace tavli {

namespace {
const std::string kUsage = SynopsisOf("candidates");
}  // namespace

int RunCandidatesCommand(const Arguments& given) {
  Arguments args = given;
  const auto variant = TakeVariantOption(args);
  if (!variant) return Usage(kUsage);
  if (*variant != Variant::Portes) return RunVariantCandidates(args, *variant, kUsage);
  if (args.size() != 3 && !(args.size() == 4 && args[3] == "--random-style")) return Usage(kUsage);
  auto state = ParseComputerThrow(args[0], args[1], args[2]);
  if (!state) return Usage(kUsage);
  const i16 randomStyle = args.size() == 4 ? -1 : 0;

  Random rng;
  TurnScratch scratch;
  ClearMoveTable(scratch.table, *state);
  ComputerTurn turn = scratch.TurnOn(*state, rng, randomStyle);
  state->ComputerBearing = static_cast<i16>(ComputerMayBearOff(*state));
  GenerateComputerMoves(turn);
  ScoreAllMoves(turn);

  const MoveTable& table = scratch.table;
  std::cout << "position " << PositionToText(*state) << '\n';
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
  return 0;
}

}  // namespace tavli
