/*
 * Checks which on-screen controls are switched on or off for a stored game number and player mode.
 * Each table row is run against a freshly loaded scene twice, with the controls starting active
 * and then inactive, and each control is compared with the row's shown and hidden sets. The store
 * is written before the scene loads, so the values are in place when the button component starts.
 * A separate test covers the component's effect on the time scale.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/controls/game_button_scene.h"
#include "core/keys/store_keys.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/time/time.h"

using namespace pd;

namespace {

using C = GameControlItem;

// A control named in neither set is expected to keep the state it started with. One named in both
// would count as shown, because that set is looked up first.
struct Row {
  int game;
  bool onePlayer;
  std::set<C> shown;
  std::set<C> hidden;
};

const std::set<C> kBomber = {C::BomberP1, C::BomberP2, C::BomberP1Reverse, C::BomberP2Reverse};
const std::set<C> kShooter = {C::ShooterP1, C::ShooterP2, C::ShooterP1Reverse, C::ShooterP2Reverse};

// The first set is taken by value, so joining never alters the shared group constants.
std::set<C> join(std::set<C> a, const std::set<C>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// Every control starts active, then again inactive, so both a write and a
// control left alone are seen.
struct LayoutScene {
  // The runner has to be declared before the engine reference, since members are initialised in
  // declaration order.
  HeadlessRunner runner;
  Engine& e = runner.engine();
  GameButton_Scene* buttons = nullptr;
  std::map<C, GameObject*> objects;

  LayoutScene(int game, bool onePlayer, bool startActive) {
    e.store().setInt(keys::whatGame, game);
    e.store().setInt(keys::inBot, onePlayer ? 1 : 0);
    // The builder captures by reference, including the constructor's own parameters, so the scene
    // must be built before the constructor returns; the load and the frame below see to that.
    e.scenes().add("party", 2, [&](Engine& en) {
      buttons = en.createObject("Buttons")->addComponent<GameButton_Scene>();
      for (int i = 0; i < static_cast<int>(C::Count); ++i) {
        GameObject* o = en.createObject("control" + std::to_string(i));
        o->setActive(startActive);
        objects[static_cast<C>(i)] = o;
        // The slot is assigned through the reference that control() returns, which links the
        // component to the object.
        buttons->control(static_cast<C>(i)) = o;
      }
    });
    runner.load("party");
    // One frame lets the component start and apply its layout before a test reads the result.
    runner.frames(1);
  }
};

}  // namespace

// The rows for games 1, 2 and 12 list just the joystick, bomber and shooter controls, so the
// runner, fighter and sniper ones must be left as they were.
TEST(ControlLayout, GameAndModeDecideWhichControlsShow) {
  const std::vector<Row> rows = {
      {13, true, {C::RunnerP1}, {C::RunnerP2, C::JoystickPlayer2, C::RunnerP1Reverse, C::RunnerP2Reverse}},
      {13, false, {C::RunnerP1, C::RunnerP2}, {C::RunnerP1Reverse, C::RunnerP2Reverse}},
      {14, true, {C::FighterP1},
       {C::FighterP2, C::FighterP1Reverse, C::FighterP2Reverse, C::JoystickPlayer1, C::JoystickPlayer2}},
      {14, false, {C::FighterP1, C::FighterP2},
       {C::FighterP1Reverse, C::FighterP2Reverse, C::JoystickPlayer1, C::JoystickPlayer2}},
      {15, true, {C::SniperP1}, {C::SniperP2, C::JoystickPlayer2, C::SniperP1Reverse, C::SniperP2Reverse}},
      {15, false, {C::SniperP1, C::SniperP2}, {C::SniperP1Reverse, C::SniperP2Reverse}},
      {6, true, {C::BomberP1},
       join({C::BomberP2, C::BomberP1Reverse, C::BomberP2Reverse, C::JoystickPlayer1, C::JoystickPlayer2}, kShooter)},
      {6, false, {C::BomberP1, C::BomberP2},
       join({C::BomberP1Reverse, C::BomberP2Reverse, C::JoystickPlayer1, C::JoystickPlayer2}, kShooter)},
      {7, true, {C::ShooterP1},
       join({C::ShooterP2, C::ShooterP1Reverse, C::ShooterP2Reverse, C::JoystickPlayer1, C::JoystickPlayer2},
            kBomber)},
      {7, false, {C::ShooterP1, C::ShooterP2},
       join({C::ShooterP1Reverse, C::ShooterP2Reverse, C::JoystickPlayer1, C::JoystickPlayer2}, kBomber)},
      {1, true, {C::JoystickPlayer1}, join(join({C::JoystickPlayer2}, kBomber), kShooter)},
      {1, false, {C::JoystickPlayer1, C::JoystickPlayer2}, join(kBomber, kShooter)},
      {2, true, {C::JoystickPlayer1}, join(join({C::JoystickPlayer2}, kBomber), kShooter)},
      {12, false, {C::JoystickPlayer1, C::JoystickPlayer2}, join(kBomber, kShooter)},
  };
  for (const Row& row : rows) {
    for (bool startActive : {true, false}) {
      SCOPED_TRACE("game " + std::to_string(row.game) + (row.onePlayer ? " one player" : " two players") +
                   (startActive ? ", controls active" : ", controls inactive"));
      LayoutScene scene(row.game, row.onePlayer, startActive);
      for (auto [item, obj] : scene.objects) {
        // In the row for game 13 with one player, RunnerP1 is expected on and RunnerP2 off in both
        // runs. JoystickPlayer1 is in neither set, so it is expected on in the first run and off
        // in the second.
        bool expected = row.shown.count(item) ? true : row.hidden.count(item) ? false : startActive;
        EXPECT_EQ(obj->activeSelf(), expected) << "control " << static_cast<int>(item);
      }
    }
  }
}

TEST(ControlLayout, StartingTheLayoutLetsTheSceneTimeRun) {
  HeadlessRunner runner;
  // Time is stopped first, so the final value of 1 can come only from the component's start.
  Time::setTimeScale(0);
  runner.engine().createObject("Buttons")->addComponent<GameButton_Scene>();
  runner.frames(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}
