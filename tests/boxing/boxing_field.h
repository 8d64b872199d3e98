#pragma once
// The boxing ring with boxers built as the scene builds them, run headless,
// for the boxing tests.
#include <gtest/gtest.h>

#include "boxing/game_control.h"
#include "boxing/ground_check.h"
#include "boxing/particle_repo.h"
#include "boxing/player_controller.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/test/headless_runner.h"
#include "scenes/boxing/boxer.h"
#include "scenes/boxing/boxing_effects.h"
#include "scenes/boxing/boxing_ring.h"

namespace pd::test {

// The main body's pitch in its boxer's frame, degrees, forward positive.
inline float pitchOf(const playerControllerBoxing& p) {
  const float x = p.ragdoll->localEulerAngles().x;
  return x > 180 ? x - 360 : x;
}
inline bool airborne(const playerControllerBoxing& p) { return !p.groundcheck->isGrounded; }

class BoxingField : public ::testing::Test {
 protected:
  HeadlessRunner run;
  Engine& e = run.engine();
  GameControlBoxing* gc = nullptr;
  ParticleRepoBoxing* repo = nullptr;

  void SetUp() override {
    log::setPrintLevel(log::Level::Warning);
    gc = e.createObject("GameControlBoxing")->addComponent<GameControlBoxing>();
    // Only what the boxers report reaches it; no match starts, so the
    // boxers stay as spawned.
    gc->setEnabled(false);
    repo = buildBoxingEffects(e);
    buildBoxingRing(e);
  }

  playerControllerBoxing* spawn(int side, float x, bool bot = false) {
    BoxerOptions o;
    o.side = side;
    o.bot = bot;
    o.position = Vec3(x, 0, 0);
    o.gamecontrol = gc;
    o.partRepo = repo;
    playerControllerBoxing* p = buildBoxer(e, o);
    (bot ? gc->botPlayer2 : side == 1 ? gc->player1 : gc->player2) = p;
    return p;
  }
  // Spawned, settled on the floor and started.
  playerControllerBoxing* spawnStarted(int side = 1, float x = -1.6f, bool bot = false) {
    playerControllerBoxing* p = spawn(side, x, bot);
    run.seconds(1);
    p->startGame();
    return p;
  }
  // A contact with `part` of `owner` at `point`, as the physics reports it.
  static Collision touching(playerControllerBoxing& owner, const char* part, const Vec3& point) {
    Collision c;
    c.collider = owner.transform().find(part)->gameObject().getComponent<Collider>();
    c.gameObject = &c.collider->gameObject();
    c.transform = &c.collider->transform();
    c.contacts.push_back({point, Vec3(0, 0, 1), 0, nullptr, c.collider});
    return c;
  }
  // `k` held for one frame.
  void tap(KeyCode k) {
    input::press(k);
    run.frames(1);
    input::release(k);
  }
  // Frames until `p` has left the floor and come down again; false if it
  // never did within `seconds`.
  bool hopDone(playerControllerBoxing& p, float seconds = 3) {
    return run.until([&] { return airborne(p); }, seconds) && run.until([&] { return !airborne(p); }, seconds);
  }
};

}  // namespace pd::test
