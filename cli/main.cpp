// tavli-cli: the engine and the players' logs without the window, for
// testing, analysis and benchmarks. Each command lives in its own file.
#include <iostream>
#include <string_view>

#include "cli/commands.h"
#include "cli/stats_command.h"

namespace {

// argv[0] is the command's name.
using CommandFunction = int (*)(int argc, char** argv);

template <int (*Run)(const tavli::Arguments&)>
int WithArguments(int argc, char** argv) {
  return Run(tavli::Arguments(argv + 1, argv + argc));
}

int Stats(int argc, char** argv) { return tavli::RunStatsCommand(argc, argv); }

struct Command {
  std::string_view name;
  CommandFunction run;
};

constexpr Command kCommands[] = {
    {"candidates", WithArguments<tavli::RunCandidatesCommand>},
    {"move", WithArguments<tavli::RunMoveCommand>},
    {"play", WithArguments<tavli::RunPlayCommand>},
    {"plays", WithArguments<tavli::RunPlaysCommand>},
    {"selfplay", WithArguments<tavli::RunSelfPlayCommand>},
    {"stats", Stats},
};

int UsageOfAll() {
  std::string line;
  for (const Command& command : kCommands) {
    if (!line.empty()) line.push_back('|');
    line.append(command.name);
  }
  return tavli::Usage(line.append(" ..."));
}

// What a command printed counts only when it reached standard output (a
// full disk, a closed pipe).
int ReportedOutput(int status) {
  if (std::cout.flush()) return status;
  std::cerr << "tavli-cli: cannot write standard output\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return UsageOfAll();
  for (const Command& command : kCommands)
    if (argv[1] == command.name) return ReportedOutput(command.run(argc - 1, argv + 1));
  return UsageOfAll();
}
