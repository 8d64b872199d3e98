// The two party scenes provide every reference their match controller uses
// for each game they hold, from the intro to the next round.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "core/match/game_table.h"
#include "platform/core/engine.h"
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

}  // namespace
}  // namespace pd
