// The sniper's guns and crosshairs: pellets, magazine and reload, the
// crosshair's speeds, its green over a box, a shot driven by the fire key,
// and everything standing still once the round is decided.
#include <cmath>
#include <string>

#include "core/avatar/player_settings.h"
#include "platform/anim/legacy_animation.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/time/time.h"
#include "tests/scenes/sniper/sniper_round.h"

namespace pd::testing {
namespace {

class Guns : public SniperRound {
 protected:
  void SetUp() override { ASSERT_TRUE(begin(/*againstComputer=*/false)); }

  // Where a bullet's line of flight crosses the aim point's plane.
  static Vec3 crossing(const sniperBulletControl& b, float z) {
    const Vec3 from = b.transform().position(), dir = b.transform().forward();
    return from + dir * ((z - from.z) / dir.z);
  }
  void recall(gunPressControl& gun) {
    for (sniperBulletControl* b : flying(gun)) b->stopRb();
  }
};

TEST_F(Guns, TheShotgunFiresTwoOrThreePelletsAroundTheAimPoint) {
  gun1->whatGunType = 1;
  gun1->isStarted = false;  // the test fires, not the keys
  const Vec3 aim = gun1->targetMain->position();
  bool sawTwo = false, sawThree = false;
  for (int shot = 0; shot < 30; ++shot) {
    gun1->gunFire();
    const auto pellets = flying(*gun1);
    ASSERT_TRUE(pellets.size() == 2 || pellets.size() == 3) << pellets.size() << " pellets";
    sawTwo = sawTwo || pellets.size() == 2;
    sawThree = sawThree || pellets.size() == 3;
    for (const sniperBulletControl* p : pellets) {
      const Vec3 at = crossing(*p, aim.z);
      EXPECT_LE(std::fabs(at.x - aim.x), 0.8f + 1e-3f);
      EXPECT_LE(std::fabs(at.y - aim.y), 0.8f + 1e-3f);
    }
    EXPECT_FALSE(gun1->isGunReloaded);
    recall(*gun1);
    gun1->gunReloadControl();
  }
  EXPECT_TRUE(sawTwo && sawThree);
}

// The automatic fires its whole magazine without a reload, then plays the
// long reload clip, whose end loads it again.
TEST_F(Guns, TheAutomaticEmptiesItsMagazineThenReloads) {
  gun1->whatGunType = 3;
  gun1->isStarted = false;
  gun1->gunReloadControl();
  const int magazine = gun1->bulletCountReset;
  ASSERT_GE(magazine, 1);
  for (int i = 1; i <= magazine; ++i) {
    SCOPED_TRACE("round " + std::to_string(i));
    ASSERT_TRUE(gun1->isGunReloaded);
    gun1->gunFire();
    EXPECT_EQ(flying(*gun1).size(), 1u);
    EXPECT_EQ(gun1->bulletCount, magazine - i);
    for (size_t icon = 0; icon < game->bulletsAuto1.size(); ++icon)
      EXPECT_EQ(game->bulletsAuto1[icon]->activeSelf(), static_cast<int>(icon) < magazine - i) << "icon " << icon;
    recall(*gun1);
  }
  EXPECT_FALSE(gun1->isGunReloaded);
  Animation* reload = gun1->gunReloadAnim.get();
  ASSERT_NE(reload, nullptr);
  EXPECT_TRUE(reload->isPlaying("gunReloadAnim2"));
  ASSERT_TRUE(until([&] { return gun1->isGunReloaded; }, 5));
  EXPECT_EQ(gun1->bulletCount, magazine);
  EXPECT_TRUE(game->bulletsAuto1[0]->activeSelf());
}

// Ice wins over fire in every mode change; plain speeds without either.
TEST_F(Guns, CrosshairSpeedsFollowModeAndBonus) {
  targetMoveControl& c = *gc->gunPressControl1->targetMoveControl;
  struct Case {
    bool ice, fire, steered;
    float want;
  };
  const Case cases[] = {
      {false, false, true, c.pressSpeed},     {false, false, false, c.normalSpeed},
      {false, true, true, c.firePressSpeed},  {false, true, false, c.fireNormalSpeed},
      {true, false, true, c.icePressSpeed},   {true, false, false, c.iceNormalSpeed},
      {true, true, true, c.icePressSpeed},    {true, true, false, c.iceNormalSpeed},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.steered ? "steered" : "free") + (k.ice ? " ice" : "") + (k.fire ? " fire" : ""));
    c.inIce = k.ice;
    c.inFire = k.fire;
    if (k.steered) {
      c.pressOn();
      EXPECT_FLOAT_EQ(c.targetSpeed, k.want);
      c.pressOffWithMove();
    } else {
      c.pressOffWithoutMove();
    }
    EXPECT_FLOAT_EQ(c.targetSpeed, k.want);
  }
  // A bonus sets its own speed at once, whatever else runs.
  c.inIce = true;
  c.inFire = false;
  c.pressOn();
  c.fireBonusOn();
  EXPECT_FLOAT_EQ(c.targetSpeed, c.firePressSpeed);
}

