#include "engine/selection.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/report_text.h"

namespace tavli {

namespace {

// Now and then every score gets noise, so the computer does not always play
// the same way in the same position; a livelier persona adds more.
void AddNoiseSometimes(ComputerTurn& turn) {
  MoveTable& table = turn.table;
  const bool noisy = Draw(turn.rng, turn.ChatterRate + 5) == 4;
  for (int c = 1; c <= table.MoveCount; ++c) {
    ++turn.thinkBar.value;
    i16& score = table.MoveScore(c);
    if (score <= 0) continue;
    if (noisy) {
      const int noise = Draw(turn.rng, 4 * turn.ChatterRate);
      score = static_cast<i16>(std::min<int>(score + noise, std::numeric_limits<i16>::max()));
    }
    AppendPieces(turn.report, "(", c, ">", score, ")  ");
  }
  turn.thinkBar.value = std::max(turn.thinkBar.value, turn.thinkBar.maximum);
}

void AppendChoice(std::string& report, const MoveTable& table) {
  const int chosen = table.SelectedMove;
  AppendPieces(report, chosen, ">  ");
  constexpr std::string_view kBetweenSteps[] = {"", " & ", " + ", " & "};
  for (int s = 1; s <= 4; ++s)
    AppendPieces(report, kBetweenSteps[s - 1], int{table.MoveFrom(s, chosen)}, " ",
                 int{table.MoveTo(s, chosen)});
}

}  // namespace

void SelectMove(ComputerTurn& turn) {
  MoveTable& table = turn.table;
  std::string& report = turn.report;
  AppendReportLine(report);
  AppendReportLine(report, "   Moves Points:  ");
  AddNoiseSometimes(turn);
  AppendReportLine(report);
  AppendPieces(report, "   Move Selected:  ");

  int best = 0;
  for (int c = 1; c <= table.MoveCount; ++c) best = std::max<int>(best, table.MoveScore(c));

  // Every candidate within two points of the best is as likely; the list has
  // room for the whole table.
  std::array<i16, MoveCapacity + 1> shortlist{};
  int length = 0;
  for (int c = 1; c <= table.MoveCount; ++c) {
    const int score = table.MoveScore(c);
    if (score > 0 && score >= best - 2) shortlist[++length] = static_cast<i16>(c);
  }
  const int drawn = Draw(turn.rng, length);
  table.SelectedMove = shortlist[drawn];

  AppendReportLine(report);
  AppendReportLine(report, " From:", length, " Moves Selected:", drawn,
                   " Total: ", int{table.MoveCount});
  AppendChoice(report, table);

  if (length == 0 && turn.state.ComputerOff == 0) turn.host.NothingToPlay();
}

}  // namespace tavli
