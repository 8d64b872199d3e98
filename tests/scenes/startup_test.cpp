/*
 * Registers the game's scenes in a headless engine and pins the timed move from the start scene to
 * the menu, and build indices 1 and 3.
 */
#include <gtest/gtest.h>

#include "platform/scene/scene_manager.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

using namespace pd;

TEST(StartUp, StartSceneSetsTheFrameRateAndMovesToTheMenuAfterFiveSeconds) {
  HeadlessRunner runner;
  registerScenes(runner.engine());
  runner.load(scene_names::Start);
  runner.frames(1);
  EXPECT_EQ(runner.engine().targetFrameRate, 60);
  // The checks straddle the five-second mark: 4.9 s, then 5.1 s, each plus the frame above.
  runner.seconds(4.9f);
  EXPECT_EQ(runner.engine().scenes().activeScene().name, scene_names::Start);
  runner.seconds(0.2f);
  EXPECT_EQ(runner.engine().scenes().activeScene().name, scene_names::Menu);
  EXPECT_EQ(runner.engine().scenes().activeScene().buildIndex, 1);
}

TEST(StartUp, BuildIndicesTheGameReliesOn) {
  HeadlessRunner runner;
  registerScenes(runner.engine());
  // Loads by number, so renumbering Boxing fails here even if its name stays.
  ASSERT_TRUE(runner.engine().scenes().loadScene(3));
  runner.frames(1);
  EXPECT_EQ(runner.engine().scenes().activeScene().name, scene_names::Boxing);
}
