// An interstitial during a hammer round in a real window, clicked with the
// mouse: pause, resume, the advert closes after its second, and a click on
// the go panel plays on.
#include <gtest/gtest.h>

#include <string>

#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/time/time.h"
#include "platform/window/game_window.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
#include "tests/support/window_clicks.h"
#include "tests/support/window_suite.h"
#include "tools/autoplay/ui_path.h"

using namespace pd;
using namespace pd::window;

namespace {

class AdvertsWindow : public pd::testing::WindowSuite {
 protected:
  void SetUp() override {
    WindowSuite::SetUp();
    if (IsSkipped()) return;
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
    e.store().setInt(keys::whatGame, 1);
    e.store().setInt(keys::inBot, 1);
    e.store().setString("platform.ads.fill", "always");
    ASSERT_TRUE(e.scenes().loadScene(scene_names::Game));
  }
  HeadlessRunner runner;
  Engine& e = runner.engine();
};

TEST_F(AdvertsWindow, AfterPauseAndResumeAClickOnTheGoPanelPlaysOn) {
  GameWindow w(e, WindowOptions{});
  ASSERT_TRUE(w.open());
  pd::testing::WindowClicks mouse{e, w};
  auto run = [&](int frames) { mouse.run(frames); };
  auto click = [&](const std::string& path) { mouse.click(path); };
  for (int i = 0; i < 600 && !findOnScreen(e, "gamePanel/PauseButton"); ++i) run(1);
  run(60);  // the panel has slid in
  click("gamePanel/PauseButton");
  ASSERT_FLOAT_EQ(Time::timeScale(), 0);
  click("pausePanel/ResumeButton");
  EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "the interstitial is up";
  for (int i = 0; i < 120 && !findOnScreen(e, "goPanel/GoButton"); ++i) run(1);  // it closes after a second
  run(10);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "play waits for the go button";
  click("goPanel/GoButton");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(findOnScreen(e, "goPanel/GoButton"), nullptr);
  GameControl* gc = e.findObjectOfType<GameControl>();
  ASSERT_NE(gc, nullptr);
  EXPECT_FALSE(gc->isPaused);
}

}  // namespace
