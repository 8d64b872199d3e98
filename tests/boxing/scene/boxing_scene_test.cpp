// "2_GameSceneBoxing" loaded headless as the game loads it, played by keys
// and by the on-screen hold buttons.
#include <gtest/gtest.h>

#include <string>

#include "core/keys/store_keys.h"
#include "boxing/blow_sensors.h"
#include "boxing/bot_controller.h"
#include "boxing/game_control.h"
#include "boxing/game_settings.h"
#include "boxing/health_control.h"
#include "boxing/hit_control.h"
#include "boxing/hit_controller.h"
#include "boxing/particle_repo.h"
#include "boxing/player_controller.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/events.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
#include "tests/boxing/boxing_field.h"

using namespace pd;
using pd::test::airborne;
using pd::test::pitchOf;

namespace {

// Checks the assembled boxing scene in two ways: its wiring is read straight off the loaded
// objects, and its play is driven by simulated input stepped frame by frame. load() comes first in
// each test, because gc is null until it has found the match controller, and the boxers, settings
// and particle pools are then reached through gc. Tests that play let 1.5 s pass before sending
// input, by which time the boxers are expected to be started. Distances are read from the main
// bodies and falls from the head body.
class BoxingScene : public ::testing::Test {
 protected:
  HeadlessRunner run;
  // Bound to the runner's engine, so run has to be declared above it: members are initialised in
  // declaration order.
  Engine& e = run.engine();
  GameControlBoxing* gc = nullptr;

  // The normal layout: player 1 on the left.
  void load(int inBot) {
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
    // Both settings are stored before the scene is loaded, so that its objects can find them when
    // they start.
    e.store().setInt(keys::inBot, inBot);
    e.store().setString(keys::JoystickLeftRightSC, "False");
    ASSERT_TRUE(run.load(scene_names::Boxing));
    run.frames(1);
    gc = e.findObjectOfType<GameControlBoxing>();
    ASSERT_NE(gc, nullptr);
  }
  // Walks down from ControlUI one path segment at a time and returns null as soon as a segment is
  // not found. For "controlPanel/ControlUIP1/JumpButton" the segments start at 0, 13 and 25; after
  // the last one from is 36, past the length of 35, and the loop ends.
  GameObject* onScreen(const std::string& path) {
    GameObject* g = e.findByName("ControlUI");
    for (size_t from = 0; g && from <= path.size();) {
      // The last segment has no slash after it, so find gives npos and min cuts that back to the
      // end of the path.
      const size_t to = std::min(path.find('/', from), path.size());
      Transform* t = g->transform().find(path.substr(from, to - from));
      g = t ? &t->gameObject() : nullptr;
      from = to + 1;
    }
    return g;
  }
  // Measured at the head because it drops when a boxer topples, even if the legs stay where they
  // are.
  static float height(const playerControllerBoxing& p) { return p.headRigid->position().y; }
};

}  // namespace

