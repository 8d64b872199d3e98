/*
 * Runs the follow camera on freshly built rigs and checks where it looks, how it zooms and what it
 * plays for the different games. Tests that follow players hand over the targets and the game flag
 * first, then call setStart, and raise isStarted after that. The focus routine is started on a
 * separate component, so it runs beside the rig's own frame updates. RigTest shares one rig and
 * three targets within a test, while Round places the targets far apart so that a look at one
 * can't be mistaken for another.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/camera/camera_follow.h"
#include "core/keys/store_keys.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/time/time.h"
#include "scenes/camera/camera_rigs.h"

using namespace pd;

namespace {

// Stands in for the match controller, which runs the focus routine on itself.
class Starter : public ComponentOf<Starter> {};

// Members are initialised in the order they are declared: the engine comes from the runner, the
// rigs from the engine and cam from the rigs. Reordering them would read members that don't exist
// yet.
struct RigTest : ::testing::Test {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  CameraRigs rigs = buildCameraRigs(e);
  cameraFollow& cam = *rigs.camControl;
  Transform& p1 = e.createObject("p1")->transform();
  Transform& p2 = e.createObject("p2")->transform();
  Transform& bot = e.createObject("bot")->transform();
  Starter* starter = e.createObject("GameControl")->addComponent<Starter>();

  // Brings the rig into play. The targets, the game flag and inBot are in place before setStart,
  // which works out the multipliers and the first middle position from them.
  void play(FollowGame g, std::function<void(cameraFollow&)> flag, bool inBot = false) {
    setFollowTargets(cam, g, &p1, &p2, &bot);
    flag(cam);
    cam.inBot = inBot;
    cam.setStart();
    cam.isStarted = true;
  }
  // childCam is a transform, so the field of view is read from the Camera on the same object.
  Camera& childCamera() { return *cam.childCam->gameObject().getComponent<Camera>(); }
};

}  // namespace

namespace {
// A fresh round: one rig and the three followed players apart from each other.
struct Round {
  // The runner and the engine must stay above the transforms, because at() already uses e while
  // the members are being initialised.
  HeadlessRunner runner;
  Engine& e = runner.engine();
  cameraFollow& rig = *buildCameraRigs(e).camControl;
  // The three stand 36 to 40 units apart, far more than the distances the focus test allows, so
  // closeness to one rules out the others.
  Transform& p1 = at("p1", Vec3(-20, 0, 0));
  Transform& p2 = at("p2", Vec3(20, 0, 0));
  Transform& bot = at("bot", Vec3(0, 0, 30));
  Starter* owner = e.createObject("GameControl")->addComponent<Starter>();
  Transform& at(const char* name, const Vec3& p) {
    Transform& t = e.createObject(name)->transform();
    t.setPosition(p);
    return t;
  }
  // Maps the side numbers of the focus cases to transforms; a value other than 1 or 2 gives the
  // computer.
  Transform* side(int i) { return i == 1 ? &p1 : i == 2 ? &p2 : &bot; }
};
}  // namespace

TEST(CameraFocus, LooksAtOneSideThenTheOtherAndEndsInNormalTime) {
  struct Case {
    const char* what;
    FollowGame game;
    std::function<void(cameraFollow&)> flag;
    bool inBot;
    // The scorer code handed to the focus routine. In soccer and hammer the rig ends on the side
    // the code names. Drop turns this round: code 1 looks at player 1 first and ends on player 2.
    int code;
    int first, second;  // 1 player 1, 2 player 2, 3 the computer
  } cases[] = {
      {"soccer, computer scores", FollowGame::Soccer, [](cameraFollow& c) { c.inSoccer = true; }, true, 3, 1, 3},
      {"hammer, player 2 scores", FollowGame::Hammer, [](cameraFollow& c) { c.inHammer = true; }, false, 2, 1, 2},
      {"hammer vs computer, player 1 scores", FollowGame::Hammer, [](cameraFollow& c) { c.inHammer = true; },
       true, 1, 3, 1},
      {"drop, player 1 scores", FollowGame::Drop, [](cameraFollow& c) { c.indrop = true; }, false, 1, 1, 2},
  };
  for (const Case& c : cases) {
    Round r;
    setFollowTargets(r.rig, c.game, &r.p1, &r.p2, &r.bot);
    c.flag(r.rig);
    r.rig.inBot = c.inBot;
    r.rig.setStart();
    r.rig.isStarted = true;
    r.rig.finishRound();  // the round is decided: only the focus moves the rig
    // A scale other than 1 is needed here. The end of the focus is recognised by the scale
    // becoming 1, so starting at 1 would end that wait at once.
    Time::setTimeScale(0.75f);
    r.owner->startRoutine(r.rig.GameControlCamera(c.code));
    // No frame has run yet, so the routine must pick its first side in the step that runs as it is
    // started.
    EXPECT_EQ(r.rig.focusTarget(), r.side(c.first)) << c.what;
    // teksefer1 drops when the first look is over. By then the rig has reached the first side and
    // the target has already moved on to the second.
    r.runner.until([&] { return !r.rig.teksefer1; }, 3);
    EXPECT_LT(distance(r.rig.transform().position(), r.side(c.first)->position()), 2) << c.what;
    EXPECT_EQ(r.rig.focusTarget(), r.side(c.second)) << c.what;
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.75f) << c.what;
    r.runner.until([&] { return Time::timeScale() == 1; }, 3);
    // At a scale of 0.75 these 2.5 scaled seconds take about 3.33 unscaled ones.
    EXPECT_NEAR(r.e.time().time, 2.5, 0.05) << c.what;  // scaled time
    // The tolerance is wide because the rig is still gliding toward the second side when normal
    // time returns. Three seconds later it must be within 0.1.
    EXPECT_LT(distance(r.rig.transform().position(), r.side(c.second)->position()), 8) << c.what;
    // The scorer stays in view for the rest of the scene.
    r.runner.seconds(3);
    EXPECT_TRUE(r.rig.teksefer2) << c.what;
    EXPECT_LT(distance(r.rig.transform().position(), r.side(c.second)->position()), 0.1f) << c.what;
  }
}

TEST_F(RigTest, FocusZoomsTheFieldOfViewInAndBackTwice) {
  play(FollowGame::Hammer, [](cameraFollow& c) { c.inHammer = true; });
  starter->startRoutine(cam.GameControlCamera(1));
  // The samples fall at 0.5 s, 1.1 s and 1.9 s after the start, so the last one lies 0.4 s into
  // the second zoom.
  runner.seconds(0.5f);
  EXPECT_NEAR(childCamera().fieldOfView, 23, 0.5f);
  runner.seconds(0.6f);
  EXPECT_NEAR(childCamera().fieldOfView, 14, 0.5f);
  runner.seconds(0.8f);  // the second zoom began at 1.5 s
  EXPECT_GT(childCamera().fieldOfView, 20);
}

// Each axis has its own dead zone of 0.6 around zero: a sum inside it leaves the old component in
// place, and a sum outside replaces it.
TEST_F(RigTest, DeadZoneKeepsTheLastTargetComponent) {
  play(FollowGame::Hammer, [](cameraFollow& c) { c.inHammer = true; });
  // With both multipliers at 1 and player 2 at the origin, the components equal player 1's
  // coordinates.
  cam.xMult = 1;
  cam.zMult = 1;
  p1.setPosition(Vec3(3, 0, 4));
  p2.setPosition(Vec3(0, 0, 0));
  runner.frames(1);
  ASSERT_FLOAT_EQ(cam.middlePosX.x, 3);
  ASSERT_FLOAT_EQ(cam.middlePosZ.z, 4);
  // The rows build on each other. Row two takes z = 2 and keeps x = 3 from the start. Row three
  // takes x = 0.7 and still shows the 2 from row two. In the last row -0.61 is just past the edge,
  // so it counts.
  struct Case {
    float sumX, sumZ;
    float keptX, keptZ;
  } cases[] = {
      {0.5f, 0.5f, 3, 4},    // inside on both axes: both kept
      {-0.6f, 2, 3, 2},      // on the edge still counts as inside
      {0.7f, -0.3f, 0.7f, 2},
      {-5, -0.61f, -5, -0.61f},
  };
  for (const Case& c : cases) {
    p1.setPosition(Vec3(c.sumX, 0, c.sumZ));
    runner.frames(1);
    EXPECT_FLOAT_EQ(cam.middlePosX.x, c.keptX) << c.sumX;
    EXPECT_FLOAT_EQ(cam.middlePosZ.z, c.keptZ) << c.sumZ;
    // midX follows the raw sum even in the rows where the target component is kept.
    EXPECT_FLOAT_EQ(cam.midX, c.sumX);
  }
}

TEST_F(RigTest, ChildCameraPullsBackPastTheThresholdInTheZoomingGamesOnly) {
  struct Case {
    FollowGame game;
    std::function<void(cameraFollow&)> flag;
    bool zooms;
  } cases[] = {
      {FollowGame::Catcher, [](cameraFollow& c) { c.inCatcher = true; }, true},
      {FollowGame::Runner, [](cameraFollow& c) { c.inRunner = true; }, true},
      {FollowGame::Hammer, [](cameraFollow& c) { c.inHammer = true; }, false},
  };
  for (const Case& c : cases) {
    HeadlessRunner fresh;
    Engine& en = fresh.engine();
    cameraFollow& rig = *buildCameraRigs(en).camControl;
    Transform& a = en.createObject("a")->transform();
    Transform& b = en.createObject("b")->transform();
    // The second target also stands in for the computer, so the distance is measured to b in
    // either mode.
    setFollowTargets(rig, c.game, &a, &b, &b);
    c.flag(rig);
    rig.setStart();
    rig.upDistance = 50;
    rig.isStarted = true;
    // Read before anything moves, because the zoomed goal is derived from it: 7 units back along
    // the child camera's view direction.
    const Vec3 rest = rig.childCam->localPosition();
    const Vec3 back = rest - 7.0f * rig.childCam->forward();
    b.setPosition(Vec3(10, 0, 0));  // squared distance 100 > 50
    fresh.seconds(4);
    // The hammer rig measures the distance and raises inMoveZ as well. The difference is that its
    // child camera stays at rest.
    EXPECT_TRUE(rig.inMoveZ);
    EXPECT_FLOAT_EQ(rig.whatDistance, 100);
    const Vec3 zoomed = rig.childCam->localPosition();
    // It glides until it is within half a unit of depth of its goal.
    EXPECT_EQ(distance(zoomed, back) < 0.7f, c.zooms);
    EXPECT_EQ(distance(zoomed, rest) < 1e-4f, !c.zooms);
    // Crossing back and forth does not creep the camera further out.
    for (int i = 0; i < 3; ++i) {
      // The loop crosses the threshold both ways and ends with the players apart, so the final
      // place is comparable with the first zoom.
      b.setPosition(Vec3(7, 0, 0));  // 49, not beyond 50
      fresh.seconds(2);
      EXPECT_FALSE(rig.inMoveZ);
      b.setPosition(Vec3(10, 0, 0));
      fresh.seconds(4);
    }
    // The goal must come from the resting place. If it were taken from wherever the camera stood,
    // a crossing could push it another 7 units out.
    EXPECT_LT(distance(rig.zoomPos, back), 1e-4f);
    EXPECT_LT(distance(rig.childCam->localPosition(), c.zooms ? back : rest), 0.7f);
    // Once the round is over the rig no longer measures.
    rig.finishRound();
    // A live measurement would now read 1, so a value still at 100 shows that measuring has
    // stopped.
    b.setPosition(Vec3(1, 0, 0));
    fresh.frames(2);
    EXPECT_FLOAT_EQ(rig.whatDistance, 100);
  }
}

TEST_F(RigTest, SetUpPicksTheGamesPlayersAndTheComputerInOnePlayerMode) {
  p1.setPosition(Vec3(2, 0, 2));
  p2.setPosition(Vec3(4, 0, 4));
  bot.setPosition(Vec3(8, 0, 8));
  play(FollowGame::Slicer, [](cameraFollow& c) { c.inSlicer = true; }, true);
  EXPECT_EQ(cam.secondPlayer(), &bot);
  EXPECT_FLOAT_EQ(cam.zMult, 0.9f);
  // The z values of player 1 and the computer add up to 2 + 8 = 10, giving 9. With player 2 it
  // would be 0.9 * 6 = 5.4, so the number shows who was picked.
  EXPECT_FLOAT_EQ(cam.middlePos.z, 0.9f * 10);
  // secondPlayer looks at inBot when it is called, so flipping the flag changes the answer without
  // another setStart.
  cam.inBot = false;
  EXPECT_EQ(cam.secondPlayer(), &p2);
}

TEST_F(RigTest, BomberMultipliersChangeAFifthOfASecondAfterSetUp) {
  play(FollowGame::Bomber, [](cameraFollow& c) { c.inBomber = true; });
  EXPECT_FLOAT_EQ(cam.childCam->localPosition().z, cam.camZFloat);
  runner.seconds(0.15f);
  EXPECT_NE(cam.zMult, -12);
  runner.seconds(0.1f);
  EXPECT_FLOAT_EQ(cam.zMult, -12);
  EXPECT_FLOAT_EQ(cam.midY, 16);
}

// finishCamMove needs neither targets nor setStart. The game flag and the stored game number are
// set as a pair, and the last row, without a flag, expects no shake and no flash.
TEST_F(RigTest, ShakesAndFlashesByGame) {
  struct Case {
    std::function<void(cameraFollow&)> flag;
    int whatGame;
    const char* clip;  // "" for none
    bool red, green;
  } cases[] = {
      {[](cameraFollow& c) { c.inHammer = true; }, 1, "camDeadRot", true, false},
      {[](cameraFollow& c) { c.inShooter = true; }, 7, "camShootDeadRot", false, false},
      {[](cameraFollow& c) { c.indrop = true; }, 10, "camHammerRot", false, false},
      {[](cameraFollow& c) { c.inSlicer = true; }, 2, "camDeadRot", false, true},
      {[](cameraFollow&) {}, 14, "", false, false},
  };
  for (const Case& c : cases) {
    HeadlessRunner fresh;
    Engine& en = fresh.engine();
    cameraFollow& rig = *buildCameraRigs(en).camControl;
    c.flag(rig);
    en.store().setInt(keys::whatGame, c.whatGame);
    rig.finishCamMove();
    // An animation that isn't playing is compared as an empty name, so one check covers both the
    // right clip and no clip.
    EXPECT_EQ(rig.camAnim->isPlaying() ? rig.camAnim->currentClip() : "", c.clip) << c.whatGame;
    EXPECT_EQ(rig.camRedColorAnim->isPlaying(), c.red) << c.whatGame;
    EXPECT_EQ(rig.camGreenColorAnim->isPlaying(), c.green) << c.whatGame;
  }
}
