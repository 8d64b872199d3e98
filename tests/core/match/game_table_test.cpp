// The game table against the Parts' own tables: the scene the menu loads for
// each game number, rounds to win, the on-screen controls per mode, the
// camera rig and the end room's object; and each party game as a real scene
// sets it up.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/controls/control_layout.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "core/match/game_table.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"

namespace pd {
namespace {

using C = GameControlItem;

enum class Rig { Main, Roof, Sniper, Own };

struct Expected {
  int number;
  const char* scene;
  int rounds;
  std::set<C> onePlayer, twoPlayers;  // the controls shown
  Rig rig;
  bool rigFollows;
  int endRoomObject;
};

// The games built so far; each game adds its number when it lands.
const std::set<int> kBuilt = {
    1,   // hammer
    2,   // slicer
    3,   // hunter
    4,   // car soccer
    5,   // catcher
    6,   // bomber
    7,   // shooter
    8,   // finder
    9,   // boxing
    10,  // car drop
    12,  // restaurant
    13,  // runner
    14,  // fighter
    15,  // sniper
};

const std::set<C> kJoystick1 = {C::JoystickPlayer1};
const std::set<C> kJoysticks = {C::JoystickPlayer1, C::JoystickPlayer2};

// Scenes as the menu loads them (9 the boxing scene, 12 to 15 the second
// party scene), first to 3 (boxing 2), the button sets of the runner,
// fighter, sniper, bomber and shooter, the shooter's and fighter's roof rig
// and the sniper's rig, and the end room's object at number - 1 below 12
// and at the number from 12.
const Expected kParts[] = {
    {1, "2_GameScene", 3, kJoystick1, kJoysticks, Rig::Main, true, 0},
    {2, "2_GameScene", 3, kJoystick1, kJoysticks, Rig::Main, true, 1},
    {3, "2_GameScene", 3, kJoystick1, kJoysticks, Rig::Main, true, 2},
    {4, "2_GameScene", 3, kJoystick1, kJoysticks, Rig::Main, true, 3},
    {5, "2_GameScene", 3, kJoystick1, kJoysticks, Rig::Main, true, 4},
    {6, "2_GameScene", 3, {C::BomberP1}, {C::BomberP1, C::BomberP2}, Rig::Main, true, 5},
    {7, "2_GameScene", 3, {C::ShooterP1}, {C::ShooterP1, C::ShooterP2}, Rig::Roof, true, 6},
    {8, "2_GameScene", 3, kJoystick1, kJoysticks, Rig::Main, true, 7},
    {9, "2_GameSceneBoxing", 2, kJoystick1, kJoysticks, Rig::Own, true, 8},
    {10, "2_GameScene", 3, kJoystick1, kJoysticks, Rig::Main, true, 9},
    {12, "2_GameScene-2", 3, kJoystick1, kJoysticks, Rig::Main, true, 12},
    {13, "2_GameScene-2", 3, {C::RunnerP1}, {C::RunnerP1, C::RunnerP2}, Rig::Main, true, 13},
    {14, "2_GameScene-2", 3, {C::FighterP1}, {C::FighterP1, C::FighterP2}, Rig::Roof, false, 14},
    {15, "2_GameScene-2", 3, {C::SniperP1}, {C::SniperP1, C::SniperP2}, Rig::Sniper, false, 15},
};

std::set<C> shownControls(GameId id, bool onePlayer) {
  std::set<C> shown;
  for (auto [item, on] : controlLayout(controlsOf(id), onePlayer))
    if (on) shown.insert(item);
  return shown;
}

Rig rigOf(CameraFollow c) {
  switch (c) {
    case CameraFollow::Players: return Rig::Main;
    case CameraFollow::RoofPlayers:
    case CameraFollow::RoofFixed: return Rig::Roof;
    case CameraFollow::SniperFixed: return Rig::Sniper;
    case CameraFollow::OwnScene: break;
  }
  return Rig::Own;
}

TEST(GameTable, EveryGameHasTheRowThePartsGiveIt) {
  ASSERT_EQ(gameTable().size(), std::size(kParts));
  HeadlessRunner runner;
  registerScenes(runner.engine());
  for (const Expected& e : kParts) {
    SCOPED_TRACE("game " + std::to_string(e.number));
    const GameRow* row = findGame(e.number);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(number(row->id), e.number);
    EXPECT_STREQ(row->scene, e.scene);
    // The build index is the one the scene is registered under.
    ASSERT_TRUE(runner.load(row->scene));
    EXPECT_EQ(runner.engine().scenes().activeScene().buildIndex, row->buildIndex);
    EXPECT_EQ(row->roundsToWin, e.rounds);
    EXPECT_EQ(shownControls(row->id, true), e.onePlayer);
    EXPECT_EQ(shownControls(row->id, false), e.twoPlayers);
    EXPECT_EQ(rigOf(row->camera), e.rig);
    EXPECT_EQ(!rigStaysPut(row->camera), e.rigFollows);
    EXPECT_EQ(row->endRoomEntry, e.endRoomObject);
    // A party scene sets up 9 as the car drop, every other game as itself.
    EXPECT_EQ(row->setUpAs, e.number == 9 ? GameId::Drop : row->id);
    EXPECT_EQ(row->exists, kBuilt.count(e.number) == 1);
  }
}

TEST(GameTable, NumbersWithoutAGameHaveNoRowAndSafeAnswers) {
  for (int n : {0, 11, 16, -1}) {
    SCOPED_TRACE(n);
    const GameId id = static_cast<GameId>(n);
    EXPECT_EQ(findGame(n), nullptr);
    EXPECT_EQ(controlsOf(id), ControlSet::Joysticks);
    EXPECT_EQ(cameraOf(id), CameraFollow::Players);
    EXPECT_EQ(roundsToWin(id), 3);
    EXPECT_FALSE(endRoomEntryOf(id).has_value());
    EXPECT_FALSE(playsInSecondPartyScene(id));
    EXPECT_EQ(describe(id), "game " + std::to_string(n));
  }
  HeadlessRunner runner;
  EXPECT_EQ(storedGame(runner.engine().store()), GameId::Hammer) << "a first run plays the hammer";
  runner.engine().store().setInt(keys::whatGame, 11);
  EXPECT_EQ(number(storedGame(runner.engine().store())), 11) << "passed on for the party scene to refuse";
}

// Each party game, loaded as the menu would, switches on the game, the rig
// and the follow its row names, in both modes.
TEST(GameTable, EachPartySceneSetsUpTheGameItsRowDescribes) {
  for (const Expected& e : kParts) {
    if (e.rig == Rig::Own) continue;
    for (int inBot : {0, 1}) {
      SCOPED_TRACE("game " + std::to_string(e.number) + " inBot " + std::to_string(inBot));
      HeadlessRunner runner;
      registerScenes(runner.engine());
      runner.engine().store().setInt(keys::whatGame, e.number);
      runner.engine().store().setInt(keys::inBot, inBot);
      runner.load(e.scene);
      runner.frames(1);
      GameControl* gc = runner.engine().findObjectOfType<GameControl>();
      ASSERT_NE(gc, nullptr);
      EXPECT_EQ(gc->whatGame, e.number);
      const cameraFollow* active = gc->camControl.get();
      const Rig rig = active == gc->camControlRoof.get()     ? Rig::Roof
                      : active == gc->camControlSniper.get() ? Rig::Sniper
                                                             : Rig::Main;
      EXPECT_EQ(rig, e.rig);
      EXPECT_EQ(gc->camControl->enabled(), e.rigFollows);
      EXPECT_NE(gc->playerSettings1.get(), nullptr) << "the game's triplet is the active one";
      EXPECT_FALSE(gc->missing().wasMissing("camControl"));
    }
  }
}

}  // namespace
}  // namespace pd
