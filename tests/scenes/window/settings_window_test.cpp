// The menu's settings in a real window under a private Xvfb server, clicked
// with the mouse: the sound and music switches, the flag picker and the
// rate-us button; after picking French the screen shows the French label.
#include <gtest/gtest.h>

#include <string>

#include "core/keys/store_keys.h"
#include "platform/device/device_state.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/window/game_window.h"
#include "platform/window/text_textures.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
#include "tests/support/screen_probe.h"
#include "tests/support/window_clicks.h"
#include "tests/support/window_suite.h"
#include "tools/autoplay/ui_path.h"

using namespace pd;
using namespace pd::window;

namespace {

class SettingsWindow : public pd::testing::WindowSuite {
 protected:
  void SetUp() override {
    WindowSuite::SetUp();
    if (IsSkipped()) return;
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
    ASSERT_TRUE(e.scenes().loadScene(scene_names::Menu));
  }
  HeadlessRunner runner;
  Engine& e = runner.engine();
};

TEST_F(SettingsWindow, TheSwitchesFlagsAndRateButtonClickAndTheLabelsTurnFrench) {
  GameWindow w(e, WindowOptions{});
  ASSERT_TRUE(w.open());
  pd::testing::WindowClicks mouse{e, w};
  auto run = [&](int frames) { mouse.run(frames); };
  auto click = [&](const std::string& path) { mouse.click(path); };
  SettingsStore& store = e.store();
  run(10);
  click("SettingsButton");
  click("SettingsPanel/SoundToggle");
  EXPECT_EQ(store.getInt(keys::whatSound), 0);
  click("SettingsPanel/MusicToggle");
  EXPECT_EQ(store.getInt(keys::whatMusic), 0);
  click("SettingsPanel/LanguageButton");
  run(20);  // the flags fly out to their places
  click("SettingsPanel/fr");
  EXPECT_EQ(store.getInt(keys::SelectFlagDeger), 2);
  EXPECT_EQ(store.getString("platform.language"), "French");
  run(40);  // the stars have filled since the panel opened
  click("RateUsPanel/RateButton");
  const auto& opened = e.module<DeviceState>().openedUrls();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened.back(), "market://details?id=com.partyduel.game");

  // The music switch's off face now reads in French: its white text is as
  // wide as the French words are drawn, not the English ones.
  run(1);
  const RgbImage shot = w.capture();
  const Vec2 centre = pd::testing::onWindow(e, w, "MusicToggle/MusicToggleOff");
  ASSERT_GE(centre.x, 0);
  const float scale = static_cast<float>(w.width()) / 1920;
  const int halfW = static_cast<int>(210 * scale), halfH = static_cast<int>(55 * scale);
  const int cx = static_cast<int>(centre.x), cy = w.height() - static_cast<int>(centre.y);
  const int measured = pd::testing::whiteTextWidth(shot, cx - halfW, cy - halfH, cx + halfW, cy + halfH);
  TextTextures drawn(WindowOptions{}.fontPath);
  const int pixels = static_cast<int>(std::lround(44 * scale));
  const TextTexture* french = drawn.get("MUSIQUE COUPÉE", pixels);
  const TextTexture* english = drawn.get("MUSIC OFF", pixels);
  ASSERT_TRUE(french && english);
  EXPECT_LT(std::abs(measured - french->width), std::abs(measured - english->width))
      << "measured " << measured << ", French " << french->width << ", English " << english->width;
  EXPECT_NEAR(measured, french->width, 8);
}

}  // namespace
