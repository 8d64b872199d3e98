// The select room's looks and roulette on the real boxing menu: stepping
// through the looks with the arrows and keys, the stored picks read back,
// and the computer's draw with its slowing rhythm.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "boxing/menu_control.h"
#include "boxing/player_select_control.h"
#include "core/keys/store_keys.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/input/input_system.h"
#include "platform/render/renderer.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

namespace pd {
namespace {

struct SelectRoom {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  playerSelectControlBoxing* select = nullptr;

  explicit SelectRoom(float frameSeconds = 1.0f / 60, uint64_t seed = 1) : runner(frameSeconds) {
    registerScenes(e);
    log::setPrintLevel(log::Level::Error);
    log::clearRecorded();
    e.random().seed(seed);
  }
  void open(bool onePlayer) {
    ASSERT_TRUE(runner.load(scene_names::BoxingMenu));
    runner.frames(2);
    MenuControlBoxing* menu = e.findObjectOfType<MenuControlBoxing>();
    onePlayer ? menu->singlePlayer() : menu->twoPlayer();
    runner.seconds(0.5f);
    select = e.findObjectOfType<playerSelectControlBoxing>();
  }
  void tapKey(KeyCode k) {
    e.module<InputSystem>().press(k);
    runner.frames(1);
    e.module<InputSystem>().release(k);
    runner.frames(1);
  }
  // The hats showing on a boxer.
  static std::vector<int> hatsOn(const std::vector<Ref<GameObject>>& hats) {
    std::vector<int> on;
    for (size_t i = 0; i < hats.size(); ++i)
      if (hats[i] && hats[i]->activeSelf()) on.push_back(static_cast<int>(i));
    return on;
  }
};

struct Step {
  int player;
  int from;
  bool right;
  int to;  // -1: the last look
};

TEST(BoxingSelectLooks, EachPlayersLookWrapsAtBothEndsAndTheBoxerWearsIt) {
  SelectRoom r;
  r.open(false);
  playerSelectControlBoxing& s = *r.select;
  const int last = s.totalPlayer - 1;
  ASSERT_GT(last, 1);
  for (const Step& c : {Step{1, 0, false, -1}, Step{1, last, true, 0}, Step{1, 4, true, 5}, Step{2, 0, false, -1},
                        Step{2, last, true, 0}, Step{2, 4, false, 3}}) {
    SCOPED_TRACE("player " + std::to_string(c.player) + " from " + std::to_string(c.from) +
                 (c.right ? " right" : " left"));
    const bool one = c.player == 1;
    (one ? s.whatPlayerSelected1 : s.whatPlayerSelected2) = c.from;
    if (one) c.right ? s.right1P() : s.left1P();
    else c.right ? s.right2P() : s.left2P();
    const int want = c.to < 0 ? last : c.to;
    EXPECT_EQ(one ? s.whatPlayerSelected1 : s.whatPlayerSelected2, want);
    EXPECT_EQ((one ? s.baseMesh1 : s.baseMesh2)->sharedMaterial(), s.skinMaterials[static_cast<size_t>(want)]);
    const auto& hats = one ? s.hats1 : s.hats2;
    const std::vector<int> on = SelectRoom::hatsOn(hats);
    if (hats[static_cast<size_t>(want)])
      EXPECT_EQ(on, std::vector<int>{want});
    else
      EXPECT_TRUE(on.empty());
  }
}

TEST(BoxingSelectLooks, TheLookKeysActOnlyWhileSelecting) {
  SelectRoom r;
  ASSERT_TRUE(r.runner.load(scene_names::BoxingMenu));
  r.runner.frames(2);
  playerSelectControlBoxing& s = *r.e.findObjectOfType<playerSelectControlBoxing>();
  r.tapKey(KeyCode::D);
  EXPECT_EQ(s.whatPlayerSelected1, 0) << "the menu room ignores them";
  r.e.findObjectOfType<MenuControlBoxing>()->twoPlayer();
  r.runner.seconds(0.5f);
  r.tapKey(KeyCode::D);
  r.tapKey(KeyCode::D);
  r.tapKey(KeyCode::A);
  r.tapKey(KeyCode::LeftArrow);
  EXPECT_EQ(s.whatPlayerSelected1, 1);
  EXPECT_EQ(s.whatPlayerSelected2, s.totalPlayer - 1);
  s.menuSet();
  r.tapKey(KeyCode::D);
  r.tapKey(KeyCode::RightArrow);
  EXPECT_EQ(s.whatPlayerSelected1, 1);
  EXPECT_EQ(s.whatPlayerSelected2, s.totalPlayer - 1);
}

// Picks outside the looks, as a damaged store may hold them, show look 0,
// say so once each, and stay stored until a start writes new ones.
TEST(BoxingSelectLooks, StoredPicksOutsideTheLooksShowLookZeroWithOneLogLineEach) {
  SelectRoom r;
  r.e.store().setInt(keys::whatSelected1, 99);
  r.e.store().setInt(keys::whatSelected2, -3);
  r.open(false);
  EXPECT_EQ(r.select->whatPlayerSelected1, 0);
  EXPECT_EQ(r.select->whatPlayerSelected2, 0);
  EXPECT_EQ(log::countContaining("\"whatSelected1\" 99"), 1);
  EXPECT_EQ(log::countContaining("\"whatSelected2\" -3"), 1);
  EXPECT_EQ(r.e.store().getInt(keys::whatSelected1, 0), 99);
}

// Hat and material lists shorter than the looks: the steps past their end
// show what they can and nothing breaks.
TEST(BoxingSelectLooks, LookListsShorterThanTheLooksAreBounded) {
  SelectRoom r;
  r.open(true);
  playerSelectControlBoxing& s = *r.select;
  s.hats1.resize(2);
  const MaterialPtr shown = s.skinMaterials[1];
  s.skinMaterials.resize(2);
  s.whatPlayerSelected1 = 1;
  s.right1P();
  s.right1P();
  EXPECT_EQ(s.whatPlayerSelected1, 3);
  EXPECT_TRUE(SelectRoom::hatsOn(s.hats1).empty());
  s.whatPlayerSelected1 = 0;
  s.searchNewBot();
  EXPECT_NE(s.whatBotSelected2, 0);
}

// With two looks and player 1 on the last, every draw of the computer that
// hits it wraps to look 0; with player 1 on look 0 every draw is look 1.
TEST(BoxingRoulette, TheComputerNeverDrawsPlayerOnesLook) {
  SelectRoom r;
  r.open(true);
  playerSelectControlBoxing& s = *r.select;
  for (int p1 = 0; p1 < s.totalPlayer; ++p1) {
    s.whatPlayerSelected1 = p1;
    for (int i = 0; i < 40; ++i) {
      s.searchNewBot();
      ASSERT_NE(s.whatBotSelected2, p1);
      ASSERT_GE(s.whatBotSelected2, 0);
      ASSERT_LT(s.whatBotSelected2, s.totalPlayer);
    }
  }
  s.totalPlayer = 2;
  for (int p1 : {0, 1})
    for (int i = 0; i < 10; ++i) {
      s.whatPlayerSelected1 = p1;
      s.searchNewBot();
      ASSERT_EQ(s.whatBotSelected2, 1 - p1);
    }
}

// Ten draws one second apart, then the last six each a factor 0.5 shorter:
// the found panel shows on the tenth draw, after 0.5 + 4 + (0.5 + 0.25 +
// 0.125 + 0.0625 + 0.03125) s.
TEST(BoxingRoulette, TheWaitShrinksFromTheFifthOfTenDrawsAndTheLastShowsTheFoundPanel) {
  SelectRoom r(1.0f / 200);
  r.open(true);
  playerSelectControlBoxing& s = *r.select;
  s.searchCountMin = 10;
  s.searchCountMax = 11;
  s.botSearchTime = 0.5f;
  s.searchTime = 1;
  s.timeReducer = 0.5f;
  s.startFightButton1p();
  float at = 0;
  while (!s.foundBotPanel->activeSelf() && at < 10) {
    r.runner.frames(1);
    at += r.runner.frameSeconds();
  }
  EXPECT_EQ(s.searchCount, 10);
  // Each of the ten waits may end on the frame after it is due.
  EXPECT_NEAR(at, 0.5f + 4 + 0.96875f, 11 * r.runner.frameSeconds());
  EXPECT_FALSE(s.searchBotPanel->activeSelf());
  EXPECT_NEAR(s.searchTime, 1.0f / 64, 1e-5f) << "six reductions";
}

TEST(BoxingRoulette, TheSameSeedDrawsTheSameOpponent) {
  auto drawn = [](uint64_t seed) {
    SelectRoom r(1.0f / 60, seed);
    r.open(true);
    r.select->startFightButton1p();
    r.runner.until([&] { return r.e.store().hasKey(keys::whatSelected2); }, 30);
    return std::pair{r.select->searchCount, r.e.store().getInt(keys::whatSelected2, -1)};
  };
  EXPECT_EQ(drawn(11), drawn(11));
}

}  // namespace
}  // namespace pd
