// Mouse and touch pointers reaching buttons, sliders and joysticks.
#include <gtest/gtest.h>

#include "platform/input/joystick.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/events.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "platform/window/pointer_router.h"

using namespace pd;
using namespace pd::window;

namespace {

// The screen is half the canvas size, so routing must scale positions.
struct Pointers : ::testing::Test {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  Canvas* canvas = ui::createCanvas(e, "Canvas");
  PointerRouter router{e, Vec2(960, 540)};
  int clicks = 0;
  Button* button = nullptr;
  Joystick* stick = nullptr;
  Slider* slider = nullptr;

  // Canvas pixels: button centred at (400, 300), 200x100; joystick centred
  // at (1500, 300), 400x400; slider at (960, 900), 400x40.
  void SetUp() override {
    RectTransform* b = place("Button", {400, 300}, {200, 100});
    b->gameObject().addComponent<Image>();
    button = b->gameObject().addComponent<Button>();
    button->onClick.add([this] { ++clicks; });
    stick = place("Stick", {1500, 300}, {400, 400})->gameObject().addComponent<Joystick>();
    slider = place("Slider", {960, 900}, {400, 40})->gameObject().addComponent<Slider>();
    runner.frames(1);
  }
  RectTransform* place(const char* name, Vec2 centre, Vec2 size) {
    RectTransform* r = ui::createElement(e, name, canvas->transform(), size);
    r->setAnchors({0, 0}, {0, 0});
    r->setAnchoredPosition(centre);
    return r;
  }
  static Vec2 screen(Vec2 canvasPos) { return canvasPos * 0.5f; }
};

TEST_F(Pointers, ReleaseOverThePressedButtonClicksIt) {
  router.down(PointerRouter::kMouse, screen({400, 300}));
  router.up(PointerRouter::kMouse, screen({450, 320}));
  EXPECT_EQ(clicks, 1);
  // Sliding off before the release cancels the click.
  router.down(PointerRouter::kMouse, screen({400, 300}));
  router.move(PointerRouter::kMouse, screen({800, 300}));
  router.up(PointerRouter::kMouse, screen({800, 300}));
  EXPECT_EQ(clicks, 1);
  // A touch works the same.
  router.down(7, screen({400, 300}));
  router.up(7, screen({400, 300}));
  EXPECT_EQ(clicks, 2);
}

TEST_F(Pointers, BlockedOrCoveredButtonsGetNoClick) {
  auto* group = button->gameObject().addComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  router.down(0, screen({400, 300}));
  router.up(0, screen({400, 300}));
  group->blocksRaycasts = true;
  // A later sibling drawn over the button takes the hit.
  place("Cover", {400, 300}, {300, 300})->gameObject().addComponent<Image>();
  router.down(0, screen({400, 300}));
  router.up(0, screen({400, 300}));
  EXPECT_EQ(clicks, 0);
}

TEST_F(Pointers, DragsMoveTheJoystickAndSliderUntilRelease) {
  router.down(1, screen({1500, 300}));
  router.move(1, screen({1550, 300}));
  EXPECT_NEAR(stick->horizontal(), 0.5f, 1e-4f);
  EXPECT_TRUE(stick->touched());
  // A second finger on the slider does not disturb the first.
  router.down(2, screen({1060, 900}));
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
  router.move(2, screen({700, 900}));
  EXPECT_FLOAT_EQ(slider->value(), 0);
  router.move(1, screen({1500, 200}));
  EXPECT_NEAR(stick->vertical(), -1, 1e-4f);
  router.up(1, screen({1500, 200}));
  EXPECT_FALSE(stick->touched());
  EXPECT_EQ(stick->direction(), Vec2(0, 0));
  EXPECT_EQ(router.targetAt(screen({10, 10})), nullptr);
}

struct Hover : ComponentOf<Hover>, PointerHandler {
  int enters = 0, exits = 0;
  void onPointerEnter(const PointerEvent&) override { ++enters; }
  void onPointerExit(const PointerEvent&) override { ++exits; }
};

TEST_F(Pointers, MouseEntersAndExitsHandlersAboveTheHitChild) {
  RectTransform* panel = place("Panel", {960, 540}, {200, 200});
  auto* hover = panel->gameObject().addComponent<Hover>();
  // The hit lands on the child image and bubbles up to the handler.
  ui::createElement(e, "Icon", panel->transform(), {100, 100})->gameObject().addComponent<Image>();
  router.move(PointerRouter::kMouse, screen({960, 540}));
  router.move(PointerRouter::kMouse, screen({970, 545}));
  router.move(PointerRouter::kMouse, screen({100, 1000}));
  EXPECT_EQ(hover->enters, 1);
  EXPECT_EQ(hover->exits, 1);
}

}  // namespace
