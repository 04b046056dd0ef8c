#include "engine/variants/variant_selection.h"

#include <algorithm>
#include <climits>

#include "engine/report_text.h"

namespace tavli {

namespace {

void AddNoiseSometimes(PlayList& plays, Random& rng, int chatterRate) {
  if (Draw(rng, chatterRate + 5) != 4) return;
  for (VariantPlay& play : plays) play.score += Draw(rng, 4 * chatterRate);
}

// "c>  F T & F T + F T & F T": four steps, 0 0 for those not used and 0 for off.
void AppendChoice(std::string& report, int chosen, const VariantPlay* play) {
  AppendPieces(report, chosen + 1, ">  ");
  static constexpr std::string_view kBetweenSteps[] = {"", " & ", " + ", " & "};
  for (int s = 0; s < 4; ++s) {
    const Step step = play != nullptr ? play->steps[s] : Step{};
    AppendPieces(report, kBetweenSteps[s], int{step.from}, " ", int{step.to});
  }
}

}  // namespace

int SelectVariantPlay(PlayList& plays, Random& rng, int chatterRate, std::string* report) {
  AddNoiseSometimes(plays, rng, chatterRate);
  int best = INT_MIN;
  for (const VariantPlay& play : plays) best = std::max(best, play.score);
  const auto nearBest = [&](const VariantPlay& play) { return play.score >= best - 2; };
  const int shortlist = static_cast<int>(std::count_if(plays.begin(), plays.end(), nearBest));
  const int drawn = Draw(rng, shortlist);
  int chosen = -1;
  for (int i = 0, seen = 0; i < plays.size() && chosen < 0; ++i)
    if (nearBest(plays[i]) && ++seen == drawn) chosen = i;

  if (report != nullptr) {
    AppendReportLine(*report);
    AppendReportLine(*report, "   Moves Points:  ");
    for (int i = 0; i < plays.size(); ++i)
      AppendPieces(*report, "(", i + 1, ">", plays[i].score, ")  ");
    AppendReportLine(*report);
    AppendPieces(*report, "   Move Selected:  ");
    AppendReportLine(*report);
    AppendReportLine(*report, " From:", shortlist, " Moves Selected:", drawn,
                     " Total: ", plays.size());
    AppendChoice(*report, chosen, chosen >= 0 ? &plays[chosen] : nullptr);
  }
  return chosen;
}

}  // namespace tavli
