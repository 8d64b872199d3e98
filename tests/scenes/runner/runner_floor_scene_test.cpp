// The runner field in "2_GameScene-2", headless: a runner left on a tile
// that drops falls in and loses the round once; a finish raises a warned
// group and leaves a dropped one down; only the computer is told of drops;
// the winner who falls in later floats on a ring.
#include <gtest/gtest.h>

#include <limits>

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "core/match/match_events.h"
#include "minigames_second/runner/runner_bot_controller.h"
#include "minigames_second/runner/runner_control.h"
#include "minigames_second/runner/water_detector.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

using namespace pd;

namespace {

class RunnerField : public ::testing::Test {
 protected:
  HeadlessRunner run;
  Engine& e = run.engine();
  GameControl* gc = nullptr;
  runnerControl* floor = nullptr;

  // A round with nobody at the controls. Without `obstacles` no set shows,
  // so nothing but the floor moves the runners.
  void load(bool onePlayer, bool obstacles = false) {
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
    e.store().setInt(keys::whatGame, 13);
    e.store().setInt(keys::inBot, onePlayer ? 1 : 0);
    ASSERT_TRUE(run.load(scene_names::Game2));
    gc = e.findObjectOfType<GameControl>();
    ASSERT_NE(gc, nullptr);
    floor = gc->runnerControl.get();
    ASSERT_NE(floor, nullptr);
    if (!obstacles) floor->obsGroupCount = 0;
    ASSERT_TRUE(run.until([&] { return gc->isStarted; }, 8));
  }
  // Every cycle draws the same tiles.
  void dropOnly(std::vector<int> tiles) {
    for (size_t g = 0; g < runnerControl::kGroups; ++g) {
      floor->groundGroups[g] = tiles;
      floor->groupCounts[g] = static_cast<int>(tiles.size());
      floor->groundTransforms[g].clear();
      for (int t : tiles) floor->groundTransforms[g].emplace_back(place(t));
    }
  }
  Transform* place(int tile) const { return floor->groundColliders[static_cast<size_t>(tile)]->transform().parent(); }
  GameObject& body(int tile) const { return *floor->groundColliders[static_cast<size_t>(tile)]; }
  bool warned(int tile) const { return floor->groundAnimators[static_cast<size_t>(tile)]->getBool("groundDown"); }
  bool down(int tile) const { return body(tile).layer == Layers::IgnoreRaycast; }
  int tileUnder(const PlayerSettings& p) const {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < floor->groundColliders.size(); ++i) {
      const Vec3 d = place(static_cast<int>(i))->position() - p.rootTransform->position();
      if (d.x * d.x + d.z * d.z < bestDistance) {
        bestDistance = d.x * d.x + d.z * d.z;
        best = static_cast<int>(i);
      }
    }
    return best;
  }
  Collider& finish() const { return *e.findByName("Finish")->getComponent<Collider>(); }
};

}  // namespace

TEST_F(RunnerField, ARunnerLeftOnADroppingTileFallsInAndLosesTheRoundOnce) {
  load(/*onePlayer=*/false);
  PlayerSettings& p1 = *gc->playerSettingsRunner1;
  const int tile = tileUnder(p1);
  dropOnly({tile});
  std::vector<RoundCounted> rounds;
  MatchEvents::Subscription s = e.module<MatchEvents>().subscribe({[&](const RoundCounted& r) { rounds.push_back(r); }, {}});
  waterDetector& d1 = *floor->waterDetector1;
  ASSERT_TRUE(run.until([&] { return down(tile); }, 8));
  EXPECT_FALSE(d1.inWater) << "still over the floor when the tile goes";
  ASSERT_TRUE(run.until([&] { return d1.inWater; }, 3)) << "the body falls with the tile";
  EXPECT_TRUE(p1.isDead);
  EXPECT_TRUE(floor->waterDetector2->isWinner);
  EXPECT_TRUE(gc->inDead);
  // The fall is reported once, however often the detector leaves again.
  d1.onTriggerExit(finish());
  d1.intoWater();
  ASSERT_TRUE(run.until([&] { return !rounds.empty(); }, 4));
  run.seconds(0.5f);
  ASSERT_EQ(rounds.size(), 1u);
  EXPECT_EQ(rounds[0].winner, 2);
  EXPECT_EQ(e.store().getInt(keys::p2Rounds), 1);
  EXPECT_EQ(e.store().getInt(keys::p1Rounds), 0);
}

