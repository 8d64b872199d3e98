// The computer opponent in scaled time: hops at its drawn pauses, at an edge
// only while leaning back toward the middle, aims for two seconds and fires,
// fires sooner once it has seen player 1, and counts one sighting per aim.
#include <gtest/gtest.h>

#include "core/avatar/player_settings.h"
#include "platform/audio/audio_source.h"
#include "minigames_first/shooter/shooter_bot_controller.h"
#include "platform/time/time.h"
#include "tests/minigames_first/shooter/shot_fixture.h"

namespace pd::test {
namespace {

// The computer's avatar on the roof with its controller; every pause is
// fixed (both ends of each range equal) and its tilt is read from a stand-in
// balance the test sets.
struct Computer {
  ShotRoof f;
  Shooter body = f.avatar(2, 3, /*bot=*/true);
  ShooterBotController* bot = nullptr;
  torqController* lean = nullptr;
  AudioSource* gunSound = nullptr;  // one play per shot of the first gun

  Computer(float jump, float corner, float gun, float wait) {
    bot = body.object->addComponent<ShooterBotController>();
    bot->playerSettings = body.hub;
    lean = f.e.createObject("lean")->addComponent<torqController>();
    bot->torqController = lean;
    bot->jumpTimeMin = bot->jumpTimeMax = jump;
    bot->cornerJumpTimeMin = bot->cornerJumpTimeMax = corner;
    bot->gunTimeMin = bot->gunTimeMax = gun;
    bot->waitTimeMin = bot->waitTimeMax = wait;
    body.hub->shooterBot = bot;
    gunSound = body.object->addComponent<AudioSource>();
    gunSound->playOnAwake = false;
    gunSound->clip = AudioClip::make("pistolShot", 0.3f);
    body.hub->gun0Sound = gunSound;
    f.run.seconds(0.5f);
    bot->startBot();
    body.hub->startShooter();
  }
  float now() const { return Time::time(); }
  bool rising() const { return body.rb->velocity().y > 2; }
  // Runs until the avatar leaves the roof; the scaled time it took.
  float untilHop(float limit) {
    const float from = now();
    f.run.until([&] { return rising(); }, limit);
    return now() - from;
  }
  int shotsFired() const { return gunSound->playCount(); }
};

TEST(ShooterComputer, HopsAtItsDrawnPausesInOpenGround) {
  Computer c(/*jump=*/1.0f, 0.3f, 50, 0.2f);
  EXPECT_NEAR(c.untilHop(3), 1.0f, 0.05f);
  c.f.run.seconds(0.5f);  // down again
  EXPECT_NEAR(c.untilHop(3), 0.5f, 0.1f) << "the next pause runs from the last hop";
}

// The tilt is positive leaning toward +x: the back edge is on +x, the front
// edge on -x, and a hop only helps while leaning toward the middle.
TEST(ShooterComputer, AtAnEdgeHopsOnlyWhileLeaningBackToTheMiddle) {
  struct Case {
    const char* name;
    bool back;  // else the front edge
    float tilt;
    bool hops;
  };
  const Case cases[] = {
      {"back edge, leaning in", true, -5, true},  {"back edge, upright", true, 0, false},
      {"back edge, leaning out", true, 5, false}, {"front edge, leaning in", false, 5, true},
      {"front edge, upright", false, 0, false},   {"front edge, leaning out", false, -5, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Computer c(/*jump=*/50, /*corner=*/0.4f, 50, 0.2f);
    c.lean->currrentRot = k.tilt;
    if (k.back)
      c.bot->enterTheBack();
    else
      c.bot->enterTheForward();
    // Entering starts a fresh corner pause; the far-off open-ground hop is gone.
    const float took = c.untilHop(1.5f);
    if (k.hops)
      EXPECT_NEAR(took, 0.4f, 0.05f);
    else
      EXPECT_FALSE(c.rising());
  }
}

TEST(ShooterComputer, LeavingAnEdgeOnlyClearsItsFlag) {
  Computer c(/*jump=*/1.0f, /*corner=*/0.4f, 50, 0.2f);
  c.lean->currrentRot = 5;  // leaning out of the back edge
  c.bot->enterTheBack();
  c.f.run.seconds(0.2f);
  c.bot->exitTheBack();
  EXPECT_FALSE(c.bot->inBack);
  EXPECT_NEAR(c.untilHop(1.5f), 0.2f, 0.05f) << "the corner pause runs on, now in open ground";
}

TEST(ShooterComputer, AimsForTwoSecondsThenFires) {
  Computer c(50, 0.4f, /*gun=*/0.5f, 0.2f);
  c.f.run.seconds(0.45f);
  EXPECT_FALSE(c.bot->inGun);
  c.f.run.seconds(0.1f);
  EXPECT_TRUE(c.bot->inGun);
  EXPECT_FALSE(c.body.hub->gunDown) << "the gun is raised";
  c.f.run.seconds(1.9f);
  EXPECT_EQ(c.shotsFired(), 0);
  c.f.run.seconds(0.1f);
  EXPECT_EQ(c.shotsFired(), 1);
  EXPECT_FALSE(c.bot->inGun);
  EXPECT_TRUE(c.body.hub->gunDown);
  c.f.run.seconds(0.6f);
  EXPECT_TRUE(c.bot->inGun) << "the next aim after the next pause";
}

TEST(ShooterComputer, ASightingWhileAimingFiresAfterTheWaitAndASecondCountsNothing) {
  Computer c(50, 0.4f, /*gun=*/0.5f, /*wait=*/0.3f);
  c.f.run.seconds(0.6f);
  ASSERT_TRUE(c.bot->inGun);
  c.bot->detectPlayer();
  EXPECT_FALSE(c.bot->inGun);
  c.bot->detectPlayer();  // the same aim sees player 1 again
  c.f.run.seconds(0.25f);
  EXPECT_EQ(c.shotsFired(), 0);
  c.f.run.seconds(0.1f);
  EXPECT_EQ(c.shotsFired(), 1) << "fired after the wait, not at the end of the aim";
  c.f.run.seconds(1.7f);  // past 2.5 s, when the cut-short aim would have fired
  EXPECT_EQ(c.shotsFired(), 1) << "neither the second sighting nor the cut-short aim fired again";
  c.f.run.seconds(0.8f);
  EXPECT_EQ(c.shotsFired(), 2) << "the aim that began after the wait fired at its end";
}

// Outside an aim the laser runs and tells the computer when it finds
// player 1, which counts nothing; raising the gun switches the laser off,
// so in play a sighting never cuts an aim short.
TEST(ShooterComputer, ItsLaserTellsItOfPlayerOneOnlyWhileTheGunIsDown) {
  Computer c(50, 0.4f, /*gun=*/0.5f, /*wait=*/0.3f);
  Shooter p1 = c.f.avatar(1, -3);
  c.f.run.frames(1);
  auto aimAtPlayerOne = [&] {
    // Hold the arm where the gun points a little down, at player 1's chest.
    c.body.hub->armJointObje->transform().setLocalEulerAngles(Vec3(0, -41, -90));
  };
  aimAtPlayerOne();
  c.body.hub->lineRay();
  EXPECT_EQ(c.body.hub->hit.collider ? c.body.hub->hit.collider->gameObject().tag : "", "player1");
  EXPECT_FALSE(c.bot->inGun) << "a sighting before the aim changes nothing";
  float firedAt = -1;
  const float from = c.now();
  for (int i = 0; i < 60 * 3 && firedAt < 0; ++i) {
    aimAtPlayerOne();
    c.f.run.frames(1);
    if (c.shotsFired() > 0) firedAt = c.now() - from;
  }
  EXPECT_NEAR(firedAt, 0.5f + 2, 0.05f) << "fired at the end of the aim";
  (void)p1;
}

}  // namespace
}  // namespace pd::test
