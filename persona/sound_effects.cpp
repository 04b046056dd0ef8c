#include "persona/sound_effects.h"

#include "persona/resource_names.h"

namespace tavli {

void PlayPickUpSound(Persona& persona) { persona.PlayEffect(PickUpSound(Draw(persona.rng, 3))); }

void PlayLandingSound(Persona& persona) {
  int n = Draw(persona.rng, 5);
  if (n == 3) n = Draw(persona.rng, 3);
  persona.PlayEffect(LandingSound(n));
}

}  // namespace tavli