// Green while a ray past the crosshair ends on a box, plain over the wall.
TEST_F(Guns, TheCrosshairTurnsGreenOverABox) {
  targetMoveControl& c = *gun1->targetMoveControl;
  SpriteRenderer* look = c.targetSprite.get();
  ASSERT_NE(look, nullptr);
  bandBoxControl* box = spawn(kBombBox, 0);
  ASSERT_NE(box, nullptr);
  runner.seconds(0.3f);
  for (int f = 0; f < 3; ++f) {
    c.transform().setPosition(box->transform().position());
    runner.frames(1);
  }
  EXPECT_EQ(look->color, c.targetGreenColor);
  for (int f = 0; f < 3; ++f) {
    c.transform().setPosition(Vec3(0, 7.3f, box->transform().position().z));  // under the roof, over no band
    runner.frames(1);
  }
  EXPECT_EQ(look->color, c.targetResetColor);
}

// Player 1 puts the crosshair on a pinata and fires twice with the key:
// the first shot opens it, the second scores it.
TEST_F(Guns, PlayerOneOpensAndScoresAPinataWithTheFireKey) {
  gun1->whatGunType = 2;
  gc->sliceFill1 = 0;
  bandBoxControl* box = spawn(kPinataBox, 0);
  ASSERT_NE(box, nullptr);
  targetMoveControl& c = *gun1->targetMoveControl;
  auto shootAtIt = [&] {
    ASSERT_TRUE(until([&] { return gun1->isGunReloaded; }, 3));
    c.transform().setPosition(box->transform().position());
    tapKey(gun1->pressKeycode);
    runner.seconds(0.3f);
  };
  runner.seconds(0.5f);
  shootAtIt();
  EXPECT_TRUE(box->isBorn) << "opened";
  EXPECT_TRUE(live(*box));
  shootAtIt();
  EXPECT_TRUE(pooled(*box)) << "scored";
  EXPECT_FLOAT_EQ(bar(1), box->point);
  EXPECT_FLOAT_EQ(bar(2), 0);
}

// A gun whose list runs dry takes back its own bullet still in flight,
// never another gun's and never the one it is firing.
TEST_F(Guns, ADryGunRecyclesOnlyItsOwnBulletInFlight) {
  gun1->whatGunType = gun2->whatGunType = 2;
  gun1->isStarted = gun2->isStarted = false;
  auto shoot = [](gunPressControl& g) {
    g.gunReloadControl();
    g.gunFire();
  };
  shoot(*gun2);
  sniperBulletControl* theirs = flying(*gun2).at(0);
  while (gun1->sniperBullets.size() > 1) shoot(*gun1);
  sniperBulletControl::intance = theirs;
  shoot(*gun1);  // its last ready bullet
  EXPECT_TRUE(theirs->inBulletFire) << "another gun's bullet was stopped";
  EXPECT_EQ(gun1->sniperBullets.size(), 0);

  recall(*gun1);
  while (gun1->sniperBullets.size() > 1) shoot(*gun1);
  sniperBulletControl* own = flying(*gun1).back();
  sniperBulletControl::intance = own;
  shoot(*gun1);
  EXPECT_FALSE(own->inBulletFire);
  EXPECT_EQ(gun1->sniperBullets.size(), 1) << "its own bullet in flight came back";
  EXPECT_EQ(gun1->sniperBullets.items().front().get(), own);
}

