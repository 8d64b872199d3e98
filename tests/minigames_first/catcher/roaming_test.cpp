// The wander-and-flee machine a chicken runs on the mesh: what the zone's
// list changes do, which player a flee pass runs from, where failed searches
// send it, and whom it watches against the computer.
#include "tests/minigames_first/catcher/catcher_rules.h"

#include "platform/physics/rigidbody.h"

namespace pd::test {
namespace {

class Roaming : public CatcherRules {
 protected:
  void SetUp() override {
    CatcherRules::SetUp();
    bakeFloor();
  }
  static Vec3 flatOf(const Vec3& v) { return Vec3(v.x, 0, v.z); }
};

TEST_F(Roaming, ChickensWanderFromTheStartAndFleeAPlayerWhoComesCloseThenWanderOn) {
  LightAvatar p1 = avatar(1, Vec3(2, 0, 0));
  LightAvatar p2 = avatar(2, Vec3(-9, 0, -9));
  chickenMove* c = chicken(Vec3(0), &p1, &p2);
  runner.frames(1);
  EXPECT_TRUE(c->inMove) << "a wander loop runs from the start";
  EXPECT_GE(c->randomTime, c->timeMin);
  EXPECT_LE(c->randomTime, c->timeMax);
  const Vec3 start = c->transform().position();
  runner.seconds(c->timeMax + 0.5f);
  EXPECT_GT(distance(c->transform().position(), start), 0.3f) << "it has walked to a wander point";

  const Vec3 at = c->transform().position();
  p1.moveTo(at + Vec3(2, 0, 0));
  enter(*c, p1);
  EXPECT_TRUE(c->inRush1);
  EXPECT_FALSE(c->inRush2);
  EXPECT_FALSE(c->inMove);
  EXPECT_NEAR(c->dist1, 2 * 2 + 1, 0.01f) << "squared, from the body's root a metre up";
  ASSERT_TRUE(c->agent->hasPath());
  // Away from the player: about five metres past the chicken, give or take
  // the search radius.
  const Vec3 expected = at - Vec3(5, 0, 0);
  EXPECT_LT(distance(flatOf(c->agent->destination()), flatOf(expected)), c->runTargetRadius + 0.5f);

  leave(*c, p1);
  EXPECT_FALSE(c->inRush1);
  EXPECT_TRUE(c->inMove) << "the list is empty: it wanders again";
}

TEST_F(Roaming, APlayerListedButFartherThanCloseDistIsNotFledUntilTheListChanges) {
  LightAvatar p1 = avatar(1, Vec3(4, 0, 0));
  LightAvatar p2 = avatar(2, Vec3(0, 0, 4));
  chickenMove* c = chicken(Vec3(0), &p1, &p2);
  runner.frames(1);
  ASSERT_GT(4 * 4 + 1, c->closeDist);
  enter(*c, p1);
  EXPECT_FALSE(c->inRush1);
  EXPECT_TRUE(c->inMove) << "it goes on wandering";
  // Walking up to it inside the zone changes nothing by itself...
  p1.moveTo(c->transform().position() + Vec3(1, 0, 0));
  runner.seconds(0.5f);
  EXPECT_FALSE(c->inRush1);
  // ...the next change of the list does.
  enter(*c, p2);
  EXPECT_TRUE(c->inRush1);
  EXPECT_FALSE(c->inRush2) << "player 2 is still far";
}

TEST_F(Roaming, WithBothPlayersCloseItRunsAwayFromPlayerOne) {
  LightAvatar p1 = avatar(1, Vec3(2, 0, 0));
  LightAvatar p2 = avatar(2, Vec3(0, 0, 2));
  chickenMove* c = chicken(Vec3(0), &p1, &p2);
  runner.frames(1);
  const Vec3 at = c->transform().position();
  p1.moveTo(at + Vec3(2, 0, 0));
  p2.moveTo(at + Vec3(0, 0, 2));
  enter(*c, p2);
  enter(*c, p1);
  EXPECT_TRUE(c->inRush1);
  EXPECT_TRUE(c->inRush2);
  EXPECT_NEAR(dot(normalized(c->whatDirect), Vec3(1, 0, 0)), 1, 1e-3f) << "player 1's direction is set last";
  const Vec3 d = c->agent->destination() - at;
  EXPECT_LT(d.x, -(5 - c->runTargetRadius) + 0.3f) << "away from player 1";
  EXPECT_LT(std::abs(d.z), c->runTargetRadius + 0.3f) << "not away from player 2";
}

// A wander search from off the mesh and a flee search that points off it
// both end at the world origin.
TEST_F(Roaming, FailedSearchesGoToTheOrigin) {
  LightAvatar p1 = avatar(1, Vec3(0));
  chickenMove* c = chicken(Vec3(9, 0, 0), &p1);
  runner.frames(1);
  c->runTargetRadius = 1;
  struct Case {
    const char* name;
    Vec3 chickenAt;
    Vec3 (chickenMove::*search)();
  };
  for (const Case& k : {Case{"wander from far off the mesh", Vec3(40, 0, 40), &chickenMove::RandomNavmeshLocation},
                        Case{"flee towards the edge", Vec3(9, 0, 0), &chickenMove::RunRandomNavmeshLocation}}) {
    SCOPED_TRACE(k.name);
    c->transform().setPosition(k.chickenAt);
    c->whatDirect = Vec3(-1, 0, 0);  // the player stands towards the middle
    for (int i = 0; i < 20; ++i) EXPECT_EQ((c->*k.search)(), Vec3(0));
  }
}

// Against the computer the second watched body becomes the computer's from
// 0.2 s after the chicken starts; for two players it stays player 2's.
TEST_F(Roaming, AgainstTheComputerChickensWatchItsAvatarFromAFifthOfASecond) {
  for (bool inBot : {true, false}) {
    SCOPED_TRACE(inBot ? "against the computer" : "two players");
    match->inBot = inBot;
    LightAvatar p2 = avatar(2, Vec3(5, 0, 0));
    LightAvatar cpu = avatar(2, Vec3(-5, 0, 0));
    chickenMove* c = chicken(Vec3(0), nullptr, &p2);
    c->playerBot = cpu.hub->rootTransform;
    runner.seconds(0.15f);
    EXPECT_EQ(c->player2.get(), p2.hub->rootTransform.get());
    runner.seconds(0.1f);
    EXPECT_EQ(c->player2.get(), (inBot ? cpu : p2).hub->rootTransform.get());
  }
}

}  // namespace
}  // namespace pd::test
