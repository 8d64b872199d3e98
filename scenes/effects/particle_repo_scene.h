#pragma once
// The effect pool of a party scene, stocked with its ready-made effects.
// The projectile pools (tank shells, pinatas, arrows, slicer bombs, rockets
// and bullets) and the pinata bursts are stocked by the mini-game scenes
// that own those objects.
namespace pd {

class Engine;
class GameObject;

// How many of each pooled effect a scene holds. An effect is out from its
// take until its systems have died plus up to ten frames, so a pool must
// cover its users' peak rate times that span, not a whole round's total.
struct EffectStock {
  int blueFur = 0, redFur = 0, chicken = 0;
  int bulletFire0 = 0, bulletFire = 0, bullet = 0;
  int jump = 0, wall = 0, ground = 0, light = 0;
  int tnt = 0, tnt2 = 0, hammer = 0, text = 0, superText = 0;
  int bomb = 0, rocketBomb = 0, smoke = 0;
};

// "2_GameScene": hammer, slicer, hunter, pinata, car, catcher, bomber,
// shooter and finder games.
EffectStock partySceneStock();
// "2_GameScene-2": no game of it takes pooled effects; a token stock keeps
// a stray take harmless.
EffectStock partyScene2Stock();

// Creates the "ParticleRepo" object with its `ParticleRepo` and the effects
// under it, each effect idle in its pool and pointing back at it.
GameObject* buildParticleRepo(Engine& e, const EffectStock& stock = partySceneStock());

}  // namespace pd
