// A scripted person's fingers on the boxing scene's hold buttons, as the
// plans use them: held from press to release, a tap held for one frame of
// play, everything let go at once; a button's tap still clicks at once.
#include <gtest/gtest.h>

#include "boxing/game_control.h"
#include "boxing/ground_check.h"
#include "boxing/player_controller.h"
#include "core/keys/store_keys.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
#include "tools/autoplay/person_controls.h"
#include "tools/autoplay/ui_path.h"

using namespace pd;

TEST(HoldButtons, AFingerHoldsFromPressToReleaseAndATapLastsOneFrameOfPlay) {
  log::setPrintLevel(log::Level::Warning);
  HeadlessRunner run;
  Engine& e = run.engine();
  registerScenes(e);
  e.store().setInt(keys::inBot, 0);
  e.store().setString(keys::JoystickLeftRightSC, "False");
  ASSERT_TRUE(run.load(scene_names::Boxing));
  run.seconds(1.5f);
  GameControlBoxing* gc = e.findObjectOfType<GameControlBoxing>();
  ASSERT_TRUE(gc && gc->isStarted);
  playerControllerBoxing& p1 = *gc->player1;
  PersonControls person(e, 1);
  auto after = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      run.frames(1);
      person.afterFrame();
    }
  };

  GameObject* forward = findOnScreen(e, "ControlUIP1/ForwardButton");
  ASSERT_NE(forward, nullptr);
  person.press(*forward);
  after(20);
  EXPECT_TRUE(p1.forwardAimButton) << "held while the finger stays";
  EXPECT_TRUE(person.holding(*forward));
  person.release(*forward);
  EXPECT_FALSE(p1.forwardAimButton);
  EXPECT_FALSE(person.holding(*forward));

  // A tap made between two frames is seen by the next one: the boxer jumps.
  after(60);
  ASSERT_TRUE(p1.groundcheck->isGrounded);
  person.tap(*findOnScreen(e, "ControlUIP1/JumpButton"));
  after(1);
  EXPECT_FALSE(p1.jumpKeycodeButton) << "lifted after its frame";
  EXPECT_TRUE(run.until([&] { return !p1.groundcheck->isGrounded; }, 0.5f)) << "the tap jumped";

  person.press(*forward);
  person.press(*findOnScreen(e, "ControlUIP1/BackButton"));
  person.releaseAll();
  EXPECT_FALSE(p1.forwardAimButton);
  EXPECT_FALSE(p1.backwardAimButton);

  person.tap(*findOnScreen(e, "gamePanel/PauseButton"));
  EXPECT_TRUE(gc->pausePanel->activeSelf()) << "a button clicks as the finger lifts";
}