TEST_F(BoxingScene, TheRingTheBoxersAndTheirTuningAreInPlace) {
  load(0);
  GameObject* floor = e.findWithTag("Ground");
  ASSERT_NE(floor, nullptr);
  EXPECT_NEAR(floor->transform().position().x, 0, 1e-4f) << "the ring is centred on the origin";
  EXPECT_NEAR(floor->transform().position().z, 0, 1e-4f);
  int corners = 0;
  for (GameObject* c : e.findAllWithTag("Corner")) {
    ASSERT_TRUE(c->getComponent<Collider>()->isTrigger());
    // A corner on the left adds 1 and one on the right adds 10, so a single sum tells the ends
    // apart: one of each gives 11, while two on the left give 2 and two on the right give 20.
    corners += c->transform().position().x < 0 ? 1 : 10;
  }
  EXPECT_EQ(corners, 11) << "one corner zone at each end";

  ASSERT_TRUE(gc->player1 && gc->player2 && gc->botPlayer2);
  EXPECT_TRUE(gc->player1->gameObject().activeInHierarchy());
  EXPECT_TRUE(gc->player2->gameObject().activeInHierarchy());
  EXPECT_FALSE(gc->botPlayer2->gameObject().activeInHierarchy()) << "two players: the computer is off";
  gameSettingsBoxing& s = *gc->gamesettings;
  EXPECT_FLOAT_EQ(s.playerHealth, 100);
  EXPECT_EQ(s.player1.get(), gc->player1.get());
  EXPECT_EQ(s.player2.get(), gc->player2.get());
  EXPECT_EQ(s.botPlayer.get(), gc->botPlayer2.get());
  // The computer's boxer stands in for player 2, so it is expected to carry the same "player2" tag
  // but to have its own health keeper.
  struct Side {
    playerControllerBoxing* p;
    const char* tag;
    HealthControlBoxing* keeper;
  } sides[] = {{gc->player1, "player1", s.health1}, {gc->player2, "player2", s.health2}, {gc->botPlayer2, "player2", s.botHealth}};
  for (const Side& side : sides) {
    SCOPED_TRACE(side.p->gameObject().name);
    EXPECT_EQ(side.keeper, side.p->healthControl.get());
    EXPECT_EQ(side.p->gamecontrol.get(), gc);
    EXPECT_EQ(side.p->partRepo.get(), gc->partRepo.get());
    // Every struck part carries the side's tag and passes blows to its own boxer.
    int relays = 0;
    // The computer's boxer is switched off in this mode, yet its relays must be found and checked
    // too.
    for (hitControlBoxing* r : side.p->gameObject().getComponentsInChildren<hitControlBoxing>(true)) {
      EXPECT_EQ(r->gameObject().tag, side.tag);
      EXPECT_EQ(r->hitcontroller.get(), side.p->hitcontroller.get());
      ++relays;
    }
    EXPECT_GE(relays, 2);
    EXPECT_GE(side.p->groundJumpSounds.size(), 3u);
    EXPECT_GE(side.p->fuseHeadSounds.size(), 2u);
    EXPECT_GE(side.p->superPunchSounds.size(), 2u);
    EXPECT_GE(side.p->ahhSounds.size(), side.p->hitSounds.size());
    EXPECT_FALSE(side.p->punchSounds.empty());
    EXPECT_FALSE(side.p->lowEnegyPunch.empty());
  }
  ParticleRepoBoxing& repo = *gc->partRepo;
  for (const auto& t : repo.textParts.items()) EXPECT_LE(t->upperLimit, 7);
  for (const auto& t : repo.superTextParts.items()) EXPECT_LE(t->upperLimit, 4);
  for (const auto& f : repo.switchParts1.items()) EXPECT_EQ(f->whatPlayer, 1);
  for (const auto& f : repo.switchParts2.items()) EXPECT_EQ(f->whatPlayer, 2);
  EXPECT_GE(repo.textParts.size(), 2 * repo.superTextParts.size()) << "two texts per super blow";
  EXPECT_GE(repo.bloodParts.size(), 2 * repo.superTextParts.size());
}

TEST_F(BoxingScene, BoxersWearTheirSidesColours) {
  load(0);
  auto colourOf = [](playerControllerBoxing& p) {
    return p.ragdoll->gameObject().getComponentInChildren<MeshRenderer>(true)->sharedMaterial()->color;
  };
  const Color blue = colourOf(*gc->player1), red = colourOf(*gc->player2), bot = colourOf(*gc->botPlayer2);
  // The margin rules out greys and near-even mixes: with red at 0.2, blue has to be above 0.5.
  EXPECT_GT(blue.b, blue.r + 0.3f);
  EXPECT_GT(red.r, red.b + 0.3f);
  EXPECT_EQ(bot, red);
}

