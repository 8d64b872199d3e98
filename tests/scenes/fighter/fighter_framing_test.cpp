// The fighter's fixed camera holds the whole room: a capsule is in view at
// every height it can cling at on either wall, and at the top of the
// highest leap.
#include <string>

#include "platform/render/camera.h"
#include "tests/minigames_second/fighter/fighter_round.h"

namespace pd::testing {
namespace {

::testing::AssertionResult inView(const Camera& cam, const Vec3& p) {
  const Vec3 v = cam.worldToViewportPoint(p);
  constexpr float kMargin = 0.05f;
  if (v.z > cam.nearClipPlane && v.x > kMargin && v.x < 1 - kMargin && v.y > kMargin && v.y < 1 - kMargin)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ") shows at (" << v.x << ", " << v.y << ")";
}

using Framing = FighterRound;

TEST_F(Framing, BothWallsAreInViewAtEveryClingHeight) {
  ASSERT_TRUE(begin());
  const Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  for (Transform* home : {referee->fighterMain1.get(), referee->fighterMain2.get()})
    for (float h = one->groundHeightBorder; h <= one->upperHeightBorder + 1e-3f; h += 0.5f) {
      SCOPED_TRACE("height " + std::to_string(h));
      EXPECT_TRUE(inView(*cam, home->position() + Vec3(0, h, 0)));
    }
}

TEST_F(Framing, TheTopOfTheHighestLeapIsInView) {
  ASSERT_TRUE(begin());
  const Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  place(*one, referee->fighterMain1->position() + Vec3(0, one->upperHeightBorder, 0));
  place(*two, referee->fighterMain2->position() + Vec3(0, two->groundHeightBorder, 0));
  one->currentForce = one->fireForce;
  // Held to the top of the aim's swing.
  input::press(KeyCode::Space);
  runner.seconds(1.2f);
  input::release(KeyCode::Space);
  runner.frames(1);
  ASSERT_TRUE(one->inFly);
  Vec3 top = one->transform().position();
  for (int frame = 0; frame < 240 && !one->isSticked && !one->inWinner; ++frame) {
    runner.frames(1);
    if (one->transform().position().y > top.y) top = one->transform().position();
  }
  EXPECT_GT(top.y, referee->fighterMain1->position().y + one->upperHeightBorder + 1) << "a real leap";
  EXPECT_TRUE(inView(*cam, top));
}

}  // namespace
}  // namespace pd::testing
