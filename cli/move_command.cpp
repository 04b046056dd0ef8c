// tavli-cli move POSITION D1 D2 [--seed N] [--variant V]: the computer's whole
// turn after its throw, then the moves analyzer's report (Πλακωτό and Φεύγα:
// variant_commands.h).
#include <chrono>
#include <iostream>

#include "cli/commands.h"
#include "cli/turn_scratch.h"
#include "cli/variant_commands.h"
#include "engine/computer_move.h"
#include "engine/generation.h"
#include "state/position_text.h"

namespace tavli {

namespace {
const std::string kUsage = SynopsisOf("move");
}  // namespace

int RunMoveCommand(const Arguments& given) {
  Arguments args = given;
  const auto variant = TakeVariantOption(args);
  if (!variant) return Usage(kUsage);
  if (*variant != Variant::Portes) return RunVariantMove(args, *variant, kUsage);
  if (args.size() != 3 && !(args.size() == 5 && args[3] == "--seed")) return Usage(kUsage);
  auto state = ParseComputerThrow(args[0], args[1], args[2]);
  const auto seed =
      args.size() == 5 ? ParseNumber(args[4], 0, INT64_MAX) : std::optional<std::int64_t>(0);
  if (!state || !seed) return Usage(kUsage);

  Random rng;
  if (args.size() == 5)
    rng.Seed(static_cast<std::uint64_t>(*seed));
  else
    rng.SeedFromClock(std::chrono::system_clock::now());
  TurnScratch scratch;
  ClearMoveTable(scratch.table, *state);
  ComputerTurn turn = scratch.TurnOn(*state, rng);
  PlayComputerMove(turn);

  std::cout << PositionToText(*state) << '\n';
  // The report breaks lines with CR LF; a terminal wants LF.
  for (char letter : scratch.report)
    if (letter != '\r') std::cout << letter;
  std::cout << '\n';
  return 0;
}

}  // namespace tavli
