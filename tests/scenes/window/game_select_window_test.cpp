// The menu's game select in a real window under a private Xvfb server: every
// card shows in its game's colour with its name written on it, and a mouse
// click on a card opens the popup with that game's name.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/match/game_table.h"
#include "frontend/menu/game_index.h"
#include "frontend/menu/player_dress_script.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/window/game_window.h"
#include "platform/window/text_textures.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
#include "tests/support/screen_probe.h"
#include "tests/support/window_suite.h"
#include "tools/autoplay/ui_path.h"

using namespace pd;
using namespace pd::window;

namespace {

// Opens the menu in a real window, goes to the game grid by mouse and compares the captured pixels
// with the live objects. onWindow() turns an object's place into window pixels for both clicks and
// captures, and boxOf() adds the area of a text and the width its words should have. The grid is
// captured once and every card is checked in that picture before a click on one card replaces the
// grid with the popup.
class GameSelectWindow : public pd::testing::WindowSuite {
 protected:
  void SetUp() override {
    WindowSuite::SetUp();
    // A skip in the base SetUp() returns only from there, so it is asked for again before the
    // scene is loaded.
    if (IsSkipped()) return;
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
    ASSERT_TRUE(e.scenes().loadScene(scene_names::Menu));
  }
  HeadlessRunner runner;
  Engine& e = runner.engine();
};

// Window pixels (y up) of the middle of `g`.
Vec2 onWindow(const GameWindow& w, const GameObject& g) {
  const Canvas* canvas = g.getComponentInParent<Canvas>();
  const Vec3 p = g.transform().position();
  // One scale serves both axes: a canvas 1920 wide in a 1280 window gives 2/3, so x 960 lands on
  // pixel 640.
  const float scale = static_cast<float>(w.width()) / canvas->size().x;
  return Vec2(p.x * scale, p.y * scale);
}

bool near(const uint8_t* p, const Color& c) {
  // Bytes are brought to 0..1 first; 0.08 allows about 20 of 255 steps for each channel.
  const auto close = [](uint8_t v, float want) { return std::abs(v / 255.0f - want) < 0.08f; };
  return close(p[0], c.r) && close(p[1], c.g) && close(p[2], c.b);
}
// Where a text element lies in the capture, and how wide its words are drawn.
struct TextBox {
  // Image coordinates, with rows counted from the top, unlike onWindow().
  int x0, y0, x1, y1;
  int drawnWidth;
};
TextBox boxOf(const GameWindow& w, const Text& t, TextTextures& drawn) {
  const RectTransform* r = t.gameObject().getComponent<RectTransform>();
  const float scale = static_cast<float>(w.width()) / 1920;
  const Vec2 c = onWindow(w, t.gameObject());
  // sizeDelta is taken as the full width and height, which holds for a rect whose anchors do not
  // stretch.
  const int halfW = static_cast<int>(r->sizeDelta().x * scale / 2), halfH = static_cast<int>(r->sizeDelta().y * scale / 2);
  const int cx = static_cast<int>(c.x), cy = w.height() - static_cast<int>(c.y);
  // The words are measured at the font size scaled to the window: size 60 at 1280 wide is measured
  // at 40.
  const TextTexture* words = drawn.get(t.text, static_cast<int>(std::lround(t.fontSize * scale)));
  // Without a texture the width is -1, which the card loop's check for a width above 0 catches.
  return {cx - halfW, cy - halfH, cx + halfW, cy + halfH, words ? words->width : -1};
}

TEST_F(GameSelectWindow, TheCardsShowTheirColoursAndNamesAndAClickOpensThePopup) {
  GameWindow w(e, WindowOptions{});
  ASSERT_TRUE(w.open());
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      // An ASSERT inside a lambda leaves only the lambda, so the test goes on after the failure is
      // recorded.
      ASSERT_TRUE(w.pumpEvents());
      w.frame(1.0f / 60);
    }
  };
  auto click = [&](const std::string& path) {
    GameObject* g = findOnScreen(e, path);
    ASSERT_NE(g, nullptr) << path << " does not show";
    const Vec2 at = onWindow(w, *g);
    w.postMouse(at.x, at.y, true);
    // A frame passes between press and release, so the two arrive in separate frames.
    run(1);
    w.postMouse(at.x, at.y, false);
    run(2);
  };
  run(10);
  click("AllGamesButton");
  run(20);
  const RgbImage grid = w.capture();
  // Uses the default options' font, the same options the window was opened with, so the measured
  // widths can match the drawn ones.
  TextTextures drawn(WindowOptions{}.fontPath);
  for (int i = 0; i < kGameSelectCount; ++i) {
    SCOPED_TRACE("card " + std::to_string(i));
    GameObject* card = findOnScreen(e, "GameCard" + std::to_string(i));
    ASSERT_NE(card, nullptr);
    const Color own = card->transform().find("Colour")->gameObject().getComponent<Image>()->color;
    const Vec2 c = onWindow(w, *card);
    const int cx = static_cast<int>(c.x), cy = w.height() - static_cast<int>(c.y);
    // Searches 140 by 130 pixels around the card's middle, so a neighbour's colour further out
    // does not count.
    const auto colour = pd::testing::findBlob(grid, [&](const uint8_t* p) { return near(p, own); }, cx - 70, cy - 65,
                                              cx + 70, cy + 65);
    EXPECT_GT(colour.count, 2000) << "the card's colour shows";
    const Text& name = *card->transform().find("Label")->gameObject().getComponent<Text>();
    // The card's place in the grid is not the game's number; gameOfIndex() maps one to the other.
    EXPECT_EQ(name.text, findGame(gameOfIndex(i))->name);
    const TextBox box = boxOf(w, name, drawn);
    ASSERT_GT(box.drawnWidth, 0);
    // Drawn and measured widths may differ by 8 pixels; a cut-off or missing name falls outside
    // that.
    EXPECT_NEAR(pd::testing::whiteTextWidth(grid, box.x0, box.y0, box.x1, box.y1), box.drawnWidth, 8) << name.text;
  }

  click("GameCard4");
  run(30);
  PlayerDressScript* menu = e.findObjectOfType<PlayerDressScript>();
  ASSERT_TRUE(menu->popupGameInfo->activeInHierarchy());
  const RgbImage popup = w.capture();
  const Text& shown = *findOnScreen(e, "GamePopup/GameNameText")->getComponent<Text>();
  EXPECT_EQ(shown.text, "catcher");
  const TextBox box = boxOf(w, shown, drawn);
  EXPECT_NEAR(pd::testing::whiteTextWidth(popup, box.x0, box.y0, box.x1, box.y1), box.drawnWidth, 8);
  // findOnScreen() gives null for what does not show, so this holds once the card has left the
  // screen.
  EXPECT_FALSE(findOnScreen(e, "GameCard4")) << "the grid gives way";
}

}  // namespace
