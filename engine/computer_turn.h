// Everything one computer turn reads and writes, passed by reference into
// each stage: generation, scoring, selection and playing the choice.
#pragma once

#include <string>

#include "engine/engine_host.h"
#include "engine/move_table.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/table_view.h"

namespace tavli {

// Scoring's per-turn factors, recomputed by every ScoreAllMoves.
struct Evaluation {
  double LevelFactor = 1;
  i16 LevelWeight = 1;
  i16 ComputerBlotCount = 0;
  i16 BlotMoverExists = 0;
  i16 ScoreCursor = 0;
};

struct ComputerTurn {
  GameState& state;
  MoveTable& table;
  Random& rng;
  EngineHost& host;
  std::string& report;  // the moves analyzer's text, CR LF line breaks
  ThinkBar& thinkBar;
  Evaluation& evaluation;
  i16 RandomStyle = 0;  // -1 for a game played more aggressively
  i16 ChatterRate = 5;  // how often and how much selection adds noise
};

}  // namespace tavli
