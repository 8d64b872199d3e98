#pragma once
// A catcher chicken: it roams the field on the shared wander-and-flee
// machine, is picked up by an avatar with empty hands that bumps into it,
// flies into the cage when thrown, and walks about the cage after landing,
// out of play for the rest of the round.
#include <vector>

#include "core/links/catcher_links.h"
#include "minigames_first/roaming/nearby_players.h"
#include "minigames_first/roaming/roaming_mover.h"
#include "platform/audio/clip.h"
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class Animation;
class AudioSource;
class chickenBotController;
class chickenMove;

// The chicken's nearby-players zone.
class runDetect : public ComponentOf<runDetect, NearbyPlayers> {
 public:
  Ref<pd::chickenMove> chickenMove;

 protected:
  void listChanged() override;
};

class chickenMove : public ComponentOf<chickenMove, RoamingMover<ChickenMoverLink>> {
 public:
  float force = 4.5f;  // m/s, the throw's velocity change
  // "ChickenRush" while it has a path, "ChickenEat" when it arrives.
  Ref<Animation> chickenAnim;
  // Its default clip on a pick-up, "chickHandReset" on landing.
  Ref<Animation> colorAnim;
  std::vector<AudioClipPtr> chickenClips;  // clucks
  int chickenClipCount = 0;
  Ref<AudioSource> handSound, chickenThrow, throwSound;
  Ref<pd::chickenBotController> chickenBotController;
  Vec3 resetScale{1};

  void start() override;
  // Thrown along a unit direction.
  void chickenForce(const Vec3& whatDirect) override;
  void onCollisionEnter(const Collision& c) override;

 protected:
  void pathChanged(bool hasPath) override;
  void walking(bool moving) override;

 private:
  void pickUp(PlayerSettings& avatar);
  void land();
  void cluck();
};

}  // namespace pd
