#pragma once
// The slicer's computer opponent: it picks a random fruit of those the guns
// have launched, walks its jointed body there (the shared body steering) and
// lets the knife do the rest. Once its avatar is down (a bomb) or has won, it
// stops for the round.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class APRController;
class PlayerSettings;

class slicerBotController : public ComponentOf<slicerBotController> {
 public:
  Ref<Transform> targetFruit;  // a destroyed fruit counts as none
  bool isStarted = false;
  Ref<Transform> Root;
  Vec3 forceVector{0};  // from the root to the target on the ground plane
  RoutineHandle targetCor;
  Ref<APRController> aprController;
  Ref<PlayerSettings> playerSettings;  // the computer's avatar: down or winning stops the bot
  std::vector<Ref<GameObject>> fruitsOnField;  // fed by the guns
  float moveLerp = 0.2f;  // share of the velocity gap closed per frame, 0..1
  float moveSpeed = 5;    // m/s
  float turnSpeed = 6;    // per second
  bool teksefer = false;  // the one-time stop has happened

  void startBot();
  // Takes a random fruit as the target when it has none.
  void checkFruit();
  void removeFruit(GameObject* fruit);
  void update() override;
  void registerMethods(MethodTable& m) override;

 private:
  Routine aimRoutine();
  void steer();
  bool warnedNoAvatar_ = false;
};

}  // namespace pd
