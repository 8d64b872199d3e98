// The body on a flat floor: standing, walking, going limp and standing up.
#include <cstdio>

#include "core/avatar/body_steering.h"
#include "platform/time/time.h"
#include "tests/core/avatar/avatar_fixture.h"

namespace pd::test {

using Balance = AvatarField;
namespace bp = body_part;

// The avatar is only spawned, never started with startSlicer, so this checks the standing body
// without a round or any input. The loop runs one frame at a time, 20 * 60 = 1200 frames for 20 s,
// so that a brief dip of the head shows in `lowest`.
TEST_F(Balance, StandsStillForTwentySeconds) {
  Avatar a = spawn();
  const float start = a.headHeight();
  const Vec3 root0 = a.at(bp::Root);
  float lowest = start, shake = 0;
  for (int i = 0; i < 20 * 60; ++i) {
    run.frames(1);
    lowest = std::min(lowest, a.headHeight());
    // Speeds count only from frame 900 on, the last 300 frames or 5 s, so the settling after the
    // spawn does not pass for shaking.
    if (i >= 15 * 60) shake = std::max(shake, a.fastestPart());
  }
  Vec3 drift = a.at(bp::Root) - root0;
  std::printf("head %.3f m at start, lowest %.3f, drift %.3f m, fastest part in the last 5 s %.3f m/s\n", start,
              lowest, glm::length(Vec3(drift.x, 0, drift.z)), shake);
  EXPECT_GT(start, 1.5f);
  EXPECT_GT(lowest, 0.95f * start);
  EXPECT_LT(glm::length(Vec3(drift.x, 0, drift.z)), 0.1f);
  EXPECT_LT(shake, 0.1f);
  EXPECT_FALSE(a.body->WalkForward || a.body->WalkBackward);
}

// Held input walks the root along the aim, the legs taking turns, and turns
// the body to face where it goes.
TEST_F(Balance, HeldStickWalksAlongTheAimWithAlternatingSteps) {
  for (Vec2 stick : {Vec2(0, 1), Vec2(1, 0), Vec2(-0.7071f, -0.7071f)}) {
    SCOPED_TRACE(testing::Message() << "stick " << stick.x << ", " << stick.y);
    // Each stick direction gets its own engine, floor and avatar, so no walk starts from the pose
    // or speed the one before left behind. The fixture's spawn() works on the shared runner, hence
    // the avatar is put together by hand here.
    HeadlessRunner fresh;
    buildGroundFloor(fresh.engine(), Vec3(0), Vec3(80, 1, 80));
    Avatar a;
    a.object = buildPartyAvatar(fresh.engine(), AvatarOptions{});
    a.hub = a.object->getComponent<PlayerSettings>();
    a.body = a.object->getComponent<APRController>();
    fresh.seconds(0.5f);
    a.hub->startSlicer();
    // Stick x maps to world x and stick y to world z, so (0, 1) means a walk along +z.
    const Vec3 aim = glm::normalize(Vec3(stick.x, 0, stick.y));
    const Vec3 root0 = a.at(bp::Root);
    a.body->joystick->setAxes(stick.x, stick.y);
    std::string steps;
    bool wasRight = false, wasLeft = false;
    float lowest = a.headHeight();
    for (int i = 0; i < 3 * 60; ++i) {
      fresh.frames(1);
      // A letter is added only on the frame a step flag goes up; a flag held over many frames
      // counts as one step.
      if (a.body->StepRight && !wasRight) steps += 'R';
      if (a.body->StepLeft && !wasLeft) steps += 'L';
      wasRight = a.body->StepRight;
      wasLeft = a.body->StepLeft;
      lowest = std::min(lowest, a.headHeight());
    }
    Vec3 moved = a.at(bp::Root) - root0;
    float along = dot(moved, aim);
    // What is left of the floor movement once the part along the aim is taken off: moving (0.3, 0,
    // 9) with the aim on +z gives 9 along and 0.3 across.
    float across = glm::length(Vec3(moved.x, 0, moved.z) - along * aim);
    Vec3 facing = a.part(bp::Root).transform().forward();
    std::printf("stick (%.2f, %.2f): %.2f m along the aim in 3 s, %.2f m across, steps %s, lowest head %.2f\n",
                stick.x, stick.y, along, across, steps.c_str(), lowest);
    EXPECT_GT(along, 8.0f);  // moveSpeed 5: the dragged body settles near 3.8 m/s
    EXPECT_LT(across, 1.0f);
    EXPECT_GT(dot(Vec3(facing.x, 0, facing.z), aim), std::cos(glm::radians(15.0f)));
    EXPECT_GT(lowest, 1.3f);
    EXPECT_GE(steps.size(), 12u);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_NE(steps[i], steps[i - 1]) << steps;
  }
}

TEST_F(Balance, ReleasedStickStopsTheWalkAndKeepsTheHeading) {
  Avatar a = spawnPlaying();
  a.body->joystick->setAxes(1, 0);
  run.seconds(1.5f);
  a.body->joystick->setAxes(0, 0);
  // The body gets two seconds to run out before its place is noted, so the coasting does not count
  // as drift.
  run.seconds(2);
  const Vec3 root = a.at(bp::Root);
  run.seconds(2);
  EXPECT_FALSE(a.body->WalkForward || a.body->WalkBackward);
  EXPECT_LT(glm::length(a.at(bp::Root) - root), 0.1f);
  // A zero stick gives no look direction; the body keeps facing +x.
  EXPECT_GT(a.part(bp::Root).transform().forward().x, 0.95f);
  EXPECT_GT(a.headHeight(), 1.5f);
}

TEST_F(Balance, KnockDownGoesLimpAndStandsUpThreeSecondsLater) {
  Avatar a = spawnPlaying();
  const float standing = a.headHeight();
  a.hub->bombHit(a.at(bp::Root) + Vec3(0, 0, 1));
  EXPECT_TRUE(a.hub->isDead);
  EXPECT_TRUE(a.body->isRagdolled);
  EXPECT_FALSE(a.body->useControls);
  // Root and Body lie outside this loop, as they keep some of their stiff drives; they are checked
  // apart below.
  for (int i = bp::Head; i < bp::Count; ++i) {
    EXPECT_FLOAT_EQ(a.joint(i).angularXDrive().positionSpring, 25) << bp::names[i];
    EXPECT_FLOAT_EQ(a.joint(i).angularYZDrive().positionSpring, 25) << bp::names[i];
  }
  EXPECT_FLOAT_EQ(a.joint(bp::Root).angularXDrive().positionSpring, 25);
  // The body joint and the root's swing keep the scene's drives.
  EXPECT_FLOAT_EQ(a.joint(bp::Root).angularYZDrive().positionSpring, 5000);
  EXPECT_FLOAT_EQ(a.joint(bp::Body).angularXDrive().positionSpring, 500);

  const float hitAt = Time::time();
  EXPECT_TRUE(run.until([&] { return a.headHeight() < 0.5f * standing; }, 2.0f));
  // Only moves the clock to just short of 3 s. The recovery must then come within the next 0.1 s,
  // so both an early and a late one fail.
  run.until([&] { return Time::time() - hitAt > 2.95f; }, 3);
  EXPECT_TRUE(a.body->isRagdolled) << "still down before 3 s";
  EXPECT_TRUE(run.until([&] { return !a.body->isRagdolled; }, 0.1f));
  EXPECT_FALSE(a.hub->isDead);
  EXPECT_TRUE(a.body->useControls);
  EXPECT_FLOAT_EQ(a.joint(bp::Root).angularXDrive().positionSpring, 5000);
  for (int i = bp::Head; i < bp::Count; ++i) {
    EXPECT_FLOAT_EQ(a.joint(i).angularXDrive().positionSpring, 500) << bp::names[i];
    EXPECT_FLOAT_EQ(a.joint(i).angularYZDrive().positionSpring, 500) << bp::names[i];
  }
  // The springs are stiff again at once, but the body still has to rise, so the height is waited
  // for separately.
  EXPECT_TRUE(run.until([&] { return a.headHeight() > 0.8f * standing; }, 1.0f)) << "upright within 1 s";
  run.seconds(3);
  EXPECT_GT(a.headHeight(), 0.9f * standing);
  EXPECT_LT(a.fastestPart(), 0.2f) << "quiet within 3 s";
}

// A loss while down: limp again, no controls, marked the loser; the pending
// recovery still stands the body up, but it stays out of the round.
TEST_F(Balance, LossWhileDownStandsUpButStaysOut) {
  Avatar a = spawnPlaying();
  a.hub->bombHit(a.at(bp::Root) + Vec3(1, 0, 0));
  run.seconds(1);
  a.hub->setPinataOver();
  EXPECT_TRUE(a.hub->isLoser);
  EXPECT_FALSE(a.body->useControls);
  // 1 s + 2.1 s puts this just past the 3 s recovery of the hit. The recovery turns the controls
  // back on even for a loser; isDead, which a plain knock-down clears, is what stays set.
  run.seconds(2.1f);
  EXPECT_FALSE(a.body->isRagdolled);
  EXPECT_TRUE(a.body->useControls);
  EXPECT_TRUE(a.hub->isDead);
}

// The computer opponent's contract: velocity toward the aim, walk flags up,
// root turned to the aim; nothing while the body is limp.
TEST_F(Balance, BotSteeringWalksTheBodyToItsTarget) {
  AvatarOptions o;
  o.bot = true;
  Avatar a = spawn(o);
  run.seconds(0.5f);
  a.hub->startSlicer();
  const Vec3 target(6, 0, 4);
  BodySteering s{a.body->moveSpeed, a.body->moveLerp, a.body->turnSpeed};
  // Steers afresh before every frame and stops inside 0.5 m, measured on the floor plane so the
  // root's height plays no part.
  auto steerFor = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Vec3 r = a.at(bp::Root);
      if (glm::length(Vec3(target.x - r.x, 0, target.z - r.z)) < 0.5f) stopBody(*a.body);
      else steerBodyToward(*a.body, target, s);
      run.frames(1);
    }
  };
  // The target is sqrt(36 + 16), about 7.2 m away, so ending within 1 m takes over 6 m of walking
  // in 3 s.
  steerFor(3);
  Vec3 r = a.at(bp::Root);
  EXPECT_LT(glm::length(Vec3(target.x - r.x, 0, target.z - r.z)), 1.0f);
  EXPECT_GT(a.headHeight(), 1.4f);

  a.hub->bombHit(a.at(bp::Root) + Vec3(0, 0, 1));
  // Half of the 3 s knock-down, so the body is surely still limp when it is steered.
  run.seconds(1.5f);
  // No frame runs between this reading and the comparison, so physics cannot change the velocity
  // and an exact match is fair.
  const Vec3 v = a.body->RootRigid->velocity();
  steerBodyToward(*a.body, Vec3(-20, 0, 0), s);
  EXPECT_EQ(a.body->RootRigid->velocity(), v) << "a limp body is left alone";
}

}  // namespace pd::test
