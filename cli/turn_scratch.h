// The engine's working storage for the computer's turns outside the game
// window: the candidate table, the report and the think bar, allocated once
// and reused turn after turn.
#pragma once

#include <string>

#include "engine/computer_turn.h"

namespace tavli {

struct TurnScratch {
  TurnScratch() { report.reserve(1 << 16); }
  TurnScratch(const TurnScratch&) = delete;
  TurnScratch& operator=(const TurnScratch&) = delete;

  // A turn of the computer on state; the report and the think bar start over.
  ComputerTurn TurnOn(GameState& state, Random& rng, i16 randomStyle = 0) {
    report.clear();
    thinkBar = ThinkBar{};
    return ComputerTurn{state, table, rng, host, report, thinkBar, evaluation, randomStyle};
  }

  MoveTable table;
  QuietHost host;
  std::string report;
  ThinkBar thinkBar;
  Evaluation evaluation;
};

}  // namespace tavli
