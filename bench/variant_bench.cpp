// The computer's whole decision in Πλακωτό and Φεύγα (the legal plays, their
// scores, the choice) on the openings and on the heaviest doubles found, and
// whole games against chance per second.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_positions.h"
#include "cli/variant_self_play.h"
#include "engine/variants/variant_move.h"
#include "state/position_text.h"

namespace tavli {
namespace {

void Decide(benchmark::State& run, std::string_view position) {
  const GameState state = FromText(position).value();
  auto plays = std::make_unique<PlayList>();
  Random rng(1);
  for (auto _ : run)
    benchmark::DoNotOptimize(
        DecideVariantPlay(state, Side::Computer, state.Die1, state.Die2, *plays, rng, 5));
  run.counters["plays"] = plays->size();
}

void BM_PlakotoOpeningSixFive(benchmark::State& run) { Decide(run, kPlakotoOpeningSixFive); }
BENCHMARK(BM_PlakotoOpeningSixFive)->Unit(benchmark::kMicrosecond);

void BM_PlakotoHeaviestDoubles(benchmark::State& run) { Decide(run, kPlakotoHeaviest); }
BENCHMARK(BM_PlakotoHeaviestDoubles)->Unit(benchmark::kMicrosecond);

void BM_FevgaOpeningSixFive(benchmark::State& run) { Decide(run, kFevgaOpeningSixFive); }
BENCHMARK(BM_FevgaOpeningSixFive)->Unit(benchmark::kMicrosecond);

void BM_FevgaHeaviestDoubles(benchmark::State& run) { Decide(run, kFevgaHeaviest); }
BENCHMARK(BM_FevgaHeaviestDoubles)->Unit(benchmark::kMicrosecond);

void GamesAgainstChance(benchmark::State& run, Variant variant) {
  Random rng(1);
  VariantSelfPlay play(variant, PlayerKind::Random, rng);
  VariantTally tally;
  for (auto _ : run)
    if (!play.PlayGame(tally)) run.SkipWithError(tally.failure->c_str());
  run.SetItemsProcessed(tally.games);
  run.counters["turns/game"] = static_cast<double>(tally.turns) / std::max<long>(tally.games, 1);
}

void BM_PlakotoGameAgainstChance(benchmark::State& run) {
  GamesAgainstChance(run, Variant::Plakoto);
}
BENCHMARK(BM_PlakotoGameAgainstChance)->Unit(benchmark::kMillisecond);

void BM_FevgaGameAgainstChance(benchmark::State& run) { GamesAgainstChance(run, Variant::Fevga); }
BENCHMARK(BM_FevgaGameAgainstChance)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavli
