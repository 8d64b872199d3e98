// A clip that keys an object's scale changes what its trigger reaches: the
// physics step picks up the animated pose.
#include <gtest/gtest.h>

#include "platform/anim/legacy_animation.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/test/headless_runner.h"

using namespace pd;

namespace {
// A trigger sphere and a gravity-free ball are built three units apart, then stepped in two
// stretches, one before the clip plays and one after. The counter sits on the trigger's own object
// and tallies its enter callbacks, so its value after each stretch tells whether the ball was
// reached.
class EnterCounter : public ComponentOf<EnterCounter> {
 public:
  int enters = 0;
  void onTriggerEnter(Collider&) override { ++enters; }
};
}  // namespace

TEST(ClipDrivenPhysics, ScaleKeyedByAClipGrowsATriggerUntilItReachesABody) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  e.beginBuild();
  GameObject* zone = e.createObject("zone");
  auto* sphere = zone->addComponent<SphereCollider>();
  sphere->setRadius(0.5f);
  sphere->setTrigger(true);
  auto* counter = zone->addComponent<EnterCounter>();
  auto* anim = zone->addComponent<Animation>();
  anim->playAutomatically = false;
  AnimationClip grow("grow", 1.0f);
  // At scale 1 the two radii span 0.5 + 0.25 = 0.75, short of 3; at scale 8 the trigger alone
  // spans 0.5 * 8 = 4.
  grow.curves().localScale = {{0, Vec3(1)}, {1, Vec3(8)}};
  anim->addClip(grow);

  GameObject* ball = e.createObject("ball");
  ball->transform().setPosition({3, 0, 0});
  ball->addComponent<SphereCollider>()->setRadius(0.25f);
  ball->addComponent<Rigidbody>()->setUseGravity(false);
  e.endBuild();

  runner.seconds(0.5f);
  EXPECT_EQ(counter->enters, 0) << "out of reach at its authored size";
  ASSERT_TRUE(anim->play("grow"));
  runner.seconds(1.2f);
  EXPECT_NEAR(zone->transform().localScale().x, 8, 1e-3);
  EXPECT_EQ(counter->enters, 1);
}
