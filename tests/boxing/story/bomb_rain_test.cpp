// The bomb rain in the real match scene: the counter of the side struck,
// the rain on that same fighter, the bomb's one blast per fall, the ground,
// a knock-out that ends the rain, and the moving target's one strike.
#include <string>

#include "boxing/blow_sensors.h"
#include "boxing/bomb_move.h"
#include "boxing/target_move.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "scenes/boxing/boxing_story.h"
#include "tests/boxing/story/story_scene.h"

using namespace pd;

namespace {

class Rain : public pd::test::StoryScene {
 public:
  void SetUp() override {
    load(0);
    twist(gameStoryBoxing::BombRain);
    startFight();
  }
  ParticleRepoBoxing& repo() { return *gc->partRepo; }
  // Taken from the pool and not given back.
  int bombsOut() { return BoxingStoryStock{}.bombs - repo().bombs.size(); }
  int iconsShown(int side) {
    int n = 0;
    for (const auto& i : side == 1 ? gc->bombImages1 : gc->bombImages2) n += i->activeSelf();
    return n;
  }
  // A collision as the physics reports it to the bomb: `other` is the
  // collider met.
  static Collision touching(Collider& other, const Vec3& at) {
    Collision c;
    c.collider = &other;
    c.gameObject = &other.gameObject();
    c.contacts.push_back(ContactPoint{at, vec3::up, 0, nullptr, &other});
    return c;
  }
  bombMoveBoxing& freshBomb() {
    GameObject* b = repo().getBomb();
    b->transform().setPosition(Vec3(0, 6, 0));
    b->setActive(true);
    run.frames(1);  // its start finds the match controller
    return *b->getComponent<bombMoveBoxing>();
  }
};

// Three blows on player 2 fill its counter: the rain falls on player 2,
// its first bomb two waits later, when the counter is cleared.
TEST_F(Rain, AFullCounterRainsOnTheStruckFighterAndItsFirstBombClearsTheCounter) {
  ASSERT_EQ(gc->bombCountMax, 3);
  for (int i = 0; i < 3; ++i) hc2().hitWithPunch(hc2().fighterPosition(), 0);
  EXPECT_EQ(gc->bombCount2, 3);
  EXPECT_EQ(iconsShown(2), 3);
  EXPECT_TRUE(gc->isBombing2);
  EXPECT_EQ(gc->bombCount1, 0) << "player 1 took nothing";
  hc2().hitWithPunch(hc2().fighterPosition(), 0);
  EXPECT_EQ(gc->bombCount2, 3) << "counting pauses while the rain waits";

  const float wait = story->bombWaitTime;
  run.seconds(2 * wait - 0.1f);
  EXPECT_EQ(bombsOut(), 0);
  run.seconds(0.2f);
  EXPECT_EQ(bombsOut(), 1);
  EXPECT_EQ(gc->bombCount2, 0);
  EXPECT_EQ(iconsShown(2), 0);
  EXPECT_FALSE(gc->isBombing2);
  const Vec3 bomb = story->bombSpawned->transform().position();
  EXPECT_NEAR(bomb.x, side2().mainRigid->transform().position().x, 0.3f) << "over the struck fighter";
  EXPECT_GT(bomb.y, 7);
}

// The fall ends on the fighter: the bomb's blow lands, and the bomb is back
// in its pool.
TEST_F(Rain, AFallingBombStrikesTheFighterAndGoesBackToItsPool) {
  const float before = side2().healthControl->health;
  for (int i = 0; i < 3; ++i) hc2().hitWithPunch(hc2().fighterPosition(), 0);
  const float afterBlows = side2().healthControl->health;
  ASSERT_LT(afterBlows, before);
  run.seconds(2 * story->bombWaitTime + 0.05f);
  ASSERT_EQ(bombsOut(), 1);
  ASSERT_TRUE(run.until([&] { return bombsOut() == 0; }, 3)) << "the bomb never met anything";
  EXPECT_LT(side2().healthControl->health, afterBlows);
}

// A glove and a body part in one step: the first contact acts, the second
// finds the bomb spent.
TEST_F(Rain, ABombTouchingAGloveAndABoxerInOneStepActsAndReturnsOnce) {
  bombMoveBoxing& bomb = freshBomb();
  const int pooled = repo().bombs.size();
  Collider& glove = *gc->player1->hitcontroller->leftHand->gameObject().getComponent<Collider>();
  Collider& body = *side2().ragdoll->gameObject().getComponent<Collider>();
  const float h1 = gc->player1->healthControl->health, h2 = side2().healthControl->health;
  bomb.onCollisionEnter(touching(glove, Vec3(0, 1, 0)));
  bomb.onCollisionEnter(touching(body, Vec3(0, 1, 0)));
  EXPECT_LT(gc->player1->healthControl->health, h1) << "the glove's fighter takes the bomb";
  EXPECT_FLOAT_EQ(side2().healthControl->health, h2);
  EXPECT_EQ(repo().bombs.size(), pooled + 1);
  EXPECT_FALSE(bomb.gameObject().activeSelf());
}

TEST_F(Rain, OnTheGroundABombOnlyBlowsUp) {
  bombMoveBoxing& bomb = freshBomb();
  GameObject* floor = e.findWithTag("Ground");
  ASSERT_TRUE(floor && floor->getComponent<Collider>());
  const float h1 = gc->player1->healthControl->health, h2 = side2().healthControl->health;
  const Ref<bombPartBoxing> blastBefore = repo().whatBombPart;
  bomb.onCollisionEnter(touching(*floor->getComponent<Collider>(), Vec3(1, 0, 0)));
  ASSERT_NE(repo().whatBombPart.get(), blastBefore.get()) << "a blast was taken";
  EXPECT_EQ(repo().whatBombPart->transform().position(), Vec3(1, 0, 0));
  EXPECT_FLOAT_EQ(gc->player1->healthControl->health, h1);
  EXPECT_FLOAT_EQ(side2().healthControl->health, h2);
  EXPECT_FALSE(bomb.gameObject().activeSelf());
}

TEST_F(Rain, AKnockOutEndsTheRainBeforeItsFirstBomb) {
  for (int i = 0; i < 3; ++i) hc1().hitWithPunch(hc1().fighterPosition(), 0);
  ASSERT_TRUE(gc->isBombing1);
  side2().healthControl->health = 0;
  side2().healthControl->healthCheck();
  run.seconds(3 * story->bombWaitTime);
  EXPECT_EQ(bombsOut(), 0);
}

// The target strikes the first fighter it runs into once, and leaves
// through everything: lying in the ring it would keep the boxers apart.
TEST_F(Rain, TheMovingTargetStrikesOnlyOnce) {
  auto* target = e.findObjectOfType<targetMoveBoxing>();
  ASSERT_NE(target, nullptr);
  Collider& body1 = *gc->player1->ragdoll->gameObject().getComponent<Collider>();
  Collider& body2 = *side2().ragdoll->gameObject().getComponent<Collider>();
  const float h1 = gc->player1->healthControl->health, h2 = side2().healthControl->health;
  target->isChanged = false;
  target->onCollisionEnter(touching(body1, Vec3(-1, 1, 0)));
  run.seconds(1);  // past the boxer's blow protection
  target->onCollisionEnter(touching(body1, Vec3(-1, 1, 0)));
  target->onCollisionEnter(touching(body2, Vec3(1, 1, 0)));
  EXPECT_TRUE(target->isChanged);
  EXPECT_FLOAT_EQ(h1 - gc->player1->healthControl->health, gc->gamesettings->damageNormal);
  EXPECT_FLOAT_EQ(side2().healthControl->health, h2);
  EXPECT_TRUE(target->gameObject().getComponent<Collider>()->isTrigger());
  const Ref<targetMoveBoxing> spent = target;
  run.seconds(5);
  EXPECT_FALSE(spent) << "gone a few seconds after its strike";
}

}  // namespace
