// The gun: where a shot flies by side, aim and stick layout, release while
// down, an empty pool, and where the laser ends.
#include <functional>

#include "core/effects/particle_repo.h"
#include "core/keys/store_keys.h"
#include "minigames_first/shooter/rocket_control.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "platform/store/settings_store.h"
#include "tests/core/shooter/shooter_fixture.h"

namespace pd::test {

// A shooter hub with a muzzle, two laser lines and one shot in the pool.
struct Gun {
  PlayerSettings* hub = nullptr;
  Transform* muzzle = nullptr;
  RocketControl* shot = nullptr;
  ParticleRepo* repo = nullptr;

  explicit Gun(Engine& e, int side = 1) {
    GameObject* avatar = e.createObject("Shooter");
    hub = avatar->addComponent<PlayerSettings>();
    hub->isShooter = true;
    hub->whatPlayer = side;
    hub->whatGun = 1;
    hub->bulletForce = 10;
    muzzle = &e.createObject("Muzzle", &avatar->transform())->transform();
    muzzle->setPosition(Vec3(0, 2, 0));
    hub->laserOrigin = muzzle;
    for (auto* line : {&hub->laserLine, &hub->laserLineWhite}) {
      *line = e.createObject("Laser", &avatar->transform())->addComponent<LineRenderer>();
      (*line)->setPositionCount(2);
    }
    hub->isin = e.createObject("AimDot");
    hub->isinPartical = e.createObject("AimGlow");
    repo = e.createObject("Repo")->addComponent<ParticleRepo>();
    hub->partRepos = repo;
    GameObject* bullet = e.createObject("Bullet");
    bullet->addComponent<SphereCollider>()->setRadius(0.05f);
    auto* rb = bullet->addComponent<Rigidbody>();
    rb->setUseGravity(false);
    shot = bullet->addComponent<RocketControl>();
    shot->rb = rb;
    bullet->setActive(false);
    repo->bullets.add(shot);
  }
};

TEST(ShooterFire, DirectionBySideAimAndLayout) {
  struct Case {
    const char* name;
    int side;
    const char* layout;  // stored "JoystickLeftRightSC"
    Vec3 muzzleEuler;
    Vec3 velocity;
  };
  const float c30 = std::cos(glm::radians(30.0f)), s30 = 0.5f, s60 = std::sin(glm::radians(60.0f));
  const Case cases[] = {
      {"side 1 aims up and ahead", 1, "False", {-30, 90, 0}, Vec3(c30, s30, 0) * 10.0f},
      {"side 1, mirrored layout", 1, "True", {-30, 90, 0}, Vec3(c30, s30, 0) * 10.0f},
      {"side 2 aims ahead", 2, "False", {0, 270, 0}, {-10, 0, 0}},
      {"side 2 aiming backward keeps it", 2, "False", {0, 90, 0}, {10, 0, 0}},
      // The yaw thresholds differ by side: 190 is below side 1's, above side 2's.
      {"side 1, yaw 190", 1, "False", {0, 190, 0}, {10, 0, 0}},
      {"side 2, yaw 190", 2, "False", {0, 190, 0}, {-10, 0, 0}},
      // Mirrored layout drops the depth of the aim without making up for it.
      {"mirrored layout, aim off the plane", 1, "True", {0, 60, 0}, {10 * s60, 0, 0}},
      {"own axis after the yaw fix, aim off the plane", 1, "False", {0, 60, 0}, {10, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessRunner run;
    run.engine().store().setString(keys::JoystickLeftRightSC, c.layout);
    Gun gun(run.engine(), c.side);
    gun.muzzle->setEulerAngles(c.muzzleEuler);
    gun.hub->GunForceOff();
    ASSERT_EQ(gun.hub->whatRocket.get(), gun.shot);
    EXPECT_EQ(gun.shot->whatPlayer, c.side);
    EXPECT_TRUE(gun.shot->gameObject().activeSelf());
    run.frames(2);
    Vec3 v = gun.shot->rb->velocity();
    EXPECT_NEAR(v.x, c.velocity.x, 0.05f);
    EXPECT_NEAR(v.y, c.velocity.y, 0.05f);
    EXPECT_NEAR(v.z, c.velocity.z, 0.05f);
  }
}

TEST(ShooterFire, ReleaseWhileDownFlashesTheLaserButFiresNothing) {
  HeadlessRunner run;
  Gun gun(run.engine());
  gun.hub->GunForceOn();
  EXPECT_FALSE(gun.hub->laserLine->enabled());
  EXPECT_FALSE(gun.hub->gunDown);
  gun.hub->isDead = true;
  gun.hub->GunForceOff();
  EXPECT_FALSE(gun.hub->laserLine->enabled());
  EXPECT_TRUE(gun.hub->gunDown);
  run.frames(2);  // 0.033 s
  EXPECT_TRUE(gun.hub->laserLine->enabled());
  EXPECT_TRUE(gun.hub->laserLineWhite->enabled());
  EXPECT_EQ(gun.repo->bullets.size(), 1);
  EXPECT_FALSE(gun.shot->gameObject().activeSelf());
}

TEST(ShooterFire, EmptyPoolFiresNothing) {
  HeadlessRunner run;
  Gun gun(run.engine());
  gun.hub->GunForceOff();
  ASSERT_TRUE(gun.hub->whatRocket);
  gun.hub->GunForceOff();  // the only shot is out
  EXPECT_FALSE(gun.hub->whatRocket);
  EXPECT_TRUE(gun.hub->gunDown);
}

TEST(ShooterLaser, EndsOnWhatItHits) {
  struct Case {
    const char* name;
    Vec3 muzzleEuler;
    const char* tag;  // of the box ahead, or none
    Vec3 end;
    bool glow;
  };
  // The box's near face is at x = 4.5.
  const Case cases[] = {
      {"ground", {0, 90, 0}, "Ground", {4.5f, 2, 0}, true},
      {"an avatar", {0, 90, 0}, "player2", {4.5f, 2, 0}, false},
      {"anything else goes full length", {0, 90, 0}, "Wall", {50, 2, 0}, false},
      {"nothing, straight up", {-90, 0, 0}, nullptr, {0, 52, 0}, false},
      // The depth of the aim is dropped, and the rest is not stretched.
      {"aim off the plane", {0, 30, 0}, nullptr, {25, 2, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessRunner run;
    Gun gun(run.engine());
    if (c.tag) {
      GameObject* box = run.engine().createObject("Box");
      box->tag = c.tag;
      box->transform().setPosition(Vec3(5, 2, 0));
      box->addComponent<BoxCollider>();
    }
    gun.muzzle->setEulerAngles(c.muzzleEuler);
    gun.hub->startShooter();
    gun.hub->gunDown = true;
    run.frames(1);
    for (LineRenderer* line : {gun.hub->laserLine.get(), gun.hub->laserLineWhite.get()}) {
      EXPECT_NEAR(glm::distance(line->getPosition(0), Vec3(0, 2, 0)), 0, 1e-3f);
      EXPECT_NEAR(glm::distance(line->getPosition(1), c.end), 0, 0.01f) << line->getPosition(1).x;
    }
    EXPECT_NEAR(glm::distance(gun.hub->isin->transform().localPosition(), c.end), 0, 0.01f);
    EXPECT_EQ(gun.hub->isinPartical->activeSelf(), c.glow);
  }
}

}  // namespace pd::test

namespace pd::test {

// The arm rises for 1 s and sinks for 1.5 s, every 2 s; side 1 swings on the
// +90 side, side 2 and the computer on the mirrored one. The aim stays in
// the game plane and points toward the opponent's side.
TEST_F(Roof, ArmSwingSweepsTheAim) {
  struct Case {
    int side;
    bool bot;
    float z;
    float facing;
  };
  for (Case c : {Case{1, false, 90, 1}, Case{2, false, -90, -1}, Case{2, true, -90, -1}}) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << (c.bot ? " computer" : ""));
    HeadlessRunner fresh;
    buildRoof(fresh.engine());
    AvatarOptions o;
    o.side = c.side;
    o.bot = c.bot;
    PlayerSettings* hub = spawnShooter(fresh.engine(), o).hub;
    Transform& arm = hub->armJointObje->transform();
    Vec3 low = hub->laserOrigin->forward();
    hub->startShooter();
    fresh.seconds(1.02f);
    EXPECT_LT(angle(arm.localRotation(), euler(Vec3(0, -130, c.z))), 1);
    Vec3 high = hub->laserOrigin->forward();
    EXPECT_NEAR(low.z, 0, 1e-3f);
    EXPECT_NEAR(high.z, 0, 1e-3f);
    EXPECT_LT(low.y, -0.5f);  // 40 degrees down toward the opponent
    EXPECT_GT(low.x * c.facing, 0.5f);
    EXPECT_GT(high.y, 0.9f);  // 80 degrees up
    fresh.seconds(0.98f);     // 2 s: the next rise takes over
    float before = arm.localEulerAngles().y;
    fresh.seconds(0.3f);
    EXPECT_NE(arm.localEulerAngles().y, before);
    // The laser follows the muzzle while the arm swings.
    EXPECT_LT(glm::distance(hub->laserLine->getPosition(0), hub->laserOrigin->position()), 0.05f);
  }
}

}  // namespace pd::test
