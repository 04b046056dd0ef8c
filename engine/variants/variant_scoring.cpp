#include "engine/variants/variant_scoring.h"

#include <span>

#include "engine/variants/fevga_terms.h"
#include "engine/variants/plakoto_terms.h"
#include "engine/variants/race_terms.h"

namespace tavli {

namespace {

struct Term {
  std::string_view name;
  int (*value)(const TurnFacts&, const PlayFacts&);
};

// The terms in the order the report shows them.
constexpr Term kPlakotoTerms[] = {
    {"MotherPinned", MotherPinnedBonus},
    {"MotherAlone", MotherAlonePenalty},
    {"PinsHeld", PinsHeldBonus},
    {"LoneCheckers", LoneCheckersPenalty},
    {"PointsAhead", PointsAheadBonus},
    {"Stacks", StacksPenalty},
    {"Home", HomeBonus},
    {"BorneOff", BorneOffBonus},
};
constexpr Term kFevgaTerms[] = {
    {"BlocksAhead", BlocksAheadBonus}, {"BlockedAhead", BlockedAheadPenalty},
    {"Stacks", StacksPenalty},         {"Home", HomeBonus},
    {"BorneOff", BorneOffBonus},
};

int Score(std::span<const Term> terms, const TurnFacts& turn, const PlayFacts& play,
          std::string* report) {
  int S = 0;
  for (const Term& term : terms) S = AddTerm(S, term.name, term.value(turn, play), report);
  return S;
}

void AppendSteps(std::string& report, const VariantPlay& play) {
  for (const Step& step : play.Steps()) {
    AppendPieces(report, " ", int{step.from}, "-");
    if (step.to == kOffTheBoard)
      AppendPieces(report, "off");
    else
      AppendPieces(report, int{step.to});
  }
}

}  // namespace

void ScoreVariantPlays(const GameState& state, Side side, PlayList& plays, std::string* report) {
  const SideBoard before = SideBoardOf(state, side);
  const TurnFacts turn(before);
  const std::span<const Term> terms =
      state.GameVariant == Variant::Fevga ? std::span<const Term>(kFevgaTerms) : kPlakotoTerms;
  for (int i = 0; i < plays.size(); ++i) {
    VariantPlay& play = plays[i];
    if (report) {
      AppendPieces(*report, i + 1, ":");
      AppendSteps(*report, play);
      AppendPieces(*report, " |");
    }
    const PlayFacts facts(turn, play);
    play.score = Score(terms, turn, facts, report);
    if (report) AppendReportLine(*report, " = ", play.score);
  }
}

}  // namespace tavli
