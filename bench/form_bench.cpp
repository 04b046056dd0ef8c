// Velisa's decision in form, the whole of it (the positions the throw
// reaches, the evaluation of each, the choice), with the committed weights
// of each game: an ordinary throw and the heaviest doubles.
#include <benchmark/benchmark.h>

#include "bench/bench_positions.h"
#include "engine/form/form_choice.h"
#include "engine/form/legal_positions.h"
#include "engine/form/weights_file.h"
#include "persona/resource_names.h"
#include "state/position_text.h"

namespace tavli {
namespace {

std::string WeightsFile(Variant variant) {
  return std::string(TAVLI_RES_DIR) + "/" + FormWeights(variant);
}

void Decide(benchmark::State& run, std::string_view position) {
  GameState state = FromText(position).value();
  state.GamePhase = kInPlay;
  std::string error;
  const auto network = LoadWeights(WeightsFile(state.GameVariant), state.GameVariant, &error);
  if (!network) return run.SkipWithError(error.c_str());
  LegalPositions positions;
  for (auto _ : run) {
    positions.List(state, Side::Computer, state.Die1, state.Die2);
    benchmark::DoNotOptimize(ChooseFormPosition(*network, positions.AllAfter()));
  }
  run.counters["positions"] = positions.size();
}

void BM_FormPortesOpeningSixFive(benchmark::State& run) { Decide(run, kPortesOpeningSixFive); }
BENCHMARK(BM_FormPortesOpeningSixFive)->Unit(benchmark::kMicrosecond);

void BM_FormPortesSpreadDoubles(benchmark::State& run) { Decide(run, kPortesSpreadDoubles); }
BENCHMARK(BM_FormPortesSpreadDoubles)->Unit(benchmark::kMicrosecond);

void BM_FormPlakotoOpeningSixFive(benchmark::State& run) { Decide(run, kPlakotoOpeningSixFive); }
BENCHMARK(BM_FormPlakotoOpeningSixFive)->Unit(benchmark::kMicrosecond);

void BM_FormPlakotoHeaviestDoubles(benchmark::State& run) { Decide(run, kPlakotoHeaviest); }
BENCHMARK(BM_FormPlakotoHeaviestDoubles)->Unit(benchmark::kMillisecond);

void BM_FormFevgaOpeningSixFive(benchmark::State& run) { Decide(run, kFevgaOpeningSixFive); }
BENCHMARK(BM_FormFevgaOpeningSixFive)->Unit(benchmark::kMicrosecond);

void BM_FormFevgaHeaviestDoubles(benchmark::State& run) { Decide(run, kFevgaHeaviest); }
BENCHMARK(BM_FormFevgaHeaviestDoubles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavli
