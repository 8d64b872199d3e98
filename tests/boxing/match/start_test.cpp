// The boxing scene's start, loaded headless as the game loads it: the mode
// and layout the store holds choose the boxers, where they stand, the
// control group shown and the tutorial; Escape pauses and resumes; a
// controller with nothing wired plays on.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "boxing/control_layout.h"
#include "boxing/game_control.h"
#include "boxing/player_controller.h"
#include "core/endroom/end_room_control.h"
#include "core/keys/store_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/input/input_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

using namespace pd;

namespace {

class BoxingStart : public ::testing::Test {
 protected:
  HeadlessRunner run;
  Engine& e = run.engine();
  void SetUp() override {
    log::setPrintLevel(log::Level::Error);
    registerScenes(e);
  }
  // A load as the game makes it; the controls and tutorial are up 0.25 s in.
  GameControlBoxing* load() {
    if (!run.load(scene_names::Boxing)) return nullptr;
    run.seconds(0.4f);
    return e.findObjectOfType<GameControlBoxing>();
  }
  static bool shows(const std::vector<Ref<GameObject>>& group) { return group.at(0)->activeInHierarchy(); }
  static BoxingControlLayout shown(const GameControlBoxing& gc) {
    return {shows(gc.ControlUIP1), shows(gc.ControlUIP1vsBot), shows(gc.ControlUIP1Reverse), shows(gc.ControlUIAlt),
            shows(gc.ControlUIAltReverse)};
  }
};

struct ModeCase {
  const char* name;
  std::optional<int> inBot;                   // stored mode
  std::optional<std::string> layout;          // stored "JoystickLeftRightSC"
  bool computer, mirrored;
  BoxingControlLayout controls;
  bool warns;  // a mode the game cannot play is named in the log
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class StartModes : public BoxingStart, public ::testing::WithParamInterface<ModeCase> {};

}  // namespace

TEST(BoxingControlLayout, EachModeAndLayoutShowsItsGroups) {
  using L = BoxingControlLayout;
  EXPECT_EQ(boxingControlLayout(false, false), (L{true, false, false, true, false}));
  EXPECT_EQ(boxingControlLayout(false, true), (L{false, false, true, false, true}));
  EXPECT_EQ(boxingControlLayout(true, false), (L{false, true, false, false, false}));
  EXPECT_EQ(boxingControlLayout(true, true), (L{false, true, false, false, false})) << "one player is never mirrored";
}

TEST_P(StartModes, TheStoredModeAndLayoutChooseTheBoxersTheirEndsAndTheControls) {
  const ModeCase& c = GetParam();
  if (c.inBot) e.store().setInt(keys::inBot, *c.inBot);
  if (c.layout) e.store().setString(keys::JoystickLeftRightSC, *c.layout);
  log::clearRecorded();
  GameControlBoxing* gc = load();
  ASSERT_NE(gc, nullptr);
  EXPECT_EQ(gc->inBot, c.computer);
  EXPECT_EQ(gc->endRoomControl->inBot, c.computer) << "the end room's loser follows this match's mode";
  EXPECT_EQ(gc->player1->inBot, c.computer);
  EXPECT_EQ(gc->botPlayer2->gameObject().activeSelf(), c.computer);
  EXPECT_EQ(gc->player2->gameObject().activeSelf(), !c.computer);
  EXPECT_EQ(shown(*gc), c.controls);
  EXPECT_EQ(log::countContaining("stored inBot"), c.warns ? 1 : 0);
  // Mirrored, player 1 boxes from the right end facing left, player 2 the
  // other way, each square to the ring; the bars turn round with them.
  const float side = c.mirrored ? -1 : 1;
  playerControllerBoxing& p1 = *gc->player1;
  playerControllerBoxing& p2 = *gc->side2();
  EXPECT_LT(side * p1.mainRigid->position().x, -1) << "player 1's end";
  EXPECT_GT(side * p2.mainRigid->position().x, 1) << "side 2's end";
  EXPECT_NEAR(p1.transform().forward().x, side, 1e-3f) << "facing the other";
  EXPECT_NEAR(p2.transform().forward().x, -side, 1e-3f);
  EXPECT_FLOAT_EQ(gc->ReverseObje.at(0)->transform().localScale().x, side);
  run.seconds(1.5f);
  EXPECT_TRUE(p1.isStarted && p2.isStarted) << "the intro started the fight";
  EXPECT_LT(std::abs(p1.mainRigid->position().z) + std::abs(p2.mainRigid->position().z), 0.05f)
      << "both keep to the ring's line";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, StartModes,
    ::testing::Values(
        ModeCase{"TwoPlayers", 0, "False", false, false, {true, false, false, true, false}, false},
        ModeCase{"TwoPlayersMirroredWhenNeverSet", 0, std::nullopt, false, true, {false, false, true, false, true},
                 false},
        ModeCase{"TwoPlayersMirrored", 0, "True", false, true, {false, false, true, false, true}, false},
        ModeCase{"ModeNeverStoredIsTwoPlayers", std::nullopt, "False", false, false,
                 {true, false, false, true, false}, false},
        ModeCase{"AgainstTheComputer", 1, std::nullopt, true, false, {false, true, false, false, false}, false},
        // The scene's own two-player set-up stays, controls included.
        ModeCase{"AModeTheGameCannotPlay", 5, std::nullopt, false, false, {true, false, false, true, false}, true}),
    [](const ::testing::TestParamInfo<ModeCase>& i) { return i.param.name; });

// Every round is a load: the tutorial shows in the first three loads ever,
// and in two more after any party game (which stores 1).
TEST_F(BoxingStart, TheTutorialShowsInTheFirstThreeLoadsAndTwoMoreAfterAPartyGame) {
  e.store().setInt(keys::inBot, 1);
  const bool expected[] = {true, true, true, false, false};
  for (int l = 0; l < 5; ++l) {
    SCOPED_TRACE("load " + std::to_string(l + 1));
    GameControlBoxing* gc = load();
    ASSERT_NE(gc, nullptr);
    EXPECT_EQ(gc->tutorPanelMain->activeSelf(), expected[l]);
    if (expected[l]) {
      EXPECT_FALSE(gc->tutorPanel2->activeSelf()) << "no player 2 against the computer";
    }
    EXPECT_TRUE(gc->ControlUI->activeSelf());
  }
  EXPECT_EQ(e.store().getInt(keys::startCount), 3);
  e.store().setInt(keys::startCount, 1);
  EXPECT_TRUE(load()->tutorPanelMain->activeSelf());
  EXPECT_TRUE(load()->tutorPanelMain->activeSelf());
  EXPECT_FALSE(load()->tutorPanelMain->activeSelf());
}

TEST_F(BoxingStart, EscapeTogglesThePauseAndAResumePlaysAtNormalSpeed) {
  GameControlBoxing* gc = load();
  ASSERT_NE(gc, nullptr);
  run.seconds(1.5f);
  ASSERT_TRUE(gc->gamePanel->activeSelf());
  // A story round may run faster; a resume does not keep that.
  Time::setTimeScale(1.5f);
  auto escape = [&] {
    input::press(KeyCode::Escape);
    run.frames(1);
    input::release(KeyCode::Escape);
    run.frames(1);
  };
  escape();
  EXPECT_TRUE(gc->pausePanel->activeSelf());
  EXPECT_FALSE(gc->gamePanel->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(gc->music->mute);
  const Vec3 p1 = gc->player1->mainRigid->position();
  run.seconds(1);
  EXPECT_EQ(gc->player1->mainRigid->position(), p1) << "nothing moves while paused";
  escape();
  EXPECT_FALSE(gc->pausePanel->activeSelf());
  EXPECT_TRUE(gc->gamePanel->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(gc->music->mute) << "music on, as stored";
}

// Every panel, sound, fighter and companion missing: the match starts,
// counts a knock-out and ends, naming what it skipped.
TEST_F(BoxingStart, AControllerWithNothingWiredPlaysOnAndNamesWhatItSkips) {
  auto* gc = e.createObject("GameControlBoxing")->addComponent<GameControlBoxing>();
  gc->overSounds = {e.createObject("over")->addComponent<AudioSource>()};  // fewer than the three picked from
  e.store().setInt(keys::p1Rounds, 1);
  run.seconds(0.5f);
  gc->startFight();
  gc->player2RagdollCheck();
  run.seconds(6);
  EXPECT_EQ(e.store().getInt(keys::p1Rounds), 2) << "the round still counts";
  for (const char* name : {"player1", "camControl", "EndRoom", "endRoomControl", "winPartGame", "introPanel"})
    EXPECT_TRUE(gc->missing().wasMissing(name)) << name;
}
