#include "game/hint.h"

#include <algorithm>

#include "engine/legal_plays.h"

namespace tavli {

HintMarks HintOf(const GameState& state, Judge& judge, Random rng, const PlayingStyle& style,
                 PlayList& scratch) {
  const Decision decision = judge.Decide(state, Side::Player, rng, style);
  const Play* play =
      LegalPlayReaching(state, decision.after, Side::Player, state.Die1, state.Die2, scratch);
  if (play == nullptr && !scratch.empty()) play = &scratch[0];
  HintMarks hint;
  if (play == nullptr) return hint;
  std::copy(play->Steps().begin(), play->Steps().end(), hint.steps.begin());
  hint.count = play->stepCount;
  return hint;
}

}  // namespace tavli
