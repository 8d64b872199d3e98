#pragma once
// A sniper crosshair: a body without gravity in front of the bands. In free
// mode it drifts at its normal speed and walls turn it back; in steered mode
// it follows its gun's wanted direction at the press speed. It eases its
// speed and direction, stands still once the round is decided, and shows
// green while its gun's rays end on a box. A fire bonus speeds it up, an
// ice bonus (which wins over fire) slows it down.
#include "platform/core/component.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace pd {

class gunPressControl;
class GameControl;
class Rigidbody;
class Animator;
class SpriteRenderer;

class targetMoveControl : public ComponentOf<targetMoveControl> {
 public:
  Ref<pd::gunPressControl> gunPressControl;
  Ref<GameControl> gmControl;
  Ref<Rigidbody> rb;
  // m/s in free and steered mode, plain and with a bonus.
  float normalSpeed = 4, pressSpeed = 7, fireNormalSpeed = 6, firePressSpeed = 10, iceNormalSpeed = 2,
        icePressSpeed = 3.5f;
  float curSpeed = 0, targetSpeed = 0;
  float speedLerp = 4, rotLerp = 10;  // share of the way per second
  Vec3 moveDirect{0}, targetMoveDirect{0}, pressMoveDirect{0};
  bool isStarted = false;
  Ref<Animator> gunTargetAnim;  // bool "isTarget": the steered look
  bool canWallMove = false, inWallmove = false;
  Ref<SpriteRenderer> targetSprite;
  Color targetGreenColor{0.2f, 0.95f, 0.3f}, targetResetColor = Color::white();
  bool inFire = false, inIce = false;

  void startTargetMove();
  void pressOn();
  void pressOffWithMove();
  void pressOffWithoutMove();
  void stopForFire();
  void targetOnColor();
  void targetOffColor();
  void fireBonusOn();
  void fireBonusOff();
  void iceBonusOn();
  void iceBonusOff();
  // Speeds by the mode's rule: ice over fire over plain.
  float pressRuleSpeed() const;
  float freeRuleSpeed() const;

  void update() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& c) override;

 private:
  bool stopped() const;
  void still();
  void steeredLook(bool on);
};

}  // namespace pd
