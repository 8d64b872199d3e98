#pragma once
// The finder's field controller: it scores each side's deliveries, arms the
// rocket turret for the first side to fill all four of its slots (the
// turret then turns to the other side's avatar and fires the homing rocket),
// and drops the field's pickups in one by one at random times and spots.
#include <vector>

#include "platform/core/component.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/render/material.h"

namespace pd {

class Animation;
class AudioSource;
class GameControl;
class MeshRenderer;
class ShapeBonusControl;
class shapeRocketControl;

class finderControl : public ComponentOf<finderControl> {
 public:
  Ref<GameControl> gameControl;
  bool inBot = false;
  // The freeze, speed and guard pickups.
  Ref<ShapeBonusControl> fireBonus, speedBonus, guardBonus;
  float bonusWaitMin = 4, bonusWaitMax = 10;  // s
  float bonusWaitTime = 0;
  std::vector<Ref<Transform>> bonusBornPoses;
  Ref<Transform> bonusPos;
  std::vector<Ref<GameObject>> bonuses;
  Ref<GameObject> randomBonus;

  // The rocket turret.
  Ref<shapeRocketControl> shapeRocket;
  Ref<Transform> baseTransfrom;  // the turning part
  Ref<Transform> root1, root2, rootBot;
  Ref<Transform> target;
  Ref<Animation> rocketMecAnim;
  Vec3 rocketMecDirect{0};
  Quat mecRotDirection{1, 0, 0, 0};
  bool inRocket = false;  // turning to fire
  float rotLerp = 4;      // per second
  bool inCheck = false;   // armed, by either side
  Ref<MeshRenderer> gunMesh;
  std::vector<MaterialPtr> gunMats;
  MaterialPtr gunBlueMat, gunRedMat;
  int whatPlayer = 0;
  Ref<AudioSource> rocketSound, rocketLockSound, RocketShotPlayer, lastShapeSound;
  int blueCounter = 0, redCounter = 0;      // full slots
  int blueShapeint = 0, redShapeint = 0;    // deliveries

  void setBot();
  void checkBlueShape();
  void checkRedShape();
  void checkBlueCounter();
  void checkRedCounter();

  void start() override;
  void update() override;
  void registerMethods(MethodTable& m) override;

 private:
  void shapeScored(int side);
  void slotFilled(int side);
  void rocketSet(int side);
  void aim();
  void fire();
  void nextBonusWait();
  void bonusWait();
};

// Within this angle the turret counts as facing its target and fires, rad.
inline constexpr float kTurretFireAngle = 0.02f;

}  // namespace pd
