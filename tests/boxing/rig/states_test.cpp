// The boxer in the air and on the ground, in a corner, with limp arms,
// knocked out, and posing as the winner.
#include <gtest/gtest.h>

#include <vector>

#include "boxing/blow_sensors.h"
#include "boxing/bot_controller.h"
#include "boxing/hit_controller.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/time/time.h"
#include "tests/boxing/boxing_field.h"

using namespace pd;
using pd::test::airborne;
using pd::test::pitchOf;

namespace {

// Puts a boxer into each of its states, by a real jump, a spawn position or a direct call, and
// checks what the state does to joints, drag, flags, effects and sounds. Several tests then work
// the controls as well, because a state is also defined by what it blocks: limp arms swing without
// arming a glove, and a knocked-out boxer ignores keys and buttons. Flags that may flicker over a
// few frames are gathered frame by frame, and destroyed joints are checked a frame later.
class States : public pd::test::BoxingField {
 protected:
  static std::vector<ConfigurableJoint*> armsAndHead(playerControllerBoxing& p) {
    return {p.headJoint.get(), p.leftJoint1.get(), p.leftJoint2.get(), p.rightJoint1.get(), p.rightJoint2.get()};
  }
};

}  // namespace

TEST_F(States, TakeOffAndLandingSwapTheHingeSpringAndTheDrag) {
  playerControllerBoxing* p = spawnStarted();
  // Taken before the jump so that the last check can show the damper came through both spring
  // swaps unchanged.
  const float damper = p->joint->spring().damper;
  tap(p->jumpKeycode);
  ASSERT_TRUE(run.until([&] { return airborne(*p); }, 1));
  EXPECT_FLOAT_EQ(p->joint->spring().spring, p->springAir);
  EXPECT_FLOAT_EQ(p->ragdollRigid->angularDrag(), p->airDrag);
  EXPECT_FALSE(p->isGrounded);
  ASSERT_TRUE(run.until([&] { return !airborne(*p); }, 3));
  EXPECT_FLOAT_EQ(p->joint->spring().spring, p->springGround);
  EXPECT_FLOAT_EQ(p->ragdollRigid->angularDrag(), p->resetDrag);
  EXPECT_TRUE(p->isGrounded);
  EXPECT_FLOAT_EQ(p->joint->spring().damper, damper) << "only the spring changes";
}

TEST_F(States, OnlyALandingFasterThanTheDustSpeedRaisesDust) {
  struct Case {
    float maxVel;
    bool dust;
  } cases[] = {{0, true}, {50, false}};
  playerControllerBoxing* p = spawnStarted();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxVel);
    // A threshold of 0 lets an ordinary landing raise dust, while 50 m/s is far beyond what a hop
    // reaches. The same jump therefore covers both outcomes.
    p->groundcheck->maxVel = c.maxVel;
    tap(p->jumpKeycode);
    ASSERT_TRUE(run.until([&] { return airborne(*p); }, 1));
    // The idle count is read in mid-air, after the jump has taken its own effects, so a drop by
    // the time of landing belongs to the landing.
    const int idle = repo->groundParts.size();
    ASSERT_TRUE(run.until([&] { return !airborne(*p); }, 3));
    EXPECT_EQ(repo->groundParts.size() < idle, c.dust) << "landing at " << p->groundcheck->colVel << " m/s";
    run.seconds(2);
  }
}

TEST_F(States, ACornerZoneTellsTheComputersBrain) {
  // At x = 4.7 the bot starts inside a corner zone, and the move to x = 2 takes it out. Player 1
  // stands at the mirrored spot to cover a boxer that has no brain.
  playerControllerBoxing* bot = spawnStarted(2, 4.7f, true);
  playerControllerBoxing* p1 = spawnStarted(1, -4.7f);  // no brain: nothing to tell
  EXPECT_TRUE(bot->botcontroller->onCorner);
  bot->transform().setPosition(Vec3(2, 0, 0));
  // The rig's kinematic hip anchor follows the root a step late.
  run.frames(6);
  EXPECT_FALSE(bot->botcontroller->onCorner);
  EXPECT_TRUE(p1->groundcheck->isGrounded);
}

