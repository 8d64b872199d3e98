#pragma once
// The deep water under the drop game's platform. A car that falls in
// splashes and sinks; the first player's or computer's car to fall loses the
// round half a second later, and every car stops at once. The police car
// sinks too, with no result.
#include "platform/core/component.h"
#include "platform/math/color.h"
#include "platform/time/routine.h"

namespace pd {

class AudioSource;
class ParticleSystem;
class GameControl;

class CarBoomWaterDeep : public ComponentOf<CarBoomWaterDeep> {
 public:
  // The cars of player 1, player 2, the computer and the police.
  Ref<GameObject> Player, Playerp2, Bot, Botpolice;
  // One splash per car.
  Ref<GameObject> SplashPartical, SplashParticalp2, SplashParticalbot, SplashParticalpolice;
  Ref<AudioSource> SplashSoundSource;
  Ref<ParticleSystem> goalParticle;
  Ref<GameControl> gameControl;  // also tells the mode and the camera
  bool isGoal = false;           // the round's result is reported

  void onTriggerEnter(Collider& other) override;

 private:
  void splash(const Ref<GameObject>& effect);
  void stopAllCars();
  Routine sinkRoutine(Ref<GameObject> effect, Ref<GameObject> car);
  Routine resultRoutine(int side);
  void focus(int code);
};

}  // namespace pd
