#pragma once
// A boxer's hit controller: where blows on this boxer arrive (hit text,
// blood, the boxer's reaction, a colour flash) and where the blows this
// boxer lands are counted towards the super punch. After `superCount`
// landed blows the next one arms the super: every glove blow is then a
// super blow while a 2 s charge fills, and once full the super is spent by
// the next super blow landed, a blow taken, a bomb, or 0.3 s after a punch
// press. In a story round it also grows the head on each blow taken (and
// shrinks it back), lengthens the legs, and counts the blows taken towards
// a bomb rain.
#include <vector>

#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"
#include "platform/render/material.h"
#include "platform/render/particles.h"

namespace pd {

class playerControllerBoxing;
class HandControlBoxing;
class BotControllerBoxing;
class ParticleRepoBoxing;
class textPartBoxing;
class superTextPartBoxing;
class bloodPartBoxing;
class BoxCollider;
class CapsuleCollider;
class ConfigurableJoint;

class hitControllerBoxing : public ComponentOf<hitControllerBoxing> {
 public:
  Ref<playerControllerBoxing> controller;
  Ref<HandControlBoxing> rightHand, leftHand;
  Ref<BotControllerBoxing> botController;  // the computer boxer only
  Ref<ParticleRepoBoxing> partRepo;
  int whatPlayer = 1;
  bool inMenu = false;

  // The super punch.
  int hitCount = 0;    // landed blows counted towards it
  int superCount = 2;  // blows before it: it arms on blow superCount + 1
  int hitTakeCount = 0;     // blows the computer boxer took, mirrored into its brain
  bool inSuperHit = false;  // the computer boxer took a super blow
  Ref<GameObject> bonusHand1;  // a press spends a full charge only while this shows
  Ref<ParticleSystem> bonusHandPart1, bonusHandPart2;  // glove glow of a full charge
  Ref<ParticleSystem> bonusBodyPart;                   // burst as the super arms
  Ref<AudioSource> bonusSound;

  // The colour flash of a blow: material 0 turns `hitColor`, then eases
  // back to `baseColor` at `colorLerpTime` per second; only the green
  // channel decides when the ease is over.
  std::vector<MaterialPtr> meshMaterials;
  Color hitColor = Color::white(), baseColor = Color::white();
  float colorLerpTime = 5;
  Color currentColor = Color::white();
  bool inHit = false;  // easing back
  RoutineHandle hitCor;

  Ref<GameObject> eyesX;  // crossed-out eyes: dazed, limp or knocked out
  Ref<Animation> bodyOverAnim, headOverAnim;  // knock-out colouring (the head's optional)
  Ref<Transform> mainHead;                    // where a super text shows
  bool inHeadLevel = false, inBombLevel = false;  // story modifiers on

  // Growing heads: each blow taken grows `mainHead` by `headMultiplier`
  // (set to `upLimitScale` once past 2 across); 3 s later it shrinks back
  // to `resetScale` at `headLerp` per second.
  Vec3 currentHeadScale{1}, resetScale{1};
  float headMultiplier = 1.2f;
  Vec3 upLimitScale{2, 2, 2};
  float headLerp = 1;
  bool headDown = false;
  Ref<GameObject> headUpPart;  // the growth effect
  RoutineHandle headDownCor;
  Ref<GameObject> timeTrail;  // shown in the higher speed
  // Longer legs.
  Ref<CapsuleCollider> capsuleCol;
  Vec3 centerVector{4.224809e-11f, 0.2606364f, -0.03546971f};
  float capsuleHeight = 1.69f;
  Ref<Transform> leftLeg, rightLeg, leftDownLeg, rightDownLeg;
  float longerMultiplier = 1.3f;
  Ref<ConfigurableJoint> lDownJoint, rDownJoint;
  Vec3 anchorL{-0.4f, 1.192093e-7f, 3.489102e-6f};
  Vec3 anchorR{0.4f, 4.470348e-8f, -9.21404e-6f};
  // The block the legs stand on, where a rig has one: it reaches down by
  // `legsGrowth` (m), so longer legs stand on the floor instead of in it.
  Ref<BoxCollider> legsBlock;
  float legsGrowth = 0;
  static constexpr float kLongLegSpring = 13000;  // the ground spring with longer legs

  Vec3 textPos{0};
  Ref<textPartBoxing> textSpawned;
  Ref<superTextPartBoxing> superTextSpawned;
  Ref<bloodPartBoxing> bloodSpawned;

  void start() override;
  void update() override;
  void registerMethods(MethodTable& m) override;

  // Arm one glove (and mark the fighter punching) or disarm it.
  void LeftOpen();
  void RightOpen();
  void LeftClose();
  void RightClose();
  // The knock-out colouring, with the crossed-out eyes.
  void overColorize();

  // A blow lands on this boxer: 0 normal, 1 super.
  void hitWithPunch(const Vec3& pos, int inSuper);
  void hitWithHead(const Vec3& pos, int inSuper);
  void bombHit(const Vec3& pos);
  // This boxer landed a blow.
  void hitPlus();
  // Ends a fully charged super; nothing while it still charges.
  void hitReset();
  void punchPress();
  void waitClose();
  void waitReset();
  void waitSuper();
  void waitBonus();
  // The fight room's materials; material 0 flashes.
  void setMesh(std::vector<MaterialPtr> materials);
  // The story's longer legs.
  void setLongLeg();
  // Scene-bound: the head grows once and may shrink back.
  void waitHeadDown();
  // Where the fighter stands now: its legs, or this object without them.
  Vec3 fighterPosition() const;

 private:
  enum class Blow { Punch, Head };
  void land(const Vec3& pos, int inSuper, Blow blow);
  void showTextAndBlood(const Vec3& pos);
  void startFlash();
  Routine flash();
  void easeColour();
  void arm(const Ref<HandControlBoxing>& hand, bool on);
  void gloveSuper(bool on);
  bool chargeFull() const;
  // The story's share of a blow taken.
  void storyBlow();
  Routine headUp();
  void growHead();
  void shrinkHead();
};

}  // namespace pd
