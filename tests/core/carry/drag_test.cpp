// The finder carrier's drag effects: the move particles run while a shape
// is carried and the stick is pushed, and stop when it is let go or the
// match pauses.
#include "core/match/game_control.h"
#include "platform/input/joystick.h"
#include "platform/render/particles.h"
#include "scenes/hammer/hammer_parts.h"
#include "tests/core/carry/carry_fixture.h"

namespace pd::test {
namespace {

TEST(DragEffects, RunWhileCarryingAndWalkingAndStopOnReleaseOrPause) {
  HeadlessRunner run;
  Engine& e = run.engine();
  buildGroundFloor(e, Vec3(0), Vec3(40, 1, 40));
  Carrier a = spawnCarrier(e, 8);
  PlayerSettings& h = *a.hub;
  auto* match = e.createObject("GameControl")->addComponent<GameControl>();
  match->setEnabled(false);
  h.gameControl = match;
  h.movePart = particles(e, a.root(), "movePart", true);
  h.startFinder();
  h.inShape = true;
  Joystick& stick = *a.body->joystick;

  stick.setAxes(1, 0);
  run.frames(3);
  EXPECT_TRUE(h.inDrag);
  EXPECT_TRUE(h.movePart->isPlaying());
  stick.setAxes(0, 0);
  run.frames(3);
  EXPECT_FALSE(h.inDrag);
  EXPECT_FALSE(h.movePart->isPlaying());

  stick.setAxes(1, 0);
  run.frames(3);
  ASSERT_TRUE(h.inDrag);
  match->isPaused = true;
  run.frames(1);
  EXPECT_FALSE(h.inDrag) << "a pause stops them while the stick is still pushed";
  EXPECT_FALSE(h.movePart->isPlaying());
}

}  // namespace
}  // namespace pd::test
