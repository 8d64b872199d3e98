#pragma once
// A falling bomb of the story's bomb rain, taken from the effect pool. The
// first thing it meets decides: a fighter's body part or glove gets the
// bomb's blow, the ground only the blast. Either way the bomb acts once and
// goes back to its pool.
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class GameControlBoxing;
class ParticleRepoBoxing;
class playerControllerBoxing;
class Rigidbody;

class bombMoveBoxing : public ComponentOf<bombMoveBoxing> {
 public:
  Ref<Rigidbody> rb;
  float torqFloat = 5;  // the spin it starts with
  Ref<GameControlBoxing> gamecontrol;
  Ref<ParticleRepoBoxing> partRepo;
  Vec3 hitPos{0};
  Ref<playerControllerBoxing> playercontroller;
  bool isVisible = false;  // it was drawn at least once

  void start() override;
  void onEnable() override;
  void onCollisionEnter(const Collision& c) override;

  // The glove objects a bomb also goes off on.
  static constexpr const char* kGloveName = "HandPunch";

 private:
  void explode(const Collision& c, bool onFighter);
  bool armed_ = false;  // cleared by its one blast until the next fall
};

// Marks the bomb it belongs to as seen once it is first drawn.
class renderControlBoxing : public ComponentOf<renderControlBoxing> {
 public:
  Ref<bombMoveBoxing> bombmove;

  void onBecameVisible() override;
};

}  // namespace pd
