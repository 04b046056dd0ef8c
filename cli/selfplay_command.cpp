// tavli-cli selfplay --games N [--seed N] [--transcript FILE]: the computer
// against itself, checking the board after every turn.
#include <chrono>
#include <fstream>
#include <iostream>

#include "cli/commands.h"
#include "cli/self_play.h"

namespace tavli {

namespace {
constexpr std::string_view kUsage = "selfplay --games N [--seed N] [--transcript FILE]";

int CannotWrite(const std::string& file) {
  std::cerr << "tavli-cli: cannot write " << file << '\n';
  return 1;
}

}  // namespace

int RunSelfPlayCommand(const Arguments& args) {
  std::optional<std::int64_t> games, seed;
  std::optional<std::string> transcriptFile;
  for (size_t i = 0; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return Usage(kUsage);
    const std::string& flag = args[i];
    const std::string& value = args[i + 1];
    if (flag == "--games" && !games) {
      if (!(games = ParseNumber(value, 1, 1'000'000'000))) return Usage(kUsage);
    } else if (flag == "--seed" && !seed) {
      if (!(seed = ParseNumber(value, 0, INT64_MAX))) return Usage(kUsage);
    } else if (flag == "--transcript" && !transcriptFile) {
      transcriptFile = value;
    } else {
      return Usage(kUsage);
    }
  }
  if (!games) return Usage(kUsage);

  std::ofstream transcript;
  if (transcriptFile) {
    transcript.open(*transcriptFile);
    if (!transcript) return CannotWrite(*transcriptFile);
  }
  Random rng;
  if (seed) rng.Seed(static_cast<std::uint64_t>(*seed));
  else rng.SeedFromClock(std::chrono::system_clock::now());

  const auto start = std::chrono::steady_clock::now();
  SelfPlay play(rng, transcriptFile ? &transcript : nullptr);
  SelfPlayTally tally;
  for (std::int64_t game = 0; game < *games; ++game) {
    if (!play.PlayGame(tally)) {
      std::cerr << "tavli-cli: broken invariant in " << *tally.failure << '\n';
      return 1;
    }
    // No use playing on for a transcript that has stopped taking lines.
    if (transcriptFile && !transcript) return CannotWrite(*transcriptFile);
  }
  if (transcriptFile) {
    transcript.close();
    if (!transcript) return CannotWrite(*transcriptFile);
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::cout << "games " << tally.games << " first " << tally.firstWins << " second "
            << tally.secondWins << " turns " << tally.turns << " seconds " << seconds.count() << '\n';
  return 0;
}

}  // namespace tavli
