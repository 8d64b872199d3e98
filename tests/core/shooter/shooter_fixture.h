#pragma once
// A flat roof with shooter avatars on it, run headless. The capsules stand
// and leave the roof by their own ground sensors.
#include <gtest/gtest.h>

#include "core/avatar/player_settings.h"
#include "core/shooter/torq_controller.h"
#include "minigames_first/shooter/ground_check.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/test/headless_runner.h"
#include "scenes/avatar/party_avatar.h"
#include "scenes/avatar/shooter_avatar.h"

namespace pd::test {

struct Shooter {
  GameObject* object = nullptr;
  PlayerSettings* hub = nullptr;
  torqController* balance = nullptr;
  groundCheck* sensor = nullptr;
  Rigidbody* rb = nullptr;

  // The capsule's signed tilt in the game plane, degrees from upright.
  float tilt() const {
    Vec3 up = object->transform().up();
    return glm::degrees(std::atan2(up.x, up.y));
  }
  // Lifts the capsule `height` metres off the roof, at rest.
  void lift(float height) {
    object->transform().setPosition(object->transform().position() + Vec3(0, height, 0));
    rb->setVelocity(Vec3(0));
  }
};

// A shooter standing on the roof.
inline Shooter spawnShooter(Engine& e, const AvatarOptions& o = {}) {
  Shooter s;
  s.object = buildShooterAvatar(e, o);
  s.hub = s.object->getComponent<PlayerSettings>();
  s.balance = s.object->getComponent<torqController>();
  s.sensor = s.object->getComponent<groundCheck>();
  s.rb = s.object->getComponent<Rigidbody>();
  return s;
}

inline void buildRoof(Engine& e) { buildGroundFloor(e, Vec3(0), Vec3(60, 1, 10)); }

class Roof : public ::testing::Test {
 protected:
  HeadlessRunner run;
  void SetUp() override { buildRoof(run.engine()); }
};

}  // namespace pd::test
