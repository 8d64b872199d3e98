#pragma once
// A boxer's hit controller: where blows on this boxer arrive (hit text,
// blood, the boxer's reaction, a colour flash) and where the blows this
// boxer lands are counted towards the super punch. After `superCount`
// landed blows the next one arms the super: every glove blow is then a
// super blow while a 2 s charge fills, and once full the super is spent by
// the next super blow landed, a blow taken, a bomb, or 0.3 s after a punch
// press. The story modifiers (growing heads, longer legs, the bomb counter)
// come with the story.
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
};

}  // namespace pd
