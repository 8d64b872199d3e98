#pragma once
// The soccer puck: extra gravity, a damped rebound off the walls, and the
// two goals. The first goal of a round scores; a later one counts nothing.
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/math/color.h"

namespace pd {

class Rigidbody;
class ParticleSystem;
class Animator;
class GameControl;

class puckControl : public ComponentOf<puckControl> {
 public:
  Ref<Rigidbody> rb;
  float gravityForce = 0;  // newtons down, every physics step
  float wallVel = 0;       // metres per second; faster wall hits are damped
  float wallForce = 0;     // newton-seconds off the wall after the damping
  std::vector<Ref<AudioSource>> wallSound;
  Ref<ParticleSystem> goalParticle;
  Ref<AudioSource> goalSound, peopleSound;
  Ref<Animator> goalAnim;  // triggers "Goal1" and "Goal2"
  Ref<GameControl> gameControl;
  bool isGoal = false;

  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;
  void onCollisionEnter(const Collision& c) override;

 private:
  void goal(const Color& colour, const char* trigger, int scorer);
};

}  // namespace pd
