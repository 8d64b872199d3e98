// Bombs: touching an avatar, touching it with two colliders at once, and
// burning down alone.
#include "core/avatar/player_settings.h"
#include "tests/minigames_first/slicer/slicer_rules.h"

namespace pd::test {
namespace {

class SlicerBombs : public SlicerRules {
 protected:
  // An avatar of side 1 made of two flat blocks side by side with a gap
  // between them, on which a bomb dropped over the gap lands on both in
  // the same step.
  PlayerSettings* twoBlockAvatar() {
    GameObject* g = e.createObject("Avatar");
    auto* p = g->addComponent<PlayerSettings>();
    p->whatPlayer = 1;
    p->gameControl = gc;
    for (float x : {-0.3f, 0.3f}) {
      GameObject* part = e.createObject("Part", &g->transform());
      part->tag = "player1";
      part->transform().setPosition(Vec3(x, 10, 0));
      part->addComponent<BoxCollider>()->setSize(Vec3(0.4f, 0.2f, 0.4f));
    }
    return p;
  }
  // A bomb out of the pool, launched and already inside the field.
  BombControl* launchedBomb(const Vec3& at) {
    GameObject* g = repo->getBomb();
    g->transform().setPosition(at);
    g->setActive(true);
    gun->inBomb = true;
    ++gun->fruitOnField;
    auto* b = g->getComponent<BombControl>();
    b->waitInside();
    b->rb->setUseGravity(true);
    return b;
  }
};

TEST_F(SlicerBombs, ABombOnTwoCollidersOfAnAvatarInOneStepActsOnce) {
  pooledBomb();
  PlayerSettings* avatar = twoBlockAvatar();
  gc->sliceFill1 = 50;
  runner.frames(1);
  BombControl* bomb = launchedBomb(Vec3(0, 10.5f, 0));
  const int onField = gun->fruitOnField;
  const int blasts = repo->bombParts.size();
  ASSERT_TRUE(runner.until([&] { return !bomb->gameObject().activeSelf(); }, 2));
  runner.frames(2);
  EXPECT_EQ(gc->sliceFill1, 35) << "the bar changes by the bomb's amount, once";
  EXPECT_TRUE(avatar->isDead);
  EXPECT_TRUE(avatar->isInvoking("waitUpForFruit"));
  EXPECT_EQ(gun->fruitOnField, onField - 1);
  EXPECT_FALSE(gun->inBomb);
  EXPECT_EQ(repo->bombParts.size(), blasts - 1) << "one explosion";
  EXPECT_EQ(repo->bombs.size(), 1) << "back in the pool once";
  EXPECT_TRUE(bomb->col->isTrigger());
}

TEST_F(SlicerBombs, ABombOnADownedAvatarStillChangesItsBarButDoesNotKnockItAgain) {
  pooledBomb();
  PlayerSettings* avatar = twoBlockAvatar();
  avatar->isDead = true;
  gc->sliceFill1 = 50;
  runner.frames(1);
  BombControl* bomb = launchedBomb(Vec3(0, 10.5f, 0));
  ASSERT_TRUE(runner.until([&] { return !bomb->gameObject().activeSelf(); }, 2));
  EXPECT_EQ(gc->sliceFill1, 35);
  EXPECT_FALSE(avatar->isInvoking("waitUpForFruit")) << "no second knock-down";
  EXPECT_TRUE(repo->bombs.contains(&bomb->gameObject()));
}

TEST_F(SlicerBombs, ABombThatBurnsDownScoresNothingAndGoesBackToThePoolAsATrigger) {
  pooledBomb(0.5f);
  gc->sliceFill1 = gc->sliceFill2 = 50;
  runner.frames(1);
  BombControl* bomb = launchedBomb(Vec3(0, 50, 0));
  bomb->rb->setUseGravity(false);
  bomb->rb->setVelocity(Vec3(1, 0, 0));
  const int onField = gun->fruitOnField;
  runner.seconds(0.4f);
  EXPECT_TRUE(bomb->gameObject().activeSelf());
  runner.seconds(0.2f);
  EXPECT_FALSE(bomb->gameObject().activeSelf());
  EXPECT_TRUE(repo->bombs.contains(&bomb->gameObject()));
  EXPECT_TRUE(bomb->col->isTrigger());
  EXPECT_EQ(bomb->rb->velocity(), Vec3(0));
  EXPECT_EQ(gun->fruitOnField, onField - 1);
  EXPECT_EQ(gc->sliceFill1, 50);
  EXPECT_EQ(gc->sliceFill2, 50);
  // Back out of the pool it carries a fresh fuse.
  BombControl* again = launchedBomb(Vec3(0, 50, 0));
  EXPECT_EQ(again, bomb);
  EXPECT_TRUE(again->isInvoking("explodeBomb"));
  EXPECT_TRUE(again->canCollision);
}

}  // namespace
}  // namespace pd::test
