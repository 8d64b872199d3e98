#pragma once
// The boxing scene's effect pool, stocked for the busiest moments of a
// fight. An effect is out from its take until its systems have died plus up
// to ten frames (about 1.4 s for a text), so a list must cover the peak rate
// of its takers over that span.
namespace pd {

class Engine;
class ParticleRepoBoxing;

struct BoxingEffectStock {
  // A landed contact shows a hit text and blood, twice when a super blow is
  // followed by a normal one, and a super text; with both boxers landing
  // about two blows a second, 12 texts and 10 bloods are enough.
  int blood = 10, text = 12, superText = 4;
  // One jump dust per jump and one landing dust per hard landing; a boxer
  // jumps at most about twice a second.
  int jump = 6, ground = 6;
  // Bomb rain: three warnings over a boxer, and the blasts.
  int bombPart = 4, warn = 6;
  // The character select's flashes, per side.
  int switch1 = 2, switch2 = 2;
};

// The "ParticleRepoBoxing" object with its pool and the effects under it.
ParticleRepoBoxing* buildBoxingEffects(Engine& e, const BoxingEffectStock& stock = {});

}  // namespace pd
