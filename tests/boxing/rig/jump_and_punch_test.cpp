// Jumps, head-butts and punches from the keys and the hold buttons.
#include <gtest/gtest.h>

#include "boxing/blow_sensors.h"
#include "boxing/bot_controller.h"
#include "boxing/hit_controller.h"
#include "platform/input/input_system.h"
#include "platform/physics/configurable_joint.h"
#include "platform/time/time.h"
#include "tests/boxing/boxing_field.h"

using namespace pd;
using pd::test::airborne;
using pd::test::pitchOf;

namespace {

// Plays jumps, head-butts and punches on a started boxer and judges them by its motion, sound
// counts, and the inPunch flags of head and gloves. Keys go through the input system, while a hold
// button raises a flag on the controller that stays up until the move spends it. That difference
// decides most outcomes here: a key tapped at the wrong moment is lost, a held button waits.
// Sounds and arms are picked at random, so the helpers look at whole lists or both hands.
class Moves : public pd::test::BoxingField {
 protected:
  // Lift-offs counted over `seconds`.
  int liftOffs(playerControllerBoxing& p, float seconds) {
    int n = 0;
    // Starting from the present state keeps a flight already under way from being counted as a
    // lift-off.
    bool wasUp = airborne(p);
    // Seconds become frames at 60 a second, so 2.5 seconds watches 150 frames.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      run.frames(1);
      n += airborne(p) && !wasUp;
      wasUp = airborne(p);
    }
    return n;
  }
  // Summing the whole list gives the same count whichever sound a random pick chose.
  static int plays(const std::vector<Ref<AudioSource>>& list) {
    int n = 0;
    for (const auto& s : list) n += s->playCount();
    return n;
  }
  static bool gloveArmed(playerControllerBoxing& p) {
    return p.hitcontroller->leftHand->inPunch || p.hitcontroller->rightHand->inPunch;
  }
  static bool armsAtRest(playerControllerBoxing& p) {
    for (ConfigurableJoint* j : {p.leftJoint1.get(), p.leftJoint2.get(), p.rightJoint1.get(), p.rightJoint2.get()})
      if (j->targetRotation() != quat::identity) return false;
    return true;
  }
};

}  // namespace

TEST_F(Moves, AJumpKeyInTheAirIsLostButAHeldJumpButtonFiresOnLanding) {
  playerControllerBoxing* p = spawnStarted();
  const int dustBefore = repo->jumpParts.size();
  tap(p->jumpKeycode);
  ASSERT_TRUE(run.until([&] { return airborne(*p); }, 1));
  EXPECT_EQ(repo->jumpParts.size(), dustBefore - 1) << "a jump dust was taken";
  EXPECT_GT(p->ragdollRigid->velocity().y, 2) << "m/s up";
  run.frames(5);
  tap(p->jumpKeycode);  // still in the air: lost
  // The boxer is still in the air here, so the hop in progress adds nothing; the window runs on
  // past the landing, where a remembered key would show up as a lift-off.
  EXPECT_EQ(liftOffs(*p, 2.5f), 0);

  tap(p->jumpKeycode);
  ASSERT_TRUE(run.until([&] { return airborne(*p); }, 1));
  run.frames(5);
  p->jumpKeycodeButtonTRUE();  // held in the air: kept for the landing
  EXPECT_EQ(liftOffs(*p, 2.5f), 1);
  EXPECT_FALSE(p->jumpKeycodeButton) << "the jump spent the press";
}

TEST_F(Moves, AHeadButtArmsOnlyFromATiltAboveFiftyDegreesAndLandingDisarmsIt) {
  playerControllerBoxing* p = spawnStarted();
  tap(p->jumpKeycode);  // upright
  run.frames(2);
  EXPECT_FALSE(p->headControl->inPunch);
  ASSERT_TRUE(hopDone(*p));
  run.seconds(1.5f);

  input::press(p->forwardAim);
  // Waiting for 52 rather than 50 leaves a little room for the pitch to change before the jump
  // reads it. The lean key also stays down through the tap, so the boxer does not start to right
  // itself first.
  ASSERT_TRUE(run.until([&] { return pitchOf(*p) > 52; }, 2)) << "tilted " << pitchOf(*p);
  const int fuseBefore = plays(p->fuseHeadSounds);
  tap(p->jumpKeycode);
  input::release(p->forwardAim);
  EXPECT_TRUE(p->headControl->inPunch);
  EXPECT_TRUE(p->fusePart1->isPlaying());
  EXPECT_TRUE(p->fusePart2->isPlaying());
  EXPECT_EQ(plays(p->fuseHeadSounds), fuseBefore + 1);
  ASSERT_TRUE(run.until([&] { return airborne(*p); }, 1));
  ASSERT_TRUE(run.until([&] { return !airborne(*p); }, 3));
  EXPECT_FALSE(p->headControl->inPunch);
  EXPECT_FALSE(p->fusePart1->isPlaying());
  EXPECT_FALSE(p->fusePart2->isPlaying());
}

