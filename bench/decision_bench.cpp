// The computer's whole decision (generation, scoring, selection) on fixed
// positions, and games of self-play per second.
#include <benchmark/benchmark.h>

#include "cli/self_play.h"
#include "engine/generation.h"
#include "engine/scoring.h"
#include "engine/selection.h"
#include "state/position_text.h"

namespace tavli {
namespace {

// The computer's points spread over the whole board, the player's stacked
// where they block little: with 2-2 the doubles patterns fill the table to
// its limit, the heaviest decision there is.
constexpr std::string_view kSpreadDoubles =
    "p 24:3 22:3 20:3 18:3 16:3; c 23:1 21:2 19:1 17:1 15:1 13:2 11:1 10:1 9:1 7:1 5:1 3:1 2:1; "
    "dice 2-2";

void Decide(benchmark::State& run, std::string_view position) {
  GameState start = FromText(position).value();
  start.GamePhase = kInPlay;
  Random rng(1);
  TurnScratch scratch;
  for (auto _ : run) {
    GameState state = start;
    ClearMoveTable(scratch.table, state);
    ComputerTurn turn = scratch.TurnOn(state, rng);
    state.ComputerBearing = static_cast<i16>(ComputerMayBearOff(state));
    GenerateComputerMoves(turn);
    ScoreAllMoves(turn);
    SelectMove(turn);
    benchmark::DoNotOptimize(scratch.table.SelectedMove);
  }
  run.counters["candidates"] = scratch.table.MoveCount - 1;
}

void BM_DecisionOpeningSixFive(benchmark::State& run) {
  Decide(run, "p 1:2 12:5 17:3 19:5; c 24:2 13:5 8:3 6:5; dice 6-5");
}
BENCHMARK(BM_DecisionOpeningSixFive)->Unit(benchmark::kMicrosecond);

void BM_DecisionSpreadDoubles(benchmark::State& run) { Decide(run, kSpreadDoubles); }
BENCHMARK(BM_DecisionSpreadDoubles)->Unit(benchmark::kMicrosecond);

void BM_SelfPlayGame(benchmark::State& run) {
  Random rng(1);
  SelfPlay play(rng);
  SelfPlayTally tally;
  for (auto _ : run)
    if (!play.PlayGame(tally)) run.SkipWithError(tally.failure->c_str());
  run.SetItemsProcessed(tally.games);
  run.counters["turns/game"] = static_cast<double>(tally.turns) / std::max<long>(tally.games, 1);
}
BENCHMARK(BM_SelfPlayGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavli
