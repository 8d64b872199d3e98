#pragma once
// A flat test field with party avatars on it, run headless.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "platform/core/engine.h"
#include "platform/input/joystick.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/avatar/party_avatar.h"

namespace pd::test {

struct Avatar {
  GameObject* object = nullptr;
  PlayerSettings* hub = nullptr;
  APRController* body = nullptr;

  GameObject& part(int i) const { return *body->part(i); }
  Vec3 at(int i) const { return part(i).transform().position(); }
  float headHeight() const { return at(body_part::Head).y; }
  ConfigurableJoint& joint(int i) const { return *body->joint(i); }
  // The fastest part's speed, to tell a quiet body from a shaking one.
  float fastestPart() const {
    float v = 0;
    for (int i = 0; i < body_part::Count; ++i) v = std::max(v, glm::length(body->rigid(i)->velocity()));
    return v;
  }
};

class AvatarField : public ::testing::Test {
 protected:
  HeadlessRunner run;
  Engine& engine() { return run.engine(); }

  void SetUp() override { buildGroundFloor(engine(), Vec3(0), Vec3(80, 1, 80)); }

  // The match controller of a party scene; it starts before the avatars.
  GameControl* addMatch(int game, bool onePlayer) {
    engine().store().setInt(keys::whatGame, game);
    engine().store().setInt(keys::inBot, onePlayer ? 1 : 0);
    return engine().createObject("GameControl")->addComponent<GameControl>();
  }

  Avatar spawn(AvatarOptions o = {}) {
    Avatar a;
    a.object = buildPartyAvatar(engine(), o);
    a.hub = a.object->getComponent<PlayerSettings>();
    a.body = a.object->getComponent<APRController>();
    return a;
  }
  // An avatar of `game` that has settled and been started.
  Avatar spawnPlaying(int game = 2, Vec3 at = Vec3(0)) {
    AvatarOptions o;
    o.game = game;
    o.position = at;
    Avatar a = spawn(o);
    run.seconds(0.5f);
    a.hub->startSlicer();
    return a;
  }
};

}  // namespace pd::test
