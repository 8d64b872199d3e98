// Fruits and bombs in flight: in through the wall, solid a moment later,
// bouncing off the walls and the ground.
#include <cmath>

#include "tests/minigames_first/slicer/slicer_rules.h"

namespace pd::test {
namespace {

constexpr float kStep = 1.0f / 60;

// A wall across +x, 0.5 thick, its forward axis pointing back along -x.
GameObject* wallAcrossX(Engine& e, float x) {
  GameObject* w = e.createObject("Wall");
  w->tag = "Wall";
  w->transform().setPosition(Vec3(x, 50, 0));
  w->transform().setRotation(euler(0, -90, 0));
  w->addComponent<BoxCollider>()->setSize(Vec3(10, 10, 0.5f));
  return w;
}

TEST_F(SlicerRules, AFruitTurnsSolidAndComesInAFewTenthsAfterLeavingTheWall) {
  wallAcrossX(e, 2);
  GameObject* g = e.instantiate(*fruitTemplate(), Vec3(0, 50, 0), Quat(1, 0, 0, 0));
  g->setActive(true);
  auto* fruit = g->getComponent<fruitControl>();
  fruit->col->setRadius(0.2f);
  fruit->col->setHeight(0.4f);
  fruit->rb->setVelocity(Vec3(5, 0, 0));
  // The fruit is clear of the wall once its far side passes x = 2.25.
  float leftWall = -1, exitHeard = -1, solid = -1;
  for (int frame = 0; frame < 120 && solid < 0; ++frame) {
    runner.frames(1);
    const float t = static_cast<float>(frame + 1) * kStep;
    if (leftWall < 0 && fruit->transform().position().x - 0.2f > 2.25f) leftWall = t;
    if (exitHeard < 0 && fruit->isInvoking("waitInside")) exitHeard = t;
    if (!fruit->col->isTrigger()) {
      solid = t;
      EXPECT_TRUE(fruit->inside) << "solid and inside together";
    } else {
      EXPECT_FALSE(fruit->inside);
    }
  }
  ASSERT_GT(leftWall, 0);
  ASSERT_GT(exitHeard, 0);
  ASSERT_GT(solid, 0);
  // The physics layer hears the exit a little after the fruit is clear.
  EXPECT_GE(exitHeard, leftWall);
  EXPECT_LT(exitHeard - leftWall, 0.1f);
  EXPECT_NEAR(solid - exitHeard, 0.3f, 1.5f * kStep);
}

TEST_F(SlicerRules, AWallBounceMirrorsTheThrowAboutTheWallsForwardAndReArmsAfterATenthsPause) {
  struct Case {
    const char* wall;
    float yaw;     // the wall's forward axis is its inward normal
    Vec3 incoming;
  };
  const Case cases[] = {
      {"far wall, facing -z", 180, Vec3(1, 2, 4)},
      {"left wall, facing +x", 90, Vec3(-3, -1, 0.5f)},
      {"slanted wall", 45, Vec3(-2, 1, -2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wall);
    GameObject* wall = e.createObject("Wall");
    wall->tag = "Wall";
    wall->transform().setRotation(euler(0, c.yaw, 0));
    fruitControl* fruit = liveFruit();
    runner.frames(1);
    fruit->rb->setVelocity(Vec3(0.3f, 0.3f, 0.3f));  // what the solver left
    fruit->onCollisionEnter(touch(*wall, Vec3(0), c.incoming));
    // v - 2(v.n)n, the vertical part times 0.7, then all of it times 1.3.
    const Vec3 n = wall->transform().forward();
    Vec3 mirrored = c.incoming - 2 * dot(c.incoming, n) * n;
    mirrored.y *= 0.7f;
    const Vec3 expected = mirrored * 1.3f;
    const Vec3 v = fruit->rb->velocity();
    EXPECT_NEAR(v.x, expected.x, 1e-4f);
    EXPECT_NEAR(v.y, expected.y, 1e-4f);
    EXPECT_NEAR(v.z, expected.z, 1e-4f);
    EXPECT_GT(dot(v, n), 0) << "back into the field";
    // The same wall again within 0.2 s changes nothing.
    fruit->rb->setVelocity(Vec3(0.5f));
    runner.seconds(0.1f);
    fruit->onCollisionEnter(touch(*wall, Vec3(0), c.incoming));
    EXPECT_EQ(fruit->rb->velocity(), Vec3(0.5f));
    runner.seconds(0.15f);
    fruit->onCollisionEnter(touch(*wall, Vec3(0), c.incoming));
    EXPECT_NEAR(magnitude(fruit->rb->velocity() - expected), 0, 1e-4f);
  }
}

TEST_F(SlicerRules, AGroundContactSoundsAndRaisesDustOnlyWhenFastAndOnlyABombLosesSpeed) {
  GameObject* ground = e.createObject("Ground");
  ground->tag = "Ground";
  auto fly = [&](LaunchedBody& b, Rigidbody& rb, float speed) {
    auto* bounce = b.gameObject().addComponent<AudioSource>();
    bounce->playOnAwake = false;
    bounce->clip = AudioClip::make("bounce", 0.3f);
    b.jumpSound = bounce;
    b.minVel = 2;
    runner.frames(1);
    rb.setVelocity(Vec3(0, -speed, 0));
    const int dustBefore = repo->jumpParts.size();
    b.onCollisionEnter(touch(*ground));
    return std::pair{bounce->isPlaying(), repo->jumpParts.size() < dustBefore};
  };
  fruitControl* fast = liveFruit();
  EXPECT_EQ(fly(*fast, *fast->rb, 3), std::pair(true, true));
  EXPECT_FLOAT_EQ(fast->rb->velocity().y, -3) << "a fruit keeps its speed";
  EXPECT_FLOAT_EQ(fast->hitVel, 3);
  fruitControl* slow = liveFruit();
  EXPECT_EQ(fly(*slow, *slow->rb, 1.5f), std::pair(false, false));

  GameObject* b = pooledBomb();
  b->setActive(true);
  auto* bomb = b->getComponent<BombControl>();
  EXPECT_EQ(fly(*bomb, *bomb->rb, 4), std::pair(true, true));
  EXPECT_FLOAT_EQ(bomb->rb->velocity().y, -4 * 0.95f);
}

}  // namespace
}  // namespace pd::test
