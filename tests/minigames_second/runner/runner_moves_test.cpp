// A runner's body on a flat floor: jumping from the button and the key, and
// the obstacle bump.
#include "core/avatar/flat.h"
#include "platform/input/input_system.h"
#include "tests/core/avatar/avatar_fixture.h"

namespace pd::test {

namespace {

namespace bp = body_part;

class RunnerBody : public AvatarField {
 protected:
  Avatar runner() {
    Avatar a = spawnPlaying(13);
    a.hub->startRunner();
    // As the runner field tunes it: a strong jump and a ground ray that the
    // root leaves soon after take-off.
    a.body->runnerJumpForce = 30;
    a.body->balanceHeight = 1.25f;
    run.seconds(0.5f);
    return a;
  }
  // Frames over `s` seconds; counts the take-offs (the root rising past 0.3
  // m over its standing height after being near it).
  int takeOffs(Avatar& a, float s) {
    int n = 0;
    bool down = true;
    for (int i = 0; i < static_cast<int>(s * 60); ++i) {
      run.frames(1);
      const float y = a.at(bp::Root).y;
      if (down && y > 1.3f) {
        ++n;
        down = false;
      }
      if (y < 1.05f) down = true;
    }
    return n;
  }
  void setAllVelocities(Avatar& a, const Vec3& v) {
    for (const Ref<Rigidbody>& rb : a.body->RunnerRbs) rb->setVelocity(v);
  }
};

}  // namespace

TEST_F(RunnerBody, AHeldJumpButtonJumpsAgainAtEveryLandingAndAKeyPressJumpsOnce) {
  Avatar a = runner();
  a.body->jumpButtonActive();
  EXPECT_GE(takeOffs(a, 3), 3) << "held for 3 s";
  a.body->jumpButtonPasif();
  takeOffs(a, 1);
  EXPECT_EQ(takeOffs(a, 2), 0) << "let go";

  InputSystem& input = engine().module<InputSystem>();
  input.press(a.body->jumpKeycode);
  int n = takeOffs(a, 0.1f);
  input.release(a.body->jumpKeycode);
  n += takeOffs(a, 2.9f);
  EXPECT_EQ(n, 1) << "a key held down jumps once";
}

TEST_F(RunnerBody, ABumpIsIgnoredForAFifthOfASecondAndAVerticalOneOnlyHalvesTheSpeed) {
  Avatar a = runner();
  const Vec3 v(2, 0, 0);
  setAllVelocities(a, v);
  a.body->bumpTorq(a.at(bp::Body), Vec3(0, 1, 0));
  EXPECT_EQ(a.body->RootRigid->velocity(), v * 0.5f) << "halved at once";
  run.frames(3);
  EXPECT_LT(glm::length(flat(a.body->RootRigid->velocity())), 1.5f) << "no push along a vertical normal";

  run.seconds(0.5f);
  a.body->bumpTorq(a.at(bp::Body), Vec3(1, 0, 0));
  run.frames(3);
  EXPECT_LT(a.body->RootRigid->velocity().x, -2) << "pushed away from the obstacle";
  setAllVelocities(a, v);
  a.body->bumpTorq(a.at(bp::Body), Vec3(1, 0, 0));
  EXPECT_EQ(a.body->RootRigid->velocity(), v) << "a second bump within 0.2 s";
  run.seconds(0.25f);
  setAllVelocities(a, v);
  a.body->bumpTorq(a.at(bp::Body), Vec3(1, 0, 0));
  EXPECT_EQ(a.body->RootRigid->velocity(), v * 0.5f) << "bumped again after 0.2 s";
}

}  // namespace pd::test