TEST_F(Moves, APunchDuringTheBlowProtectionDoesNothing) {
  playerControllerBoxing* p = spawnStarted();
  // Set by hand, with no blow landed; the waitforHit() call below ends the protection, so the test
  // does not depend on how long it lasts.
  p->inHit = true;
  p->punchKeycodeButtonTRUE();
  run.seconds(0.3f);
  EXPECT_FALSE(p->inPunch);
  EXPECT_FALSE(gloveArmed(*p));
  EXPECT_TRUE(armsAtRest(*p));
  EXPECT_TRUE(p->punchKeycodeButton) << "the held press waits for the protection to end";
  p->waitforHit();
  run.frames(2);
  EXPECT_TRUE(p->inPunch);
  EXPECT_TRUE(gloveArmed(*p));
  EXPECT_FALSE(armsAtRest(*p));
}

// Each frame of a press queues its own sound and draws the arm again, until
// the first queued sound ends the press 0.1 s in.
TEST_F(Moves, AHeldPressPunchesEveryFrameUntilItsFirstSound) {
  playerControllerBoxing* p = spawnStarted();
  const int soundsBefore = plays(p->punchSounds);
  p->punchKeycodeButtonTRUE();
  int punchingFrames = 0;
  bool leftArmed = false, rightArmed = false;
  for (int i = 0; i < 30; ++i) {
    run.frames(1);
    // The first frame without a punch ends the count, so the press has to take effect on the very
    // first frame. The 30 frames are only an upper bound: 0.1 s at 60 frames a second gives about
    // 6.
    if (!p->inPunch) break;
    ++punchingFrames;
    leftArmed |= p->hitcontroller->leftHand->inPunch;
    rightArmed |= p->hitcontroller->rightHand->inPunch;
  }
  EXPECT_FALSE(p->punchKeycodeButton);
  EXPECT_NEAR(punchingFrames, 6, 1) << "0.1 s at 60 frames a second";
  // Sounds play 0.1 s after they are queued, so those from the last frames of the press are still
  // waiting when it ends. Counting before this pause would miss them.
  run.seconds(0.5f);
  EXPECT_EQ(plays(p->punchSounds) - soundsBefore, punchingFrames) << "one sound per frame of the press";
  EXPECT_TRUE(leftArmed || rightArmed);
  EXPECT_FALSE(gloveArmed(*p)) << "the gloves close with the press";
  EXPECT_TRUE(armsAtRest(*p));
}

TEST_F(Moves, APressHeldThroughAPauseQueuesNoSoundsThatBurstOnResume) {
  playerControllerBoxing* p = spawnStarted();
  const int soundsBefore = plays(p->punchSounds);
  // Frames go on running at time scale 0 while game time stands still. If each paused frame queued
  // a sound, this second would store about 60, and they would all come due together after the
  // resume.
  Time::setTimeScale(0);
  p->punchKeycodeButtonTRUE();
  run.seconds(1);
  EXPECT_EQ(plays(p->punchSounds), soundsBefore);
  EXPECT_TRUE(p->punchKeycodeButton);
  Time::setTimeScale(1);
  run.seconds(0.5f);
  EXPECT_FALSE(p->punchKeycodeButton);
  EXPECT_NEAR(plays(p->punchSounds) - soundsBefore, 6, 1) << "one press's sounds, not a pause's worth";
}

// Lists shorter than a pick's range play what they hold; a computer boxer
// without its brain still starts, lands and goes down.
TEST_F(Moves, ShortSoundListsAndAMissingBrainAreSkipped) {
  playerControllerBoxing* p = spawnStarted();
  // One list is cut to a single sound and the others are emptied, which covers both a pick beyond
  // the end and a pick from nothing.
  p->groundJumpSounds.resize(1);
  p->fuseHeadSounds.clear();
  p->punchSounds.clear();
  const int jumps = p->groundJumpSounds[0]->playCount();
  for (int i = 0; i < 4; ++i) {
    tap(p->jumpKeycode);
    ASSERT_TRUE(hopDone(*p));
    run.seconds(0.5f);
  }
  EXPECT_EQ(p->groundJumpSounds[0]->playCount(), jumps + 4) << "every pick fell on the one sound";
  input::press(p->forwardAim);
  ASSERT_TRUE(run.until([&] { return pitchOf(*p) > 52; }, 2));
  tap(p->jumpKeycode);
  input::release(p->forwardAim);
  EXPECT_TRUE(p->headControl->inPunch) << "a head-butt without its sounds";
  p->punchKeycodeButtonTRUE();
  run.seconds(0.3f);
  EXPECT_FALSE(p->punchKeycodeButton);

  playerControllerBoxing* bot = spawn(2, 2, true);
  e.destroy(bot->botcontroller.get());
  run.seconds(1);
  // The rest of the test means something only if the brain is really gone, so this stops it when
  // the reference still holds.
  ASSERT_FALSE(bot->botcontroller);
  bot->startGame();
  bot->torqStateint = 1;
  run.seconds(0.5f);
  bot->ragdollCheck();
  run.seconds(0.5f);
  EXPECT_TRUE(bot->inDead);
}