TEST_F(States, LimpArmsSwingWithoutArmingAGloveUntilTheyComeBack) {
  playerControllerBoxing* p = spawnStarted();
  const int lowSound = p->lowEnergySound->playCount();
  p->armdeactiveragdoll();
  // The repeat must change nothing: the sound count below rises by one for the two calls, not by
  // two.
  p->armdeactiveragdoll();  // already limp
  EXPECT_TRUE(p->inLow);
  EXPECT_EQ(p->lowEnergySound->playCount(), lowSound + 1);
  EXPECT_TRUE(p->hitcontroller->eyesX->activeSelf());
  EXPECT_TRUE(p->sleepPart->isPlaying());
  for (ConfigurableJoint* j : armsAndHead(*p)) {
    EXPECT_FLOAT_EQ(j->angularXDrive().positionSpring, 10);
    EXPECT_FLOAT_EQ(j->angularYZDrive().positionSpring, 10);
  }
  p->punchKeycodeButtonTRUE();
  bool swung = false, armed = false;
  // Six frames cover a press of about 0.1 s. Results are collected with |= because the arm is
  // drawn at random and either one may swing.
  for (int i = 0; i < 6; ++i) {
    run.frames(1);
    swung |= p->leftJoint1->targetRotation() != quat::identity || p->rightJoint1->targetRotation() != quat::identity;
    armed |= p->hitcontroller->leftHand->inPunch || p->hitcontroller->rightHand->inPunch;
  }
  EXPECT_TRUE(swung);
  EXPECT_FALSE(armed);

  p->armactiveragdoll();
  EXPECT_FALSE(p->inLow);
  EXPECT_FALSE(p->hitcontroller->eyesX->activeSelf());
  EXPECT_FALSE(p->sleepPart->isPlaying());
  // Limp arms had a spring of 10 in every joint; each part now gets its own strength back, sampled
  // on an upper arm, a lower arm and the head.
  EXPECT_FLOAT_EQ(p->leftJoint1->angularXDrive().positionSpring, p->armStrength1);
  EXPECT_FLOAT_EQ(p->rightJoint2->angularYZDrive().positionSpring, p->armStrength2);
  EXPECT_FLOAT_EQ(p->headJoint->angularXDrive().positionSpring, p->headStrength);
}

TEST_F(States, AKnockedOutBoxerFallsAwayWithItsJointsGoneAndIgnoresItsControls) {
  playerControllerBoxing* p = spawnStarted();
  const float x = p->ragdollRigid->position().x;
  p->ragdollCheck();
  EXPECT_TRUE(p->inDead);
  EXPECT_TRUE(p->inLow);
  EXPECT_TRUE(p->mainRigid->isKinematic());
  EXPECT_FLOAT_EQ(p->capsuleCol->height(), 0.8f);
  EXPECT_TRUE(p->hitcontroller->eyesX->activeSelf());
  // Destroyed joints are gone by the next frame, so the two references are tested only after it.
  run.frames(1);
  EXPECT_FALSE(p->joint) << "the lean hinge is gone";
  EXPECT_FALSE(p->bodyJoint) << "the legs' hold is gone";

  // Both targets are saved after the knock-out and compared after two seconds of held controls. A
  // punch could pick either arm, so checking one would not be enough.
  const Quat leftArm = p->leftJoint1->targetRotation(), rightArm = p->rightJoint1->targetRotation();
  input::press(p->forwardAim);
  input::press(p->jumpKeycode);
  p->punchKeycodeButtonTRUE();
  run.seconds(2);
  input::release(p->forwardAim);
  input::release(p->jumpKeycode);
  EXPECT_FALSE(p->inPunch);
  EXPECT_FALSE(p->hitcontroller->leftHand->inPunch || p->hitcontroller->rightHand->inPunch);
  EXPECT_FALSE(p->headControl->inPunch);
  EXPECT_EQ(p->leftJoint1->targetRotation(), leftArm);
  EXPECT_EQ(p->rightJoint1->targetRotation(), rightArm);
  // Side 1 faces +x: it is knocked back towards -x and down to the floor.
  EXPECT_LT(p->ragdollRigid->position().x, x - 0.5f);
  EXPECT_LT(p->ragdollRigid->position().y, 0.6f);
}

