#pragma once
// "2_GameSceneBoxing" loaded headless for the story tests, the fight
// started, with the scene's story, rain and fighters at hand.
#include <gtest/gtest.h>

#include "boxing/game_control.h"
#include "boxing/game_settings.h"
#include "boxing/game_story.h"
#include "boxing/health_control.h"
#include "boxing/hit_controller.h"
#include "boxing/particle_repo.h"
#include "boxing/player_controller.h"
#include "core/keys/store_keys.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

namespace pd::test {

class StoryScene : public ::testing::Test {
 public:
  HeadlessRunner run;
  Engine& e = run.engine();
  GameControlBoxing* gc = nullptr;
  gameStoryBoxing* story = nullptr;

  // `storyType` 0 leaves the twist to the test.
  void load(int inBot, int storyType = 0, uint64_t seed = 1) {
    log::setPrintLevel(log::Level::Error);
    registerScenes(e);
    e.random().seed(seed);
    e.store().setInt(keys::inBot, inBot);
    e.store().setInt(keys::storyType, storyType);
    e.store().setString(keys::JoystickLeftRightSC, "False");
    ASSERT_TRUE(run.load(scene_names::Boxing));
    run.frames(1);
    gc = e.findObjectOfType<GameControlBoxing>();
    story = e.findObjectOfType<gameStoryBoxing>();
    ASSERT_TRUE(gc && story);
  }
  void startFight() { ASSERT_TRUE(run.until([&] { return gc->isStarted; }, 8)); }
  playerControllerBoxing& side2() { return *gc->side2(); }
  hitControllerBoxing& hc1() { return *gc->player1->hitcontroller; }
  hitControllerBoxing& hc2() { return *side2().hitcontroller; }
  // The fighter the story leaves alone in this mode.
  hitControllerBoxing& unused() { return *(gc->inBot ? gc->player2 : gc->botPlayer2)->hitcontroller; }
  void twist(int which) {
    story->whatStory = which;
    story->setStory();
  }
};

}  // namespace pd::test
