// Every way the menus start a game: which scene loads, how long after the
// press, and what the launch writes, for each controller, stored game and
// object name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/keys/store_keys.h"
#include "frontend/menu/menu_control.h"
#include "frontend/menu/pause_menu_game_select.h"
#include "frontend/menu/player_dress_script.h"
#include "platform/time/time.h"
#include "tests/frontend/menu/launch_bench.h"

namespace pd {
namespace {

namespace sn = scene_names;
using testing::LaunchBench;
using Writes = std::vector<std::pair<std::string, int>>;

// The loading panel's wait, and the loading routine's 0.1 s + 0.35 s after it.
constexpr float kPanel = 3, kThroughLoading = 3.45f;

struct LaunchRow {
  const char* name;
  const char* from;    // the active scene
  const char* object;  // the controller's object name
  int stored;          // "whatGame" before the press; 0: none
  bool twoPlayers;     // the menu's switch
  // Adds the controller to `obj` and, after its start, presses.
  std::function<std::function<void()>(GameObject& obj)> controller;
  const char* loads;
  float after;
  Writes writes;  // whole-number writes from the press on, in order
  bool frozen = false;  // pressed with the match paused at time scale 0
};

template <class C>
std::function<std::function<void()>(GameObject&)> menuPress(int button) {
  return [button](GameObject& o) -> std::function<void()> {
    auto* c = o.addComponent<C>();
    return [c, button] {
      if (button >= 0) c->gameButton(button);
      c->oneOrtwoPlayer();
    };
  };
}

template <class F>
std::function<std::function<void()>(GameObject&)> with(F press) {
  return [press](GameObject& o) -> std::function<void()> { return press(o); };
}

auto boxing2P = with([](GameObject& o) -> std::function<void()> {
  auto* c = o.addComponent<MenuControl>();
  return [c] { c->GameButtonBoxing2P(); };
});
auto dress = with([](GameObject& o) -> std::function<void()> {
  auto* c = o.addComponent<PlayerDressScript>();
  return [c] { c->oneOrtwoPlayer(); };
});
auto endRoomPlay(int index, bool onePlayer) {
  return with([index, onePlayer](GameObject& o) -> std::function<void()> {
    auto* c = o.addComponent<PlayerDressScript>();
    c->GameValueLevel = index;
    return [c, onePlayer] { onePlayer ? c->PlayButtonEndRoomP1() : c->PlayButtonEndRoomP2(); };
  });
}
auto pauseSelect(int index) {
  return with([index](GameObject& o) -> std::function<void()> {
    auto* c = o.addComponent<PauseMenuGameSelect>();
    return [c, index] { c->oneOrtwoPlayer(index); };
  });
}

const LaunchRow kRows[] = {
    {"menu game button 3 for two players", sn::Menu, "MenuControl", 0, true, menuPress<MenuControl>(3), sn::Game,
     kThroughLoading, {{"whatGame", 4}, {"inBot", 0}}},
    {"menu game button 8 is boxing", sn::Menu, "MenuControl", 0, false, menuPress<MenuControl>(8), sn::Boxing, kPanel,
     {{"whatGame", 9}, {"inBot", 1}}},
    {"menu with a stored second-scene game", sn::Menu, "MenuControl", 13, false, menuPress<MenuControl>(-1), sn::Game2,
     kPanel, {{"inBot", 1}}},
    {"twin sends a second-scene game through its loading routine", sn::Menu, "MenuControl", 13, false,
     menuPress<MenuControl1>(-1), sn::Game, kThroughLoading, {{"inBot", 1}}},
    {"twin game button", sn::Menu, "MenuControl", 0, false, menuPress<MenuControl1>(2), sn::Game, kThroughLoading,
     {{"whatGame", 3}, {"inBot", 1}}},
    {"end controller loads the first scene from the second", sn::Game2, MenuControl::kEndName, 4, false,
     menuPress<MenuControl>(-1), sn::Game, kThroughLoading, {{"inBot", 1}}},
    {"controller in the second scene reloads it", sn::Game2, "MenuControl", 4, false, menuPress<MenuControl>(-1),
     sn::Game2, kThroughLoading, {{"inBot", 1}}},
    // Outside the menu the choice is stored before the wait, so the branch
    // reads it: boxing, not the stored hammer in the first scene.
    {"choice outside the menu is stored before the wait", sn::Game, "MenuControl", 1, false,
     menuPress<MenuControl>(8), sn::Boxing, kPanel, {{"whatGame", 9}, {"inBot", 1}}},
    // No button was pressed: the stored game stands, no 0 is written.
    {"no choice outside the menu keeps the stored game", sn::Game, "MenuControl", 12, false,
     menuPress<MenuControl>(-1), sn::Game2, kPanel, {{"inBot", 1}}},
    {"boxing 2P writes the mode only", sn::Menu, "MenuControl", 4, false, boxing2P, sn::Boxing, 0.1f, {{"inBot", 0}}},
    {"main menu keeps the stored mode: second scene", sn::Menu, "CanvasMainMenu", 13, true, dress, sn::Game2, kPanel,
     {}},
    {"main menu keeps the stored mode: first scene", sn::Menu, "CanvasMainMenu", 4, true, dress, sn::Game,
     kThroughLoading, {}},
    {"main menu keeps the stored mode: boxing", sn::Menu, "CanvasMainMenu", 9, false, dress, sn::Boxing, kPanel, {}},
    {"end room 1P starts the shown game against the computer", sn::Game, PlayerDressScript::kEndRoomCanvas, 1, false,
     endRoomPlay(11, true), sn::Game2, kPanel, {{"inbotMainMenu", 0}, {"inBot", 1}, {"whatGame", 13}}},
    {"end room 2P", sn::Game2, PlayerDressScript::kEndRoomCanvas, 13, false, endRoomPlay(0, false), sn::Game,
     kThroughLoading, {{"inbotMainMenu", 1}, {"inBot", 0}, {"whatGame", 1}}},
    {"end-room buttons elsewhere leave the game", sn::Menu, "CanvasMainMenu", 4, false, endRoomPlay(11, true),
     sn::Game, kThroughLoading, {{"inbotMainMenu", 0}, {"inBot", 1}}},
    {"pause select 11 from a frozen match", sn::Game, "pausePanel", 1, false, pauseSelect(11), sn::Game2, kPanel,
     {{"whatGame", 13}}, true},
    {"pause select 8 is boxing", sn::Game2, "pausePanel", 12, false, pauseSelect(8), sn::Boxing, kPanel,
     {{"whatGame", 9}}, true},
    {"pause select 0 goes through the loading routine", sn::Game2, "pausePanel", 12, false, pauseSelect(0), sn::Game,
     kThroughLoading, {{"whatGame", 1}}, true},
};

TEST(Launch, EachControllerLoadsItsSceneOnTimeAndWritesOnlyItsKeys) {
  for (const LaunchRow& row : kRows) {
    SCOPED_TRACE(row.name);
    LaunchBench bench;
    if (row.stored) bench.e.store().setInt(keys::whatGame, row.stored);
    bench.enter(row.from);
    PlayerDressScript::Open2Player = row.twoPlayers;
    std::function<void()> press = row.controller(*bench.e.createObject(row.object));
    bench.runner.frames(1);  // the controller starts
    bench.writes.clear();
    if (row.frozen) Time::setTimeScale(0);
    press();
    const float took = bench.secondsToNextLoad();
    EXPECT_EQ(bench.active(), row.loads);
    EXPECT_NEAR(took, row.after, 1.5f * bench.runner.frameSeconds());
    EXPECT_EQ(bench.writes.ints(), row.writes);
    if (row.frozen) {
      EXPECT_EQ(Time::timeScale(), 0) << "the paused match stays frozen";
    }
  }
}

}  // namespace
}  // namespace pd
