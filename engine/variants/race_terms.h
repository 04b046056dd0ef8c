// The judgement both variants share: bearing off, coming home, and not
// piling checkers on one point.
#pragma once

#include "engine/variants/scoring_facts.h"

namespace tavli {

int BorneOffBonus(const TurnFacts& turn, const PlayFacts& play);
int HomeBonus(const TurnFacts& turn, const PlayFacts& play);
int StacksPenalty(const TurnFacts& turn, const PlayFacts& play);

// The three added to S in the report's order, as every variant ends its sum.
int AddRaceTerms(int S, const TurnFacts& turn, const PlayFacts& play, std::string* report);

}  // namespace tavli