TEST_F(BoxingScene, AgainstTheComputerItsBoxerStartsInsteadOfPlayerTwo) {
  load(1);
  run.seconds(1.5f);
  EXPECT_TRUE(gc->inBot);
  EXPECT_TRUE(gc->player1->inBot);
  EXPECT_TRUE(gc->botPlayer2->gameObject().activeInHierarchy());
  EXPECT_FALSE(gc->player2->gameObject().activeInHierarchy());
  EXPECT_FALSE(onScreen("controlPanel/ControlUIAlt")->activeInHierarchy());
  EXPECT_TRUE(onScreen("controlPanel/ControlUIP1vsBot")->activeInHierarchy());
  EXPECT_TRUE(gc->player1->isStarted);
  EXPECT_TRUE(gc->botPlayer2->isStarted);
  EXPECT_TRUE(gc->botPlayer2->botcontroller->isStarted);
  EXPECT_TRUE(gc->isStarted);
}

namespace {
struct Driver {
  std::string name;
  bool buttons;  // the on-screen hold buttons, else the keys
};
// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the one BoxingScene already has.
class WalkAndJump : public BoxingScene, public ::testing::WithParamInterface<Driver> {};
}  // namespace

// Player 1 holds forward, jumps once, and both boxers are still standing 30 s
// later with player 1 nearer to player 2.
TEST_P(WalkAndJump, HoldForwardThenJumpCarriesPlayerOneTowardsPlayerTwo) {
  load(0);
  playerControllerBoxing& p1 = *gc->player1;
  playerControllerBoxing& p2 = *gc->player2;
  run.seconds(1.5f);
  ASSERT_TRUE(p1.isStarted && p2.isStarted);
  const float gap = p2.mainRigid->position().x - p1.mainRigid->position().x;
  GameObject* forward = onScreen("controlPanel/ControlUIP1/ForwardButton");
  GameObject* jump = onScreen("controlPanel/ControlUIP1/JumpButton");
  ASSERT_TRUE(forward && jump);
  const bool buttons = GetParam().buttons;
  const int dust = gc->partRepo->jumpParts.size();
  // The pool shrinks while a dust effect is out and is full again by the end, so its smallest size
  // has to be recorded during the run.
  int liftOffs = 0, minDust = dust;
  bool wasUp = airborne(p1);
  float lowest = 10;
  // Forward held from 0 s to 2 s, jump pressed at 1 s; 30 s in all.
  for (int frame = 0; frame < 30 * 60; ++frame) {
    if (frame == 0) buttons ? ui::pointerDown(*forward) : input::press(KeyCode::D);
    // The jump is down for exactly one step, pressed before frame 60 and let go before frame 61.
    if (frame == 60) buttons ? ui::pointerDown(*jump) : input::press(KeyCode::W);
    if (frame == 61) buttons ? ui::pointerUp(*jump) : input::release(KeyCode::W);
    if (frame == 120) buttons ? ui::pointerUp(*forward) : input::release(KeyCode::D);
    run.frames(1);
    // Counts only the change from ground to air, so a flight of 40 frames adds 1. wasUp must be
    // updated after this line, or no change would ever be seen.
    liftOffs += airborne(p1) && !wasUp;
    wasUp = airborne(p1);
    lowest = std::min({lowest, height(p1), height(p2)});
    minDust = std::min(minDust, gc->partRepo->jumpParts.size());
  }
  EXPECT_FALSE(p1.forwardAimButton);
  EXPECT_EQ(liftOffs, 1);
  EXPECT_EQ(minDust, dust - 1) << "the jump raised its dust";
  EXPECT_EQ(gc->partRepo->jumpParts.size(), dust) << "and the dust went back";
  EXPECT_LT(p2.mainRigid->position().x - p1.mainRigid->position().x, gap - 0.8f) << "m nearer";
  for (playerControllerBoxing* p : {&p1, &p2}) {
    SCOPED_TRACE(p->gameObject().name);
    EXPECT_LT(std::abs(pitchOf(*p)), 20) << "standing";
    EXPECT_GT(height(*p), 1.6f);
  }
  // Looser than the 1.6 asked for at the end, which leaves room for heads to dip during the walk
  // and the landing.
  EXPECT_GT(lowest, 1.1f) << "m: nobody fell over on the way";
}