// Steering keys tilt a gun's stick and steer its crosshair, in two-player
// mode as well; let go, the crosshair stops where it is.
TEST_F(Guns, SteeringKeysSteerTheCrosshairForBothPlayers) {
  struct Case {
    gunPressControl* gun;
    KeyCode key;
    Vec3 way;
  };
  for (const Case& c : {Case{gun1, KeyCode::D, Vec3(1, 0, 0)}, Case{gun2, KeyCode::UpArrow, Vec3(0, 1, 0)}}) {
    SCOPED_TRACE(c.gun == gun1 ? "player 1" : "player 2");
    targetMoveControl& cross = *c.gun->targetMoveControl;
    cross.transform().setPosition(Vec3(c.gun == gun1 ? -3 : 3, 3, cross.transform().position().z));
    input::press(c.key);
    runner.seconds(0.5f);
    const Vec3 from = cross.transform().position();
    runner.seconds(0.3f);
    const Vec3 moved = cross.transform().position() - from;
    input::release(c.key);
    EXPECT_TRUE(c.gun->isPressed);
    EXPECT_FLOAT_EQ(cross.targetSpeed, cross.pressSpeed);
    EXPECT_GT(dot(moved, c.way), 0.8f * 0.3f * cross.pressSpeed) << "it moves the key's way at the steered speed";
    // Its stick stays assigned, so it stays steered and comes to rest.
    runner.seconds(1);
    const Vec3 rest = cross.transform().position();
    runner.seconds(0.3f);
    EXPECT_TRUE(c.gun->isPressed);
    EXPECT_LT(magnitude(cross.transform().position() - rest), 0.01f);
  }
}

// A bullet's first flight leaves a paused game paused.
TEST_F(Guns, AFirstBulletLeavesThePausedTimeScaleAlone) {
  gun1->whatGunType = 2;
  gun1->isStarted = false;
  gc->isPaused = true;
  Time::setTimeScale(0);
  gun1->gunFire();
  runner.frames(2);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  gc->isPaused = false;
  Time::setTimeScale(1);
}

// The shooters and the crosshairs are in the sniper view.
TEST_F(Guns, ShootersAndCrosshairsAreInView) {
  runner.seconds(1);
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  const Transform* things[] = {gc->playerSettingsSniper1->rootTransform.get(),
                               gc->playerSettingsSniper2->rootTransform.get(), gun1->targetMoveTransform.get(),
                               gun2->targetMoveTransform.get()};
  for (const Transform* t : things) {
    ASSERT_NE(t, nullptr);
    const Vec3 v = cam->worldToViewportPoint(t->position());
    SCOPED_TRACE(t->gameObject().name);
    EXPECT_GT(v.z, cam->nearClipPlane);
    EXPECT_TRUE(v.x > 0.03f && v.x < 0.97f && v.y > 0.03f && v.y < 0.97f) << v.x << ", " << v.y;
  }
}

// Once the round is decided the crosshairs and the computer's gun freeze
// (its chooser may still pick boxes; nothing comes of it).
using Decided = SniperRound;

TEST_F(Decided, CrosshairsAndTheComputersGunStandStill) {
  ASSERT_TRUE(begin(/*againstComputer=*/true));
  band->startSpawn();
  runner.seconds(2);
  gc->sniperPoint1(100);
  ASSERT_TRUE(gc->StopGameNewGames);
  runner.frames(2);
  const Vec3 one = gun1->targetMoveTransform->position(), cpu = gun2->targetMoveTransform->position();
  const size_t inFlight = flying(*gun2).size();
  runner.seconds(2);
  EXPECT_EQ(gun1->targetMoveTransform->position(), one);
  EXPECT_EQ(gun2->targetMoveTransform->position(), cpu);
  EXPECT_LE(flying(*gun2).size(), inFlight) << "the computer fired after the round was decided";
}

}  // namespace
}  // namespace pd::testing
