#pragma once
// A runner's water sensor, a trigger on the avatar's body: leaving the
// "Finish" volume above the floor means a splash into the water. The first
// runner in loses the round; the winner, falling in later, floats instead.
#include <vector>

#include "platform/audio/clip.h"
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class AudioSource;
class ParticleSystem;
class GameControl;
class runnerControl;

class waterDetector : public ComponentOf<waterDetector> {
 public:
  Ref<AudioSource> waterSound;
  std::vector<AudioClipPtr> waterClips;  // the first three are drawn from
  Ref<Transform> waterPos;  // moved to the splash
  Ref<Transform> headTop;
  Ref<ParticleSystem> waterParticle;
  Ref<GameControl> gameControl;
  Ref<pd::runnerControl> runnerControl;
  int whatPlayer = 1;  // 1, or 2 for player 2 and the computer
  bool isWinner = false;
  bool inWater = false;

  void onTriggerExit(Collider& other) override;
  // What leaving the volume does; once only.
  void intoWater();

 private:
  void splash();
  Routine floatAfterSplash();
};

}  // namespace pd
