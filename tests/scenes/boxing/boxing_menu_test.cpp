// The boxing menu as a person uses it: reached from the party menu, the
// demo fight behind the panels, the select room for one or two players,
// the start that stores the picks and loads the match (which the scripted
// boxer then plays to its end), the way back, and an advert's close.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "boxing/bot_controller.h"
#include "boxing/game_control.h"
#include "boxing/menu_control.h"
#include "boxing/player_controller.h"
#include "boxing/player_select_control.h"
#include "core/keys/store_keys.h"
#include "core/match/match_events.h"
#include "frontend/ads/ads_manager_boxing.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/time/time.h"
#include "platform/ui/events.h"
#include "scenes/boxing/boxing_ring.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
#include "tests/support/store_writes.h"
#include "tools/autoplay/autoplay_driver.h"
#include "tools/autoplay/ui_path.h"

namespace pd {
namespace {

namespace sn = scene_names;

struct BoxingMenuRun {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  testing::StoreWrites writes{e.store()};

  BoxingMenuRun() {
    registerScenes(e);
    log::setPrintLevel(log::Level::Error);
    log::clearRecorded();
  }
  void open() {
    ASSERT_TRUE(runner.load(sn::BoxingMenu));
    runner.seconds(1);
  }
  bool press(const std::string& path) {
    GameObject* g = findOnScreen(e, path);
    return g && ui::click(*g);
  }
  MenuControlBoxing& menu() { return *e.findObjectOfType<MenuControlBoxing>(); }
  playerSelectControlBoxing& select() { return *e.findObjectOfType<playerSelectControlBoxing>(); }
  std::string scene() { return e.scenes().activeScene().name; }
  int stored(const char* key) { return e.store().getInt(key, -1); }
  // The whole-number writes of `key`, in order.
  std::vector<int> writesOf(const char* key) {
    std::vector<int> out;
    for (const auto& [k, v] : writes.ints())
      if (k == key) out.push_back(v);
    return out;
  }
};

TEST(BoxingMenu, ThePartyMenusBoxingButtonOpensTheBoxingMenu) {
  BoxingMenuRun r;
  ASSERT_TRUE(r.runner.load(sn::Menu));
  r.runner.frames(2);
  ASSERT_TRUE(r.press("BoxingMenuButton"));
  ASSERT_TRUE(r.runner.until([&] { return r.scene() == sn::BoxingMenu; }, 2));
  r.runner.seconds(1);
  EXPECT_TRUE(findOnScreen(r.e, "MenuPanel/OnePlayerButton"));
  ASSERT_TRUE(r.press("MenuPanel/BackButton"));
  EXPECT_TRUE(r.runner.until([&] { return r.scene() == sn::Menu; }, 2)) << "and its back button returns";
}

struct StartCase {
  const char* name;
  bool onePlayer;
  bool story;
};

class BoxingMenuStart : public ::testing::TestWithParam<StartCase> {};

// The picks, the mode and the story switch are stored before the match
// loads; against the computer the opponent's look is never player 1's.
TEST_P(BoxingMenuStart, StoresTheModeTheStorySwitchAndThePicksThenLoadsTheMatch) {
  const StartCase c = GetParam();
  BoxingMenuRun r;
  r.e.store().setInt(keys::p1Rounds, 1);
  r.open();
  r.writes.clear();
  ASSERT_TRUE(r.press(c.onePlayer ? "OnePlayerButton" : "TwoPlayerButton"));
  r.runner.seconds(0.5f);
  const std::string panel = c.onePlayer ? "SelectPanel1P/" : "SelectPanel2P/";
  ASSERT_TRUE(r.press(panel + "Right1Button"));
  if (!c.onePlayer) {
    ASSERT_TRUE(r.press(panel + "Left2Button"));
  }
  if (c.story) {
    ASSERT_TRUE(r.press(panel + (c.onePlayer ? "StoryToggle1P" : "StoryToggle2P")));
  }
  const int total = r.select().totalPlayer;
  ASSERT_TRUE(r.press(panel + "StartButton"));
  ASSERT_TRUE(r.runner.until([&] { return r.scene() == sn::Boxing; }, 30));
  EXPECT_EQ(r.writesOf(keys::inBot), std::vector<int>{c.onePlayer ? 1 : 0});
  EXPECT_EQ(r.writesOf(keys::storyType), std::vector<int>{c.story ? 1 : 0});
  EXPECT_EQ(r.writesOf(keys::p1Rounds).front(), 0);
  EXPECT_EQ(r.writesOf(keys::p2Rounds).front(), 0);
  EXPECT_EQ(r.writesOf(keys::whatSelected1), std::vector<int>{1});
  const std::vector<int> second = r.writesOf(keys::whatSelected2);
  ASSERT_EQ(second.size(), 1u);
  if (c.onePlayer)
    EXPECT_NE(second[0], 1) << "the computer never wears player 1's look";
  else
    EXPECT_EQ(second[0], total - 1) << "left from look 0 wraps to the last";
}

INSTANTIATE_TEST_SUITE_P(ModesAndStory, BoxingMenuStart,
                         ::testing::Values(StartCase{"OnePlayerStoryOn", true, true},
                                           StartCase{"OnePlayerStoryOff", true, false},
                                           StartCase{"TwoPlayersStoryOn", false, true},
                                           StartCase{"TwoPlayersStoryOff", false, false}),
                         [](const ::testing::TestParamInfo<StartCase>& i) { return std::string(i.param.name); });

// From the menu's start to the end of the match it loads: the scripted
// boxer attaches to whatever match the scenes reach.
TEST(BoxingMenu, AOnePlayerStartLeadsToAMatchThatEndsAtTwoWonRounds) {
  BoxingMenuRun r;
  r.e.random().seed(3);
  r.open();
  AutoplayOptions options;
  options.game = 9;
  options.seed = 3;
  AutoplayDriver driver(r.e, options);
  int ended = 0;
  MatchEnded last{};
  auto sub = r.e.module<MatchEvents>().subscribe({nullptr, [&](const MatchEnded& m) {
                                                    ++ended;
                                                    last = m;
                                                  }});
  ASSERT_TRUE(r.press("OnePlayerButton"));
  r.runner.seconds(0.5f);
  ASSERT_TRUE(r.press("SelectPanel1P/StartButton"));
  const bool done = r.runner.until(
      [&] {
        driver.afterFrame(ended);
        return ended > 0;
      },
      400);
  ASSERT_TRUE(done);
  EXPECT_EQ(std::max(last.p1Rounds, last.p2Rounds), 2);
  EXPECT_EQ(r.e.store().getInt(keys::inBot, -1), 1);
}

bool bodiesFrozen(MenuControlBoxing& m) {
  for (const Ref<Rigidbody>* b : {&m.botRigid1, &m.botRigid2, &m.botCapsuleRigid1, &m.botCapsuleRigid2})
    if (!*b || !(*b)->isKinematic()) return false;
  return true;
}

bool bodiesFree(MenuControlBoxing& m) {
  for (const Ref<Rigidbody>* b : {&m.botRigid1, &m.botRigid2, &m.botCapsuleRigid1, &m.botCapsuleRigid2})
    if (!*b || (*b)->isKinematic()) return false;
  return true;
}

// Opening the select room holds the demo still and its brains idle (a
// super charge dropped, a pending side reset called off); back frees and restarts them, and the select
// room shows the looks stored at the last start.
TEST(BoxingMenu, TheSelectRoomFreezesTheDemoAndBackResumesItWithTheStoredLooksPreselected) {
  BoxingMenuRun r;
  r.e.store().setInt(keys::whatSelected1, 3);
  r.e.store().setInt(keys::whatSelected2, 5);
  r.open();
  MenuControlBoxing& m = r.menu();
  ASSERT_TRUE(m.isStarted && m.menuBot1->isStarted && m.menuBot2->isStarted);
  ASSERT_TRUE(bodiesFree(m));
  m.botPlayer1->timerindicator = 0.5f;
  m.botPlayer1->superpunchKeycodeButton = true;

  m.invoke("waitSetSide", 0.3f);  // a side reset falls due after the room opens
  ASSERT_TRUE(r.press("TwoPlayerButton"));
  r.runner.seconds(0.5f);
  EXPECT_TRUE(bodiesFrozen(m));
  EXPECT_FALSE(m.menuBot1->isStarted || m.menuBot2->isStarted);
  EXPECT_EQ(m.botPlayer1->timerindicator, 0) << "the charge is dropped";
  EXPECT_FALSE(m.menuRoom->activeSelf());
  EXPECT_TRUE(m.selectRoom->activeSelf());
  playerSelectControlBoxing& s = r.select();
  EXPECT_EQ(s.whatPlayerSelected1, 3);
  EXPECT_EQ(s.whatPlayerSelected2, 5);
  EXPECT_EQ(s.baseMesh1->sharedMaterial(), s.skinMaterials[3]);
  EXPECT_EQ(s.baseMesh2->sharedMaterial(), s.skinMaterials[5]);

  ASSERT_TRUE(r.press("SelectPanel2P/BackButton"));
  r.runner.seconds(0.5f);
  EXPECT_TRUE(bodiesFree(m));
  EXPECT_TRUE(m.menuBot1->isStarted && m.menuBot2->isStarted);
  EXPECT_TRUE(m.menuRoom->activeSelf() && m.menuPanel->activeSelf());
  EXPECT_FALSE(m.selectRoom->activeSelf());
  EXPECT_FALSE(s.player1->activeSelf() || s.player2->activeSelf());
  EXPECT_TRUE(m.nameGroup->activeSelf());
}

// A minute of sparring: the boxers meet and trade blows, stay in the menu
// room, and a swap of sides is put right.
TEST(BoxingMenu, TheDemoFightRunsAMinuteInsideTheRingAndASideSwapIsPutBack) {
  BoxingMenuRun r;
  r.e.random().seed(7);
  r.open();
  MenuControlBoxing& m = r.menu();
  const BoxingRingLayout ring;
  float closest = 1e9f;
  int punches = 0;
  bool wasPunching = false;
  for (int i = 0; i < 60 * 60; ++i) {
    r.runner.frames(1);
    const float x1 = m.botBody1->position().x, x2 = m.botBody2->position().x;
    ASSERT_LT(std::fabs(x1), ring.halfWidth + 1) << "boxer 1 left the ring at frame " << i;
    ASSERT_LT(std::fabs(x2), ring.halfWidth + 1) << "boxer 2 left the ring at frame " << i;
    closest = std::min(closest, std::fabs(x1 - x2));
    const bool punching = m.botPlayer1->inPunch || m.botPlayer2->inPunch;
    punches += punching && !wasPunching;
    wasPunching = punching;
  }
  EXPECT_LT(closest, 1.6f) << "they close in";
  EXPECT_GT(punches, 5) << "and punch";

  // Swap them by hand: the check after the next landings puts them back.
  const Vec3 a = m.body1SourcePos->position(), b = m.body2SourcePos->position();
  std::swap(m.body1SourcePos, m.body2SourcePos);
  m.waitSetSide();
  r.runner.frames(5);
  std::swap(m.body1SourcePos, m.body2SourcePos);
  ASSERT_EQ(m.wherePl1(), -1);
  m.checkSide1(m.botBody1->position());
  ASSERT_TRUE(r.runner.until([&] { return m.inReverse; }, 10));
  ASSERT_TRUE(r.runner.until([&] { return !m.inReverse; }, 5));
  EXPECT_EQ(m.wherePl1(), 1);
  EXPECT_NEAR(m.botBody1->position().x, a.x, 0.3f);
  EXPECT_NEAR(m.botBody2->position().x, b.x, 0.3f);
  EXPECT_EQ(log::count(log::Level::Error), 0);
}

// The advertising layer's close reaches this menu through the broker that
// survives scene loads: the go panel shows and its button starts time.
TEST(BoxingMenu, AnAdvertClosingInTheMenuResumesThroughTheGoPanel) {
  BoxingMenuRun r;
  ASSERT_TRUE(r.runner.load(sn::Boxing));
  r.runner.seconds(1);
  AdsManagerBoxing* survivor = r.e.findObjectOfType<AdsManagerBoxing>();
  r.open();
  ASSERT_EQ(r.e.findObjectsOfType<AdsManagerBoxing>().size(), 1u);
  ASSERT_EQ(r.e.findObjectOfType<AdsManagerBoxing>(), survivor);
  MenuControlBoxing& m = r.menu();
  EXPECT_EQ(survivor->menucontrol.get(), &m);
  EXPECT_FALSE(survivor->gamecontrol) << "the match that registered is gone";
  survivor->OnPauseGame();
  r.runner.frames(2);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  survivor->OnResumeGame();
  r.runner.frames(1);
  ASSERT_TRUE(m.goPanel->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "play waits for the go button";
  ASSERT_TRUE(r.press("goPanel/GoButton"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(m.goPanel->activeSelf());
}

}  // namespace
}  // namespace pd
