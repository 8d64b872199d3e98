#pragma once
// A pickup of the finder or the hunter field. The first touch takes it: it
// hides and gives its effect to the avatar the kind names (the toucher, or
// for the freeze the other side). A shape carried into a finder pickup
// counts as a touch by its carrier.
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class AudioSource;
class PlayerSettings;
class shapeMove;

class ShapeBonusControl : public ComponentOf<ShapeBonusControl> {
 public:
  Ref<PlayerSettings> player1, player2, playerBot;
  bool isCollided = false;
  Ref<pd::shapeMove> shapemove;
  // Exactly one is set.
  bool freezeBonus = false, speedBonus = false, guardBonus = false;
  bool FireArrowBonus = false, HealthBonus = false, SpeedUpBonus = false;
  bool inBot = false;  // side 2 is the computer
  Ref<AudioSource> hitSound;

  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;
  // Side 1 or 2 touched it, directly or (`byShape`) with a carried shape.
  void take(int side, bool byShape);

 private:
  void touched(Collider& other);
  PlayerSettings* sideTwo() const;
};

}  // namespace pd
