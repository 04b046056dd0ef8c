#include "cli/variant_commands.h"

#include <chrono>
#include <iostream>
#include <memory>

#include "engine/variants/apply_play.h"
#include "engine/variants/legal_plays.h"
#include "engine/variants/variant_move.h"
#include "engine/variants/variant_scoring.h"
#include "state/position_text.h"

namespace tavli {

namespace {

void PrintSteps(const VariantPlay& play) {
  for (const Step& step : play.Steps()) {
    std::cout << ' ' << int{step.from} << '-';
    if (step.to == kOffTheBoard)
      std::cout << "off";
    else
      std::cout << int{step.to};
  }
}

}  // namespace

std::optional<Variant> TakeVariantOption(Arguments& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--variant") continue;
    if (i + 1 >= args.size()) return std::nullopt;
    const auto variant = VariantFromName(args[i + 1]);
    args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    return variant;
  }
  return Variant::Portes;
}

int RunVariantCandidates(const Arguments& args, Variant variant, std::string_view usage) {
  if (args.size() != 3) return Usage(usage);
  const auto state = ParseComputerThrow(args[0], args[1], args[2], variant);
  if (!state) return Usage(usage);
  auto plays = std::make_unique<PlayList>();
  GenerateLegalPlays(*state, Side::Computer, state->Die1, state->Die2, *plays);
  ScoreVariantPlays(*state, Side::Computer, *plays);
  std::cout << "position " << PositionToText(*state) << '\n';
  for (int i = 0; i < plays->size(); ++i) {
    std::cout << i + 1;
    PrintSteps((*plays)[i]);
    std::cout << " score " << (*plays)[i].score << '\n';
  }
  std::cout << "count " << plays->size() << " steps " << plays->StepsPerPlay() << '\n';
  return 0;
}

int RunVariantMove(const Arguments& args, Variant variant, std::string_view usage) {
  if (args.size() != 3 && !(args.size() == 5 && args[3] == "--seed")) return Usage(usage);
  auto state = ParseComputerThrow(args[0], args[1], args[2], variant);
  const auto seed =
      args.size() == 5 ? ParseNumber(args[4], 0, INT64_MAX) : std::optional<std::int64_t>(0);
  if (!state || !seed) return Usage(usage);

  Random rng;
  if (args.size() == 5)
    rng.Seed(static_cast<std::uint64_t>(*seed));
  else
    rng.SeedFromClock(std::chrono::system_clock::now());
  auto plays = std::make_unique<PlayList>();
  std::string report;
  constexpr int kChatterRate = 5;
  const int chosen = DecideVariantPlay(*state, Side::Computer, state->Die1, state->Die2, *plays,
                                       rng, kChatterRate, &report);
  const GameResult result = chosen >= 0
                                ? ApplyVariantPlay(*state, Side::Computer, (*plays)[chosen]).result
                                : GameResult{};

  std::cout << PositionToText(*state) << '\n';
  // The report breaks lines with CR LF; a terminal wants LF.
  for (char letter : report)
    if (letter != '\r') std::cout << letter;
  std::cout << '\n';
  if (result.winner != 0)
    std::cout << "the computer wins, " << (result.kind == 2 ? "double" : "single") << '\n';
  return 0;
}

}  // namespace tavli
