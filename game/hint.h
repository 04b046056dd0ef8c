// The hint: the play she would make in the player's place, by her judgement
// of the player's side at the skill the style names, held to the one search so that what the
// board shows is always a legal play of the throw.
#pragma once

#include "engine/decision.h"
#include "engine/play_list.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/table_view.h"

namespace tavli {

// The hint for the player's throw (state's Die1, Die2 and ThrowKind) from
// state: the legal play that reaches the position her judgement chooses, or,
// should it choose one no legal play reaches, the first legal play; nothing
// when the throw has none. rng is a copy, so that the hint changes none of
// the game's chances. scratch is working storage only.
// REQUIRES: a game in play, the player to move with both dice to play.
HintMarks HintOf(const GameState& state, Judge& judge, Random rng, const PlayingStyle& style,
                 PlayList& scratch);

}  // namespace tavli
