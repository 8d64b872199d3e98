// The bomb and the round clock in the real scene, headless: a touch wrecks
// that side's tank once, the clock's end wrecks the nearer one, and the
// last seconds pulse with or without their tick.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/diag/log.h"
#include "platform/ui/text.h"
#include "tests/scenes/bomber/bomber_scene.h"

namespace pd::test {
namespace {

Vec3 rootOf(PlayerSettings& p) { return p.rootTransform->position(); }

bool intact(const std::vector<Ref<GameObject>>& models) {
  for (const Ref<GameObject>& m : models)
    if (!m->activeSelf()) return false;
  return true;
}

// Side 2's driver touches the bomb; straight after, so does player 1: only
// the first counts, and side 1 wins the round once.
TEST(BomberBomb, ATouchWrecksThatSidesTankAndTheOtherSideWinsOnce) {
  log::setPrintLevel(log::Level::Warning);
  for (bool onePlayer : {true, false}) {
    SCOPED_TRACE(onePlayer ? "against the computer" : "two players");
    BomberScene s(onePlayer);
    ASSERT_TRUE(s.play());
    s.parkTanks();
    s.parkBomb(rootOf(s.side2()));
    s.run.frames(2);
    s.bomb().transform().setPosition(rootOf(s.p1()));
    s.run.frames(2);
    EXPECT_EQ(s.bomb().blownSide(), 2);
    EXPECT_TRUE(s.side2().isDead);
    EXPECT_FALSE(s.p1().isDead);
    EXPECT_FALSE(intact(s.bomb().tankModelp2));
    EXPECT_TRUE(s.bomb().tankBoomp2->activeSelf());
    EXPECT_TRUE(intact(s.bomb().tankModel)) << "player 1's tank stands";
    EXPECT_FALSE(s.bomb().tankBoom->activeSelf());
    EXPECT_TRUE(s.tank1().isFinished && s.tank2().isFinished);
    EXPECT_FLOAT_EQ(s.tank2().tankAnimator->speed, 0) << "the wreck stops rolling";
    s.run.seconds(4);
    ASSERT_EQ(s.rounds.size(), 1u);
    EXPECT_EQ(s.rounds[0].winner, 1);
  }
}

// A speed pickup running out on a wreck leaves it stopped.
TEST(BomberBomb, APickupEndingOnAWreckLeavesItStopped) {
  log::setPrintLevel(log::Level::Warning);
  BomberScene s(false);
  ASSERT_TRUE(s.play());
  tankControl& tank = s.tank1();
  tank.SpeedBonus();
  tank.FreezeBonus();
  s.parkBomb(rootOf(s.p1()));
  s.run.seconds(std::max(tank.speedTime, tank.freezeTime) + 0.2f);
  EXPECT_EQ(s.bomb().blownSide(), 1);
  EXPECT_FLOAT_EQ(tank.tankAnimator->speed, 0);
}

// At zero the bomb goes off at the nearer tank; level, the blue one.
TEST(BomberBomb, TheClocksEndWrecksTheNearerTankOnce) {
  log::setPrintLevel(log::Level::Warning);
  struct Case {
    const char* name;
    float seconds;
    float towardBlue;  // metres off the middle toward tank 1
    int wrecked;
  };
  const Case cases[] = {{"a 60 s clock, nearer blue", 60, 0.5f, 1},
                        {"nearer red", 1, -0.5f, 2},
                        {"level", 1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BomberScene s(false);
    ASSERT_TRUE(s.play());
    s.parkTanks();
    const Vec3 blue = rootOf(s.p1()), red = rootOf(s.side2());
    const Vec3 mid = 0.5f * (blue + red);
    s.parkBomb(mid + c.towardBlue * normalized(blue - mid));
    // Level to the last bit: the same avatar measured for both sides.
    if (c.towardBlue == 0) s.bomb().player2 = s.bomb().player1;
    s.clock().timeCount = c.seconds;
    s.run.seconds(c.seconds + 0.5f);
    EXPECT_EQ(s.clock().timeCount, 0);
    EXPECT_FALSE(s.clock().isStarted);
    EXPECT_EQ(s.clock().timeText->text, "0");
    EXPECT_EQ(s.bomb().blownSide(), c.wrecked);
    s.run.seconds(3);
    ASSERT_EQ(s.rounds.size(), 1u);
    EXPECT_EQ(s.rounds[0].winner, c.wrecked == 1 ? 2 : 1);
  }
}

TEST(BomberBomb, TheLastSecondsPulseAndTickOnlyWithMusicOn) {
  log::setPrintLevel(log::Level::Warning);
  for (int music : {1, 0}) {
    SCOPED_TRACE("whatMusic " + std::to_string(music));
    BomberScene s(false);
    s.e.store().setInt(keys::whatSound, 1);
    s.e.store().setInt(keys::whatMusic, music);
    ASSERT_TRUE(s.play());
    s.parkBomb(Vec3(-4, 0.85f, 0));
    bomberControl& clock = s.clock();
    clock.timeCount = 11.5f;
    s.run.seconds(0.4f);
    EXPECT_FALSE(clock.teksefer) << "not below 11 yet";
    float biggest = 0;
    for (int i = 0; i < 60 * 6; ++i) {
      s.run.frames(1);
      biggest = std::max(biggest, clock.timeText->fontSize);
    }
    EXPECT_TRUE(clock.teksefer);
    EXPECT_FLOAT_EQ(biggest, 35) << "the text swells";
    const size_t ticks = clock.TimerCountSound->oneShots().size();
    if (music == 1)
      EXPECT_EQ(ticks, 6u) << "one tick a second from 11 s";
    else
      EXPECT_EQ(ticks, 0u);
  }
}

}  // namespace
}  // namespace pd::test