class RunnerFieldFinish : public RunnerField, public ::testing::WithParamInterface<bool> {};

// The tile really moves: a warned one comes back to rest when the round
// ends, a dropped one stays under the water.
TEST_P(RunnerFieldFinish, RaisesAWarnedTileAndLeavesADroppedOneUnderTheWater) {
  const bool dropped = GetParam();
  load(/*onePlayer=*/true);
  const int tile = 7;  // the middle, where nobody stands
  dropOnly({tile});
  Transform& t = body(tile).transform();
  const float rest = t.localPosition().y;
  ASSERT_TRUE(run.until([&] { return dropped ? down(tile) : warned(tile); }, 8));
  run.seconds(dropped ? 0.7f : 0.5f);
  gc->waterFinish2();
  run.seconds(3);
  if (dropped) {
    EXPECT_TRUE(warned(tile));
    EXPECT_TRUE(down(tile));
    EXPECT_LT(t.localPosition().y, rest - 5);
  } else {
    EXPECT_FALSE(warned(tile));
    EXPECT_FALSE(down(tile));
    EXPECT_NEAR(t.localPosition().y, rest, 1e-3f);
    EXPECT_EQ(floor->groundAnimators[tile]->currentState().name, "Idle");
  }
}

INSTANTIATE_TEST_SUITE_P(Phases, RunnerFieldFinish, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Dropped" : "Warned"; });

class RunnerFieldModes : public RunnerField, public ::testing::WithParamInterface<bool> {};

// Only the computer hears of the drops, and only when it plays.
TEST_P(RunnerFieldModes, OnlyTheComputerIsToldOfADrop) {
  const bool onePlayer = GetParam();
  load(onePlayer);
  RunnerBotController& bot = *gc->runnerBotController;
  bool told = false, placesMatch = true;
  ASSERT_TRUE(run.until(
      [&] {
        if (bot.inSignal) {
          told = true;
          const auto& places = floor->groundTransforms[static_cast<size_t>(floor->whatGroup - 1)];
          placesMatch = placesMatch && bot.groundsToDown.size() == places.size();
        }
        return floor->inDown;
      },
      8));
  // The tiles come back up unless someone fell through them and the round
  // ended with them down (which group drops is the random stream's pick).
  ASSERT_TRUE(run.until([&] { return !floor->inDown || gc->inDead; }, 4));
  EXPECT_EQ(told, onePlayer);
  EXPECT_TRUE(placesMatch);
  EXPECT_EQ(bot.isStarted, onePlayer);
  if (!onePlayer) {
    EXPECT_TRUE(bot.groundsToDown.empty());
  } else if (!gc->inDead) {
    run.frames(1);
    EXPECT_FALSE(bot.inSignal) << "still warned when the tiles are back";
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, RunnerFieldModes, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "OnePlayer" : "TwoPlayers"; });

// The winner who falls in after all floats: his body held on the water,
// turning on one of his rings.
TEST_F(RunnerField, TheWinnerFallingInLaterFloatsOnARing) {
  load(/*onePlayer=*/true);
  gc->waterFinish1();  // player 1 fell in: the computer wins
  waterDetector& bot = *floor->waterDetectorBot;
  ASSERT_TRUE(bot.isWinner);
  PlayerSettings& winner = *gc->playerSettingsRunnerBot;
  bot.onTriggerExit(finish());
  EXPECT_TRUE(bot.inWater);
  run.seconds(0.5f);
  ASSERT_TRUE(floor->waterWinnerBot);
  EXPECT_TRUE(winner.rootRigid->isKinematic());
  int rings = 0;
  for (const Ref<GameObject>& r : floor->winnerFloatsBot) rings += r->activeSelf();
  EXPECT_EQ(rings, 1);
  const float waterY = floor->waterLevel->position().y;
  EXPECT_NEAR(floor->divePos.y, waterY, 1e-4f);
  const Quat turned = winner.rootTransform->rotation();
  run.seconds(3);
  const Vec3 at = winner.rootTransform->position();
  EXPECT_NEAR(at.y, waterY, 0.05f);
  EXPECT_NEAR(at.x, floor->divePos.x, 0.05f);
  EXPECT_NEAR(at.z, floor->divePos.z, 0.05f);
  EXPECT_LT(std::abs(dot(turned, winner.rootTransform->rotation())), 0.999f) << "it turns as it floats";
}
