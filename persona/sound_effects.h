// The checkers' sounds, shared by the player's steps and the drawing of the
// computer's. Both draw their number whether or not sound effects are on.
#pragma once

#include "persona/persona.h"

namespace tavli {

// A checker lifted: "pouli_t1".."pouli_t3", each as likely.
void PlayPickUpSound(Persona& persona);
// A checker set down: "pouli_p1".."pouli_p5" with the chances 4, 4, 1, 3, 3
// in fifteen.
void PlayLandingSound(Persona& persona);

}  // namespace tavli