// The driver's name becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(KeysOrButtons, WalkAndJump,
                         ::testing::Values(Driver{"Keys", false}, Driver{"HoldButtons", true}),
                         [](const ::testing::TestParamInfo<Driver>& i) { return i.param.name; });

TEST_F(BoxingScene, ThePunchKeysPressEachSidesPunchButtonAndFollowAReverse) {
  load(0);
  run.seconds(1.5f);
  struct Case {
    const char* name;
    playerControllerBoxing* p;
    KeyCode key;
  } cases[] = {{"player 1 Space", gc->player1, KeyCode::Space}, {"player 2 Return", gc->player2, KeyCode::Return}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input::press(c.key);
    run.frames(1);
    // The button flag must follow the key within one frame; the punch itself is given two more.
    EXPECT_TRUE(c.p->punchKeycodeButton);
    run.frames(2);
    EXPECT_TRUE(c.p->inPunch);
    input::release(c.key);
    run.frames(1);
    EXPECT_FALSE(c.p->punchKeycodeButton);
    run.seconds(0.3f);
  }
  // Reversed, jump and punch swap keys: W punches and Space jumps.
  playerControllerBoxing& p1 = *gc->player1;
  p1.setReverseMove();
  EXPECT_EQ(p1.forwardAim, KeyCode::A);
  input::press(KeyCode::W);
  run.frames(1);
  EXPECT_TRUE(p1.punchKeycodeButton);
  input::release(KeyCode::W);
  run.seconds(0.3f);
  EXPECT_FALSE(airborne(p1)) << "W no longer jumps";
}

TEST_F(BoxingScene, APunchFromCloseLandsOnTheOtherBoxer) {
  load(0);
  playerControllerBoxing& p1 = *gc->player1;
  run.seconds(1.5f);
  // Two hops forward bring player 1 within reach.
  input::press(KeyCode::D);
  // Forward stays held through both hops, about 3.2 s in all.
  for (int hop = 0; hop < 2; ++hop) {
    run.seconds(0.8f);
    input::press(KeyCode::W);
    run.frames(1);
    input::release(KeyCode::W);
    run.seconds(0.8f);
  }
  input::release(KeyCode::D);
  run.seconds(1);
  // Stops here if the approach fell short, so that this is not reported as a missed punch.
  ASSERT_LT(gc->player2->mainRigid->position().x - p1.mainRigid->position().x, 1.0f) << "m apart";
  HandControlBoxing* landed = nullptr;
  // Up to eight tries, each holding the key for 8 frames and watching 4 more after the release.
  for (int punch = 0; punch < 8 && !landed; ++punch) {
    input::press(KeyCode::Space);
    for (int i = 0; i < 12 && !landed; ++i) {
      if (i == 8) input::release(KeyCode::Space);
      run.frames(1);
      // Both gloves are watched on each frame, since the test does not assume which hand strikes.
      for (HandControlBoxing* g : {p1.hitcontroller->leftHand.get(), p1.hitcontroller->rightHand.get()})
        if (g->hitcontrol) landed = g;
    }
    // A blow that lands before the eighth frame leaves the inner loop with the key still down, so
    // it is released here as well.
    input::release(KeyCode::Space);
    run.seconds(0.3f);
  }
  ASSERT_NE(landed, nullptr) << "no glove reached player 2";
  // The part struck must report to player 2's hit controller, which rules out a glove touching its
  // own boxer.
  EXPECT_EQ(landed->hitcontrol->hitcontroller.get(), gc->player2->hitcontroller.get());
}
