// The two party scenes provide every reference their match controller uses
// for each game they hold, from the intro to the next round.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "core/match/game_table.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

namespace pd {
namespace {

std::string joined(const std::set<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += n + " ";
  return out;
}

TEST(PartyScenes, EachGamePlaysARoundWithoutMissingReferences) {
  for (int game : {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 13, 14, 15}) {
    for (int inBot : {0, 1}) {
      SCOPED_TRACE("game " + std::to_string(game) + " inBot " + std::to_string(inBot));
      HeadlessRunner runner;
      registerScenes(runner.engine());
      SettingsStore& store = runner.engine().store();
      store.setInt(keys::whatGame, game);
      store.setInt(keys::inBot, inBot);
      store.setString("platform.ads.fill", "never");  // resuming from pause shows no advert
      const char* scene = findGame(game)->scene;
      runner.load(scene);
      runner.frames(1);
      GameControl* gc = runner.engine().findObjectOfType<GameControl>();
      ASSERT_NE(gc, nullptr);
      // The controller is the scene's first component, so it starts first.
      EXPECT_EQ(runner.engine().objects().front()->name, "GameControl");
      ASSERT_TRUE(runner.until([&] { return gc->isStarted; }, 5));
      gc->pauseFight();
      gc->resumeFight();
      gc->player2PointCheck();
      const int loads = runner.engine().scenes().loadCount();
      std::set<std::string> missing;
      ASSERT_TRUE(runner.until(
          [&] {
            if (runner.engine().scenes().loadCount() > loads) return true;
            missing = gc->missing().names();
            return false;
          },
          8));
      // The first scene's launcher and pinata spawner are told about the
      // mode in every game; the second scene has neither.
      if (playsInSecondPartyScene(static_cast<GameId>(game))) {
        missing.erase("gunControl");
        missing.erase("pinSpawnControl");
      }
      EXPECT_TRUE(missing.empty()) << joined(missing);
      EXPECT_EQ(runner.engine().scenes().activeScene().name, scene);
    }
  }
}

// Only the played game gets its field; the others keep their light roots.
TEST(PartyScenes, BuildsOnlyThePlayedGamesField) {
  auto wallsAfterLoad = [](int game) {
    HeadlessRunner runner;
    registerScenes(runner.engine());
    runner.engine().store().setInt(keys::whatGame, game);
    runner.load(findGame(game)->scene);
    runner.frames(1);
    GameControl* gc = runner.engine().findObjectOfType<GameControl>();
    return std::pair{gc && gc->hammerGame, gc ? gc->walls.size() : 0};
  };
  auto [hammerRoot, hammerWalls] = wallsAfterLoad(1);
  EXPECT_TRUE(hammerRoot);
  EXPECT_GT(hammerWalls, 0u) << "the hammer field has its walls";
  auto [lightRoot, lightWalls] = wallsAfterLoad(2);
  EXPECT_TRUE(lightRoot) << "the hammer's light root stays for the controller";
  EXPECT_EQ(lightWalls, 0u) << "no hammer field is built for another game";
}

// A stored number with no game builds the match core only, says so once,
// and its pause panel still leads to the menu.
TEST(PartyScenes, AGameWithoutAFieldBuildsTheMatchCoreOnly) {
  HeadlessRunner runner;
  registerScenes(runner.engine());
  runner.engine().store().setInt(keys::whatGame, 11);
  runner.engine().store().setString("platform.ads.fill", "never");
  log::clearRecorded();
  runner.load(scene_names::Game);
  runner.frames(1);
  EXPECT_EQ(log::countContaining("building the match core only"), 1);
  GameControl* gc = runner.engine().findObjectOfType<GameControl>();
  ASSERT_NE(gc, nullptr);
  EXPECT_FALSE(gc->hammerGame);
  ASSERT_TRUE(runner.until([&] { return gc->isStarted; }, 5));
  gc->pauseFight();
  gc->Menu();
  ASSERT_TRUE(runner.until([&] { return runner.engine().scenes().activeScene().name == scene_names::Menu; }, 5));
}

}  // namespace
}  // namespace pd