TEST_F(States, ADestroyedHingeIsLeftAloneByLeanJumpAndPoses) {
  playerControllerBoxing* p = spawnStarted();
  playerControllerBoxing* bot = spawnStarted(2, 1.6f, true);
  // One boxer is driven by keys and the other by its torqStateint, so both ways of setting the
  // lean motor meet a missing hinge.
  for (playerControllerBoxing* b : {p, bot}) e.destroy(b->joint.get());
  run.frames(1);
  ASSERT_FALSE(p->joint);
  input::press(p->forwardAim);
  bot->torqStateint = 1;
  run.seconds(0.5f);
  input::release(p->forwardAim);
  bot->torqStateint = 3;
  p->roundWin();
  bot->fightWin();
  run.seconds(3);
  // jMotor belongs to the controller, not to the hinge, so it can still be read here. A value of 0
  // shows that neither the lean nor the poses stored a target.
  EXPECT_FLOAT_EQ(p->jMotor.targetVelocity, 0) << "no motor target was set for a hinge that is gone";
  EXPECT_FLOAT_EQ(bot->jMotor.targetVelocity, 0);
}

TEST_F(States, WinnerPosesKeepTheirPaceInRealTimeWhileTheRoundIsSlowed) {
  playerControllerBoxing* p = spawnStarted();
  gc->isStarted = true;
  // Raised beforehand so that the checks below can see roundWin() clear them.
  gc->inPunch1 = gc->strengthCheck2 = true;
  // At this scale, poses timed in game time would come late: 0.2 s would take 0.27 s of real time
  // and 0.72 s would take 0.96 s, both outside the 0.03 s tolerance.
  Time::setTimeScale(0.75f);
  const float from = Time::unscaledTime();
  p->roundWin();
  EXPECT_TRUE(p->winner);
  EXPECT_TRUE(gc->inDead);
  EXPECT_FALSE(gc->isStarted) << "the poses stop the match";
  EXPECT_FALSE(gc->inPunch1 || gc->strengthCheck2);
  // Pose 1 at 0.2 s, pose 2 at 0.72 s, pose 1 again at 1.74 s, real time.
  auto when = [&](int pose, float after) {
    run.until([&] { return Time::unscaledTime() - from > after && p->winnerAnimint == pose; }, 3);
    return Time::unscaledTime() - from;
  };
  EXPECT_NEAR(when(1, 0), 0.2f, 0.03f);
  EXPECT_NEAR(when(2, 0.3f), 0.72f, 0.03f);
  EXPECT_NEAR(when(1, 0.8f), 1.74f, 0.03f);
  // The arms punch in turn; no glove opens.
  std::vector<int> arms;
  bool gloves = false;
  for (int i = 0; i < 60 * 6; ++i) {
    run.frames(1);
    // An arm is recorded only when it differs from the last one, so a punch lasting many frames
    // adds a single entry. Reaching five entries in six seconds therefore takes at least four
    // changes of arm.
    if (p->inPunch && (arms.empty() || arms.back() != p->randomArmint)) arms.push_back(p->randomArmint);
    gloves |= p->hitcontroller->leftHand->inPunch || p->hitcontroller->rightHand->inPunch;
  }
  ASSERT_GE(arms.size(), 5u);
  for (size_t i = 1; i < arms.size(); ++i) EXPECT_NE(arms[i], arms[i - 1]) << "punch " << i;
  EXPECT_FALSE(gloves);
}
