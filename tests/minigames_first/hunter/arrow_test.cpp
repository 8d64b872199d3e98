// Arrows: how long each contact keeps an arrow out of the pool, what an
// avatar or pinata hit costs and relays, and that every arrow comes back
// exactly once.
#include <functional>

#include "core/crates/bonus_box_control.h"
#include "platform/diag/log.h"
#include "tests/minigames_first/hunter/hunter_rules_fixture.h"

namespace pd::test {
namespace {

TEST_F(HunterRules, EachContactKeepsTheArrowOutForItsTime) {
  Collider* redTorso = nullptr;
  PlayerSettings* red = avatar(2, redTorso);
  Collider* wall = tagged("Wall", "Wall");
  Collider* crate = tagged("Crate", "Box", nullptr, true);
  crate->gameObject().addComponent<BonusBoxControl>()->bomba = false;
  pinataControl* target = pinata(Kind::Normal);
  struct Case {
    const char* what;
    Collider* touched;  // none: it flies its whole life
    double back;        // scaled seconds from the contact
  };
  const Case cases[] = {{"nothing", nullptr, 3},
                        {"wall", wall, 2},
                        {"avatar", redTorso, 2},
                        {"crate", crate, 0.1},
                        // It rides the pinata until the pinata bursts.
                        {"pinata", target->gameObject().getComponent<Collider>(), 1.5}};
  arrowControl* a = arrow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    target->gameObject().setActive(true);
    shoot(*a, 1);
    runner.frames(2);
    if (c.touched) a->onTriggerEnter(*c.touched);
    const double back = secondsUntilBack(*a, 4);
    EXPECT_NEAR(back, c.back, 0.05);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_FALSE(a->isJointed);
    EXPECT_FALSE(a->joint) << "the hit's joint goes with the return";
    EXPECT_EQ(repo->arrows.size(), 1) << "back once";
  }
  EXPECT_EQ(red->arrowCount, 1) << "the avatar hit counted on the victim";
}

TEST_F(HunterRules, AnArrowOnTheOpposingAvatarCostsItsBarAndSticks) {
  Collider *blueTorso = nullptr, *redTorso = nullptr;
  avatar(1, blueTorso);
  avatar(2, redTorso);
  field->pinataNormalPoint = 8;
  arrowControl* a = arrow();
  arrowControl* b = arrow();
  shoot(*a, 1);
  a->onTriggerEnter(*blueTorso);  // its own side: flies on
  EXPECT_TRUE(a->inPlay);
  EXPECT_EQ(match->sliceFill1, 100);
  a->onTriggerEnter(*redTorso);
  EXPECT_FALSE(a->inPlay);
  EXPECT_TRUE(a->isJointed);
  ASSERT_TRUE(a->joint);
  EXPECT_EQ(a->joint->connectedBody(), redTorso->attachedRigidbody());
  EXPECT_EQ(match->sliceFill2, 92);
  a->onTriggerEnter(*redTorso);  // a second part of the same body
  EXPECT_EQ(match->sliceFill2, 92);
  runner.seconds(1);  // not chained
  shoot(*b, 2);
  b->onTriggerEnter(*blueTorso);
  EXPECT_EQ(match->sliceFill1, 92);
}

TEST_F(HunterRules, TwoArrowsInOnePinataReactAndRelayOnceAndBothReturnAtTheBurst) {
  for (Kind kind : {Kind::Normal, Kind::Gold}) {
    SCOPED_TRACE(kind == Kind::Gold ? "gold" : "normal");
    field->pinataGoldPoint = -15;
    match->sliceFill1 = 50;
    pinataControl* p = pinata(kind);
    arrowControl* a = arrow();
    arrowControl* b = arrow();
    const int bursts = repo->pinDestroyParts.size();
    shoot(*a, 1);
    a->onTriggerEnter(*p->gameObject().getComponent<Collider>());
    runner.frames(3);
    shoot(*b, 1);
    b->onTriggerEnter(*p->gameObject().getComponent<Collider>());
    EXPECT_EQ(p->arrowsOn.size(), 2u);
    EXPECT_TRUE(p->gotArrow);
    // The gold relay heals the shooter once.
    EXPECT_EQ(match->sliceFill1, kind == Kind::Gold ? 65 : 50);
    // The return each arrow scheduled for the same moment as its stop is
    // cancelled by the stop, scheduled first: they stay in the pinata.
    runner.seconds(1);
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_TRUE(b->gameObject().activeSelf());
    EXPECT_FALSE(pooled(*a));
    ASSERT_TRUE(runner.until([&] { return !p->gameObject().activeSelf(); }, 1));
    EXPECT_TRUE(pooled(*a));
    EXPECT_TRUE(pooled(*b));
    EXPECT_TRUE(p->arrowsOn.empty());
    EXPECT_EQ(repo->pinDestroyParts.size(), bursts - 1) << "one burst";
    EXPECT_TRUE((kind == Kind::Gold ? repo->goldPinatas : repo->pinatas).contains(p));
    // The burst's effect comes back once its systems have stopped.
    ASSERT_TRUE(runner.until([&] { return repo->pinDestroyParts.size() == bursts; }, 2));
    ParticleRepo& r = *repo;
    while (r.getArrow()) {
    }
  }
}

TEST_F(HunterRules, AnArrowRidingAPinataIntoACrateStaysUntilThePinataEnds) {
  pinataControl* p = pinata(Kind::Normal);
  Collider* crate = tagged("Crate", "Box", nullptr, true);
  crate->gameObject().addComponent<BonusBoxControl>()->bomba = false;
  arrowControl* a = arrow();
  shoot(*a, 2);
  a->onTriggerEnter(*p->gameObject().getComponent<Collider>());
  runner.seconds(0.3f);  // its own stop has run
  a->onTriggerEnter(*crate);
  EXPECT_TRUE(a->hitBox) << "the crate is still pushed";
  runner.seconds(0.5f);
  EXPECT_FALSE(pooled(*a));
  ASSERT_TRUE(runner.until([&] { return pooled(*a); }, 1.2f));
  EXPECT_FALSE(p->gameObject().activeSelf()) << "back with the burst";
  EXPECT_EQ(repo->arrows.size(), 1);
}

TEST_F(HunterRules, ABombThatGoesOffOnAnArrowLeavesThatArrowReadyForItsNextShot) {
  pinataControl* bomb = pinata(Kind::Bomb);
  bomb->maxArrow = 0;
  arrowControl* a = arrow();
  shoot(*a, 1);
  a->onTriggerEnter(*bomb->gameObject().getComponent<Collider>());
  EXPECT_FALSE(bomb->gameObject().activeSelf());
  EXPECT_TRUE(repo->bombPinatas.contains(bomb));
  EXPECT_TRUE(pooled(*a));
  EXPECT_FALSE(a->isJointed);
  EXPECT_FALSE(a->isInvoking()) << "no stale stop or return";
  runner.frames(10);
  // Its next shot flies and stops at a wall as any arrow does.
  Collider* wall = tagged("Wall", "Wall");
  shoot(*a, 1);
  runner.frames(2);
  EXPECT_TRUE(a->inPlay);
  a->onTriggerEnter(*wall);
  EXPECT_NEAR(secondsUntilBack(*a, 3), 2, 0.05);
}

TEST_F(HunterRules, AColliderTaggedAsAPinataWithoutItsControllerIsPassedWithOneWarning) {
  Collider* fake = tagged("Fake", "Pinata");
  log::clearRecorded();
  for (int i = 0; i < 3; ++i) {
    arrowControl* a = arrow();
    shoot(*a, 1);
    a->onTriggerEnter(*fake);
    EXPECT_TRUE(a->inPlay);
    EXPECT_FALSE(a->isJointed);
  }
  EXPECT_EQ(log::countContaining("has no pinata controller"), 1);
}

}  // namespace
}  // namespace pd::test
