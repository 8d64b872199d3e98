// Player 1's wardrobe in a real window under a private Xvfb server: after
// buying and selecting a skin, the character on screen wears the skin's
// colour, not the side colour it had.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "core/keys/store_keys.h"
#include "frontend/menu/player_dress_script.h"
#include "frontend/wardrobe/wardrobe_shop.h"
#include "platform/diag/log.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/events.h"
#include "platform/window/run_windowed.h"
#include "scenes/avatar/avatar_looks.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
#include "tests/support/png_read.h"
#include "tests/support/screen_probe.h"
#include "tests/support/window_suite.h"
#include "tools/autoplay/ui_path.h"

using namespace pd;
using namespace pd::window;

namespace {

// A skin whose hue is well away from player 1's blue.
constexpr int kSkin = 13;

// Hue in degrees of a colour in 0..1 channels.
float hueOf(float r, float g, float b) {
  const float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  // A grey has no hue; leaving here also keeps the divisions below from dividing by zero.
  if (d <= 0) return 0;
  // The strongest channel picks the branch: (0, 0.5, 1) has blue on top, so (0 - 0.5) / 1 + 4 =
  // 3.5, and times 60 that is 210 degrees.
  float h = mx == r ? std::fmod((g - b) / d, 6.0f) : mx == g ? (b - r) / d + 2 : (r - g) / d + 4;
  h *= 60;
  // Red with more blue than green comes out negative: (1, 0, 0.5) gives -30, which becomes 330.
  return h < 0 ? h + 360 : h;
}

class WardrobeWindow : public pd::testing::WindowSuite {
 protected:
  void SetUp() override {
    WindowSuite::SetUp();
    // A skip in the base SetUp only returns from that function, so this one must stop by itself
    // before it loads the scene.
    if (IsSkipped()) return;
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
    e.store().setInt(keys::moneyPR, 1000);
    ASSERT_TRUE(runner.load(scene_names::Menu));
    runner.frames(1);
  }
  bool press(const std::string& path) {
    GameObject* g = findOnScreen(e, path);
    return g && ui::click(*g);
  }
  HeadlessRunner runner;
  // Must stay declared after runner: members are initialised in declaration order, and this one
  // binds to the runner's engine.
  Engine& e = runner.engine();
};

TEST_F(WardrobeWindow, ASelectedSkinShowsOnTheCharacterInItsColour) {
  ASSERT_TRUE(press("DressPlayer1Button"));
  for (int i = 0; i < kSkin; ++i) ASSERT_TRUE(press("DressRightP1"));
  runner.frames(1);
  ASSERT_TRUE(press("BuyP1"));
  ASSERT_TRUE(press("SelectP1"));
  // Checks that the presses above landed on kSkin and that the selection reached the store, before
  // any pixels are judged.
  ASSERT_EQ(e.store().getInt(keys::DressNumber), kSkin);

  const std::string path = (std::filesystem::temp_directory_path() / "pd_wardrobe_shot.png").string();
  WindowOptions o;
  o.width = 1280;
  o.height = 720;
  o.seconds = 1;
  o.screenshotPath = path;
  o.vsync = false;
  ASSERT_EQ(runWindowed(e, o), 0);
  auto img = pd::testing::readPng(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(img);

  PlayerDressScript* menu = e.findObjectOfType<PlayerDressScript>();
  ASSERT_NE(menu, nullptr);
  const Color skin = menu->DressPlayer1Menu->getComponent<WardrobeShop>()->skinMaterials[kSkin]->color;
  const Color side = sideColour(1);
  const float want = hueOf(skin.r, skin.g, skin.b), was = hueOf(side.r, side.g, side.b);
  ASSERT_GT(std::fabs(want - was), 20) << "the skin must be told apart from the side colour";
  auto inSkin = [&](const uint8_t* p) {
    const int mx = std::max({p[0], p[1], p[2]}), mn = std::min({p[0], p[1], p[2]});
    // Dark and grey pixels are dropped first, as rounding makes their hue unreliable. Shading that
    // scales the channels alike keeps the hue, so a narrow band of 8 degrees will do, and the
    // plain side colour, over 20 away, stays out of it.
    return mx > 60 && mx - mn > 40 && std::fabs(hueOf(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f) - want) < 8;
  };
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  const Vec3 chest = cam->worldToScreenPoint(menu->player1->transform().position() + Vec3(0, 1.3f, 0));
  // Screen y counts up while image rows count down: y 300 in 720 rows is row 419.
  const int x = static_cast<int>(chest.x), y = o.height - 1 - static_cast<int>(chest.y);
  ASSERT_TRUE(x > 0 && x < o.width && y > 0 && y < o.height) << "off screen";
  const pd::testing::Blob b = pd::testing::findBlob(*img, inSkin, x - 150, y - 250, x + 150, y + 250);
  EXPECT_GT(b.count, 2000);
  // The matching pixels must also centre on the character's column.
  EXPECT_NEAR(b.x, static_cast<float>(x), 40);
}

}  // namespace
