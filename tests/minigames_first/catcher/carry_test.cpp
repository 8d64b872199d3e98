// Picking a chicken up, throwing it and its landing: only free chickens go,
// only into empty hands, and a chicken in the cage is out of play.
#include "tests/minigames_first/catcher/catcher_rules.h"

#include "minigames_first/catcher/chicken_bot_controller.h"
#include "platform/physics/rigidbody.h"
#include "scenes/avatar/party_avatar.h"

namespace pd::test {
namespace {

class Carry : public CatcherRules {
 protected:
  chickenBotController* bot = nullptr;
  void SetUp() override {
    CatcherRules::SetUp();
    // The mesh is baked before any chicken is built, since chickens carry agents that walk on it.
    // The bot gets no door and is not started: here it just owns the list that a pick-up has to
    // shorten.
    bakeFloor();
    bot = e.createObject("Bot")->addComponent<chickenBotController>();
  }
  chickenMove* listedChicken(const Vec3& at, const LightAvatar& p1, const LightAvatar& p2) {
    chickenMove* c = chicken(at, &p1, &p2);
    c->chickenBotController = bot;
    bot->chickens.emplace_back(&c->transform());
    return c;
  }
  bool listed(const chickenMove* c) const {
    for (const Ref<Transform>& t : bot->chickens)
      if (t.get() == &c->transform()) return true;
    return false;
  }
};

TEST_F(Carry, OnlyEmptyHandsPickUpAndTheFirstOfTwoTouchesInAStepTakesIt) {
  LightAvatar p1 = avatar(1, Vec3(0)), p2 = avatar(2, Vec3(0));
  chickenMove* first = listedChicken(Vec3(1, 0, 0), p1, p2);
  chickenMove* second = listedChicken(Vec3(-1, 0, 0), p1, p2);
  runner.frames(1);

  // No frame runs between the two bumps, so the first must mark the chicken as taken at once; a
  // mark left to the next frame would let player 2 take it too.
  bump(*first, p1);
  bump(*first, p2);  // the same step
  EXPECT_TRUE(first->inHand);
  EXPECT_TRUE(p1.hub->inHand);
  EXPECT_FALSE(p2.hub->inHand) << "the second touch finds it taken";
  EXPECT_EQ(first->transform().parent(), p1.hub->chickenHoldPos.get());
  EXPECT_TRUE(first->col->isTrigger());
  EXPECT_FALSE(first->agent->enabled());
  EXPECT_FALSE(listed(first)) << "the computer no longer goes for it";

  bump(*second, p1);  // full hands
  EXPECT_FALSE(second->inHand);
  EXPECT_TRUE(second->agent->enabled());
  EXPECT_TRUE(listed(second));
  EXPECT_EQ(p1.hub->chickenHand.get(), &first->transform()) << "it keeps holding the first";
}

TEST_F(Carry, AThrownChickenLandsWalksTheCageSlowlyAndNeverReactsAgain) {
  LightAvatar p1 = avatar(1, Vec3(0)), p2 = avatar(2, Vec3(6, 0, 6));
  chickenMove* c = listedChicken(Vec3(1, 0, 0), p1, p2);
  runner.frames(1);
  bump(*c, p1);
  ASSERT_TRUE(c->inHand);
  buildGroundFloor(e, Vec3(0), Vec3(30, 1, 30));

  // The chicken is thrown directly and not through the hub, so the test takes it out of the hand
  // itself.
  c->transform().setParent(flock);
  c->chickenForce(normalized(Vec3(-1, 1, 0)));
  EXPECT_FALSE(c->rb->isKinematic());
  EXPECT_FALSE(c->col->isTrigger());
  runner.frames(2);
  // The direction is normalised, so its x part is -1 / sqrt(2), and the speed along x is that
  // share of force.
  EXPECT_NEAR(c->rb->velocity().x, -c->force / std::sqrt(2.0f), 0.3f) << "the throw's velocity change";

  ASSERT_TRUE(runner.until([&] { return c->rb->isKinematic(); }, 2)) << "it comes down on the ground";
  EXPECT_LT(c->transform().position().x, 0);
  EXPECT_TRUE(c->agent->enabled());
  EXPECT_TRUE(c->inHand) << "out of play for the rest of the round";
  EXPECT_TRUE(c->inMove);
  EXPECT_FLOAT_EQ(c->timeMin, 5);
  EXPECT_FLOAT_EQ(c->timeMax, 7);
  EXPECT_GE(c->randomTime, 5);

  // A player walks up close with empty hands and bumps into it.
  p1.hub->inHand = false;
  // The squared distance is now 1 + 1 = 2, counting the root's metre of height, close enough to
  // set a free chicken fleeing. The hands were emptied first because the direct throw left the
  // hub's inHand set; with full hands the bump would be refused anyway and prove nothing.
  p1.moveTo(c->transform().position() + Vec3(1, 0, 0));
  enter(*c, p1);
  EXPECT_FALSE(c->inRush1);
  EXPECT_TRUE(c->inMove);
  bump(*c, p1);
  EXPECT_FALSE(p1.hub->inHand);
  EXPECT_NE(c->transform().parent(), p1.hub->chickenHoldPos.get());
}

}  // namespace
}  // namespace pd::test
