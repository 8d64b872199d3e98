// The menu room in a real window under a private Xvfb server: with the
// two-player switch on, both characters stand in view in their side colours.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/keys/store_keys.h"
#include "frontend/menu/player_dress_script.h"
#include "platform/diag/log.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/window/run_windowed.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
#include "tests/support/png_read.h"
#include "tests/support/screen_probe.h"
#include "tests/support/window_suite.h"

using namespace pd;
using namespace pd::window;
using pd::testing::Blob;
using pd::testing::blueish;
using pd::testing::findBlob;
using pd::testing::reddish;

namespace {

// Loads the menu room with its second character switched on, lets it run for two seconds and
// compares the saved picture with the scene still held by the engine. SetUp prepares the store and
// the scene, and the test then projects each figure through the main camera and looks for its
// colour around that point.
class MenuWindow : public pd::testing::WindowSuite {
 protected:
  void SetUp() override {
    WindowSuite::SetUp();
    // A skip raised in the base SetUp only returns from that function, so without this check the
    // scene would still be loaded.
    if (IsSkipped()) return;
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
    e.store().setInt(keys::inbotMainMenu, 1);
    ASSERT_TRUE(e.scenes().loadScene(scene_names::Menu));
  }
  HeadlessRunner runner;
  Engine& e = runner.engine();
};

TEST_F(MenuWindow, BothCharactersStandInViewInTheirSideColours) {
  const std::string path = (std::filesystem::temp_directory_path() / "pd_menu_shot.png").string();
  WindowOptions o;
  o.width = 1280;
  o.height = 720;
  o.seconds = 2;
  o.screenshotPath = path;
  o.vsync = false;
  ASSERT_EQ(runWindowed(e, o), 0);
  auto img = pd::testing::readPng(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(img);
  PlayerDressScript* menu = e.findObjectOfType<PlayerDressScript>();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->player2->activeInHierarchy());

  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  const struct {
    // Bound to the menu's own fields, so the menu object must stay alive while the table is used.
    const Ref<GameObject>& figure;
    bool (*colour)(const uint8_t*);
    const char* who;
  } sides[] = {{menu->player1, blueish, "player 1 in blue"}, {menu->player2, reddish, "player 2 in red"}};
  for (const auto& s : sides) {
    SCOPED_TRACE(s.who);
    // The chest of the figure, where the screen should show its clothes.
    const Vec3 chest = cam->worldToScreenPoint(s.figure->transform().position() + Vec3(0, 1.3f, 0));
    // Flips y to count rows from the top: a chest at y 300 lands on row 419.
    const int x = static_cast<int>(chest.x), y = o.height - 1 - static_cast<int>(chest.y);
    ASSERT_TRUE(x > 0 && x < o.width && y > 0 && y < o.height) << "off screen";
    const Blob b = findBlob(*img, s.colour, x - 150, y - 250, x + 150, y + 250);
    EXPECT_GT(b.count, 2000);
    // Colour alone could come from something beside the figure, so the blob must also lie within
    // 40 pixels of the chest's column.
    EXPECT_NEAR(b.x, static_cast<float>(x), 40);
  }
}

}  // namespace
