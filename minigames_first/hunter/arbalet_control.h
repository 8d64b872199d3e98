#pragma once
// A hunter's crossbow: while its owner walks it fires a pooled arrow every
// `spawnTime` seconds, straight ahead and level. It fires on for 2 s after
// the walk ends and stops at once when its owner is knocked down.
#include "core/links/crossbow_link.h"
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class arrowControl;
class ParticleRepo;
class Animator;

class arbaletControl : public ComponentOf<arbaletControl, CrossbowLink> {
 public:
  int whatPlayer = 1;       // the side, copied into each arrow
  int whatPlayerArrow = 1;  // copied into each arrow's `whatArrowplayer`
  Ref<arrowControl> arrow;  // the arrow fired last
  Ref<ParticleRepo> partRepo;
  Ref<Transform> arrowPos;  // where arrows leave, and their heading
  RoutineHandle spawnCor;
  float spawnTime = 0.5f;   // seconds between arrows
  bool isStarted = false;
  bool inInvoke = false;    // a delayed stop is pending
  Ref<Animator> OkShootAnim;

  void start() override;
  void registerMethods(MethodTable& m) override;

  void startArbalet() override;
  void stopArbalet() override;
  void stopSuddenArbalet() override;
  void waitArbaletStop();
  void setShoot();

 private:
  Routine spawnRoutine();
};

}  // namespace pd
