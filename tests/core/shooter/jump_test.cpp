// Jumps: from the ground only, upright enough, alive, and keys only once
// play has started.
#include <functional>

#include "platform/input/input_system.h"
#include "tests/core/shooter/shooter_fixture.h"

namespace pd::test {

// Puts a fresh capsule into one state per case, asks for a jump by direct call, key or button, and
// judges the result by vertical speed. The direct call works without startShooter, while the key
// and the button need it first.
TEST(ShooterJump, OnlyFromTheGround) {
  struct Case {
    const char* name;
    std::function<void(Shooter&)> state;
    std::function<void(Shooter&)> jump;
    bool jumps;
  };
  auto call = [](Shooter& s) { s.hub->JumpShooter(); };
  auto key = [](Shooter& s) { input::press(s.hub->jumpKey); };
  auto started = [](Shooter& s) { s.hub->startShooter(); };
  const Case cases[] = {
      {"standing", [](Shooter&) {}, call, true},
      {"in the air", [](Shooter& s) { s.lift(3); }, call, false},
      {"leaning past the jump limit",
       [](Shooter& s) { s.object->transform().setRotation(s.object->transform().rotation() * angleAxis(25, vec3::right)); },
       call, false},
      {"down", [](Shooter& s) { s.hub->isDead = true; }, call, false},
      {"jump key once play started", started, key, true},
      {"jump key before play starts", [](Shooter&) {}, key, false},
      {"button once play started", started, [](Shooter& s) { s.hub->JumpButton(); }, true},
      {"button before play starts", [](Shooter&) {}, [](Shooter& s) { s.hub->JumpButton(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessRunner run;
    buildRoof(run.engine());
    Shooter s = spawnShooter(run.engine());
    // Lets the capsule settle so that its ground sensor has found the roof before the state is
    // applied.
    run.seconds(0.3f);
    c.state(s);
    // Gives the sensor and balance a few steps to notice the new state, such as having been lifted
    // 3 m.
    run.frames(3);
    c.jump(s);
    run.frames(3);
    // A lifted capsule starts at rest and can only fall, so a speed above 3 means a real jump.
    EXPECT_EQ(s.rb->velocity().y > 3, c.jumps) << "vertical speed " << s.rb->velocity().y;
  }
}

}  // namespace pd::test
