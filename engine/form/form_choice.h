// Velisa in form: of the positions a throw can reach, the one the learned
// evaluation likes best for the game's scoring. No chance in it: the same
// position and throw always give the same play.
#pragma once

#include <span>

#include "engine/form/form_network.h"

namespace tavli {

// What a position a play leaves is worth to the side that played it, in
// points: a finished game what it won, else the evaluation's equity of the
// opponent to move, negated.
float MoverEquity(const FormNetwork& network, const FormPosition& after);

// The index of the best of the positions, the first of equal ones; -1 when
// there are none.
int ChooseFormPosition(const FormNetwork& network, std::span<const FormPosition> after);

}  // namespace tavli
