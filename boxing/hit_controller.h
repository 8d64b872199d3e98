#pragma once
// A boxer's hit controller. Glove arming is built; the rest of the hit
// pipeline (blows landing, super punch, colour flash) comes with it and
// only its members that the fighter and the sensors call exist yet.
#include <vector>

#include "platform/anim/legacy_animation.h"
#include "platform/core/component.h"
#include "platform/math/vec.h"
#include "platform/render/particles.h"

namespace pd {

class playerControllerBoxing;
class HandControlBoxing;
class BotControllerBoxing;
class ParticleRepoBoxing;

class hitControllerBoxing : public ComponentOf<hitControllerBoxing> {
 public:
  Ref<playerControllerBoxing> controller;
  Ref<HandControlBoxing> rightHand, leftHand;
  Ref<BotControllerBoxing> botController;  // the computer boxer only
  Ref<ParticleRepoBoxing> partRepo;
  int whatPlayer = 1;
  bool inMenu = false;
  Ref<GameObject> eyesX;  // crossed-out eyes: dazed, limp or knocked out
  Ref<ParticleSystem> bonusHandPart1, bonusHandPart2;  // glove glow of a full charge
  Ref<Animation> bodyOverAnim, headOverAnim;           // knock-out colouring

  // Arm one glove (and mark the fighter punching) or disarm it.
  void LeftOpen();
  void RightOpen();
  void LeftClose();
  void RightClose();
  // The knock-out colouring, with the crossed-out eyes.
  void overColorize();

  // Filled with the hit pipeline.
  void hitWithPunch(const Vec3& pos, int inSuper);
  void hitWithHead(const Vec3& pos, int inSuper);
  void bombHit(const Vec3& pos);
  void hitPlus();
  void hitReset();
  void punchPress();

 private:
  void arm(const Ref<HandControlBoxing>& hand, bool on);
};

}  // namespace pd
