// tavli-cli plays --skill usual|form [--weights FILE] [--seed N]: a partner
// for matches against other programs (scripts/gnubg_match.py). Reads lines
// "POSITION D1 D2" of Πόρτες, the mover as the computer, from standard input
// and answers each with one line: the position the skill plays to, then
// every position the throw can reach, all in the form of POSITION. Stops at
// the end of the input, or with status 2 at a line that does not read.
#include <iostream>
#include <sstream>

#include "cli/commands.h"
#include "cli/turn_scratch.h"
#include "engine/computer_move.h"
#include "engine/form/form_choice.h"
#include "engine/form/legal_positions.h"
#include "engine/form/weights_file.h"
#include "engine/generation.h"
#include "state/position_text.h"

namespace tavli {

namespace {

const std::string kUsage = SynopsisOf("plays");

// The usual Velisa's play of the throw in state, as in her game.
GameState UsualPlay(GameState state, Random& rng, TurnScratch& scratch) {
  ClearMoveTable(scratch.table, state);
  ComputerTurn turn = scratch.TurnOn(state, rng);
  PlayComputerMove(turn);
  return state;
}

}  // namespace

int RunPlaysCommand(const Arguments& args) {
  std::optional<std::string> skill, weights;
  std::optional<std::int64_t> seed;
  for (size_t i = 0; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return Usage(kUsage);
    if (args[i] == "--skill" && !skill && (args[i + 1] == "usual" || args[i + 1] == "form"))
      skill = args[i + 1];
    else if (args[i] == "--weights" && !weights)
      weights = args[i + 1];
    else if (args[i] == "--seed" && !seed && (seed = ParseNumber(args[i + 1], 0, INT64_MAX)))
      continue;
    else
      return Usage(kUsage);
  }
  if (!skill || (*skill == "form") != weights.has_value()) return Usage(kUsage);
  std::optional<FormNetwork> network;
  if (weights) {
    std::string error;
    if (!(network = LoadWeights(*weights, Variant::Portes, &error))) {
      std::cerr << "tavli-cli: " << error << '\n';
      return 1;
    }
  }

  Random rng(static_cast<std::uint64_t>(seed.value_or(0)));
  TurnScratch scratch;
  LegalPositions positions;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string position, die1, die2, extra;
    words >> position >> die1 >> die2;
    const auto state = ParseComputerThrow(position, die1, die2);
    if (!state || (words >> extra)) {
      std::cerr << "tavli-cli: not POSITION D1 D2: " << line << '\n';
      return kBadArguments;
    }
    positions.List(*state, Side::Computer, state->Die1, state->Die2);
    const auto played = [&](int i) {
      GameState after = *state;
      if (i >= 0) positions.Play(i, after);
      return PositionToText(after);
    };
    if (network)
      std::cout << played(ChooseFormPosition(*network, positions.AllAfter()));
    else
      std::cout << PositionToText(UsualPlay(*state, rng, scratch));
    for (int i = 0; i < positions.size(); ++i) std::cout << ' ' << played(i);
    std::cout << std::endl;
  }
  return 0;
}

}  // namespace tavli
