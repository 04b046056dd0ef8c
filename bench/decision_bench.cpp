// The computer's whole decision (generation, scoring, selection) on fixed
// positions, and games of self-play per second.
#include <benchmark/benchmark.h>

#include "bench/bench_positions.h"
#include "cli/self_play.h"
#include "engine/generation.h"
#include "engine/scoring.h"
#include "engine/selection.h"
#include "state/position_text.h"

namespace tavli {
namespace {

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

void BM_DecisionOpeningSixFive(benchmark::State& run) { Decide(run, kPortesOpeningSixFive); }
BENCHMARK(BM_DecisionOpeningSixFive)->Unit(benchmark::kMicrosecond);

void BM_DecisionSpreadDoubles(benchmark::State& run) { Decide(run, kPortesSpreadDoubles); }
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
