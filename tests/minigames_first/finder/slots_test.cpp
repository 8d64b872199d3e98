// The slots and the finder controller: placing, scoring, full slots, the
// light show, and the turret arming and firing.
#include "minigames_first/finder/shape_rocket_control.h"
#include "platform/physics/rigidbody.h"
#include "tests/minigames_first/finder/finder_rules.h"

namespace pd::test {
namespace {

// Every kind of both sides: the first shape rests at the first spot, the
// second at the other and fills the slot; a third scores nothing and stays
// where it was let go.
TEST_F(FinderRules, EachSlotTakesTwoShapesAndScoresEach) {
  for (int side = 1; side <= 2; ++side) {
    // A fresh bar for side 2: side 1's full one would stop its points.
    match->sliceFill1 = 0;
    match->inOver = false;
    for (int kind = 1; kind <= 4; ++kind) {
      SCOPED_TRACE("side " + std::to_string(side) + " kind " + std::to_string(kind));
      shapeDetect* s = slot(side, kind);
      ASSERT_NE(s, nullptr);
      const float& bar = side == 1 ? match->sliceFill1 : match->sliceFill2;
      const float before = bar;
      shapeMove* first = shape(side, kind, Vec3(1, 0, 1));
      s->setShape(&first->transform());
      EXPECT_EQ(s->whatStage, 1);
      EXPECT_EQ(bar, before + 12.5f);
      EXPECT_LT(distance(first->transform().position(), s->basePos2->position()), 1e-4f);
      EXPECT_TRUE(first->delivered);
      EXPECT_TRUE(*BaseShapeCounter::intance->delivered(side, kind));
      EXPECT_FALSE(*BaseShapeCounter::intance->full(side, kind));

      shapeMove* second = shape(side, kind, Vec3(2, 0, 1));
      s->setShape(&second->transform());
      EXPECT_EQ(s->whatStage, 2);
      EXPECT_EQ(bar, before + 25);
      EXPECT_LT(distance(second->transform().position(), s->basePos3->position()), 1e-4f);
      EXPECT_TRUE(*BaseShapeCounter::intance->full(side, kind));
      EXPECT_EQ(slotColour(side, kind), s->baseFullMaterial->color);
      EXPECT_EQ(s->fullDetectSound->playCount(), 0);
      runner.seconds(0.35f);
      EXPECT_EQ(s->fullDetectSound->playCount(), 1) << "the full sound comes 0.3 s later";

      shapeMove* third = shape(side, kind, Vec3(3, 0, 1));
      const Vec3 at = third->transform().position();
      s->setShape(&third->transform());
      EXPECT_EQ(bar, before + 25);
      EXPECT_EQ(third->transform().position(), at);
      EXPECT_FALSE(third->delivered);
    }
  }
  EXPECT_EQ(control->blueCounter, 4);
  EXPECT_EQ(control->redCounter, 4);
  EXPECT_EQ(control->whatPlayer, 1) << "side 1 filled its base first";
}

TEST_F(FinderRules, TheSeventhDeliveryIsHeraldedAndTheEighthFillsTheBar) {
  control->lastShapeSound = soundSource(e, *field, "last");
  for (int i = 0; i < 7; ++i) {
    shapeMove* s = shape(1, i / 2 + 1);
    slot(1, i / 2 + 1)->setShape(&s->transform());
  }
  runner.seconds(0.4f);
  EXPECT_EQ(control->lastShapeSound->playCount(), 0);
  runner.seconds(0.2f);
  EXPECT_EQ(control->lastShapeSound->playCount(), 1);
  EXPECT_EQ(match->sliceFill1, 87.5f);
  shapeMove* last = shape(1, 4);
  slot(1, 4)->setShape(&last->transform());
  EXPECT_EQ(match->sliceFill1, 100);
  EXPECT_EQ(control->lastShapeSound->playCount(), 1);
}

// One shape of every kind starts the side's show once: blinks, then the
// full kinds show full again and the rest their light.
TEST_F(FinderRules, TheLightShowRunsOncePerSideWhenEveryKindIsIn) {
  for (int kind = 1; kind <= 3; ++kind) {
    shapeMove* s = shape(1, kind);
    slot(1, kind)->setShape(&s->transform());
  }
  shapeMove* full = shape(1, 1);
  slot(1, 1)->setShape(&full->transform());
  runner.frames(2);
  EXPECT_FALSE(BaseShapeCounter::intance->teksefer) << "the cylinder is still missing";
  shapeMove* cylinder = shape(1, 4);
  slot(1, 4)->setShape(&cylinder->transform());
  runner.frames(1);
  EXPECT_TRUE(BaseShapeCounter::intance->teksefer);
  EXPECT_FALSE(BaseShapeCounter::intance->teksefer2);
  EXPECT_EQ(slotColour(1, 2), slot(1, 2)->baseQuaterMaterial->color) << "blinking";
  runner.seconds(1.7f);
  EXPECT_EQ(slotColour(1, 1), slot(1, 1)->baseFullMaterial->color);
  for (int kind = 2; kind <= 4; ++kind) EXPECT_EQ(slotColour(1, kind), slot(1, kind)->Light->color);
}

class Turret : public FinderRules {
 protected:
  LightAvatar p1, p2;
  shapeRocketControl* rocket = nullptr;
  void SetUp() override {
    FinderRules::SetUp();
    p1 = avatar(1, Vec3(-4, 0, 0));
    p2 = avatar(2, Vec3(4, 0, 0));
    buildTurret(e, *field, *control, {p1.hub, p2.hub, nullptr}, layout);
    rocket = control->shapeRocket.get();
  }
};

// The turret fires once it faces its target within 0.02 rad, whichever
// sign its rotation has.
TEST_F(Turret, FiresWhenFacingTheTargetWhateverTheSign) {
  Transform& head = *control->baseTransfrom;
  struct Case {
    const char* name;
    float fromYaw;   // degrees, the turret
    float towardYaw; // degrees, the way to the target
    bool negate;
    bool atOnce;
  };
  const Case cases[] = {{"359.9 against 0.1", 359.9f, 0.1f, false, true},
                        {"the negated rotation", 30, 30, true, true},
                        {"a quarter turn away", 90, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Quat from = euler(0, c.fromYaw, 0);
    if (c.negate) from = Quat(-from.w, -from.x, -from.y, -from.z);
    head.setRotation(from);
    const Vec3 way = euler(0, c.towardYaw, 0) * vec3::forward;
    p2.moveTo(head.position() + 5.0f * way - Vec3(0, 1, 0));
    rocket->target = nullptr;
    control->target = &p2.root();
    control->whatPlayer = 1;
    control->inRocket = true;
    runner.frames(1);
    EXPECT_EQ(rocket->target.get() != nullptr, c.atOnce);
    if (!c.atOnce) {
      ASSERT_TRUE(runner.until([&] { return rocket->target.get() != nullptr; }, 3));
    }
    EXPECT_FALSE(control->inRocket);
    EXPECT_LT(angle(head.rotation(), lookRotation(way)), 1e-3f);
  }
}

// Fired by side 1, the rocket flies through player 1 and blows up once on
// side 2, however many parts it meets.
TEST_F(Turret, TheRocketPassesItsOwnSideAndHitsTheOtherOnce) {
  rocket->setFire(&p2.root(), 1);
  EXPECT_FALSE(rocket->rb->isKinematic());
  rocket->onTriggerEnter(*p1.part);
  EXPECT_TRUE(rocket->gameObject().activeSelf());
  EXPECT_FALSE(p1.hub->isDead);
  rocket->onTriggerEnter(*p2.part);
  EXPECT_FALSE(rocket->gameObject().activeSelf());
  EXPECT_TRUE(p2.hub->isDead);
  p2.hub->isDead = false;
  rocket->onTriggerEnter(*p2.part);
  EXPECT_FALSE(p2.hub->isDead) << "one blast only";
}

}  // namespace
}  // namespace pd::test
