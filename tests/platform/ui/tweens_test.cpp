/*
 * Runs tweens on interface components, checking that they reach their end values and that
 * destroying the element ends them without a callback.
 */
#include <gtest/gtest.h>

#include "tests/platform/ui/canvas_scene.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

using namespace pd;

namespace {
struct UiTweenTest : pd::testing::CanvasScene {
  RectTransform* panel = element("Gift");
};
}  // namespace

// Four kinds of component sit on one element and are tweened at once.
TEST_F(UiTweenTest, AnchoredPositionSliderAndColourReachTheirEnds) {
  auto* slider = panel->gameObject().addComponent<Slider>();
  slider->setMaxValue(5);
  auto* text = panel->gameObject().addComponent<Text>();
  auto* group = panel->gameObject().addComponent<CanvasGroup>();
  bool done = false;
  tween::anchorPosX(*panel, -510, 0.5f).onComplete([&] { done = true; });
  tween::value(*slider, 3, 0.5f);
  tween::color(*text, Color(0, 0, 0, 0.5882353f), 1);
  tween::fade(*group, 0, 0.5f);
  runner.seconds(0.25f);
  EXPECT_GT(panel->anchoredPosition().x, -510);
  EXPECT_LT(panel->anchoredPosition().x, 0);
  // Brings the total to 1.35 s, past the longest tween of 1 s.
  runner.seconds(1.1f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(panel->anchoredPosition().x, -510);
  EXPECT_FLOAT_EQ(slider->value(), 3);
  EXPECT_EQ(text->color, Color(0, 0, 0, 0.5882353f));
  EXPECT_FLOAT_EQ(group->alpha(), 0);
}

TEST_F(UiTweenTest, TweenOfADestroyedElementStopsSilently) {
  auto* text = panel->gameObject().addComponent<Text>();
  bool done = false;
  tween::fade(*text, 0, 0.5f).onComplete([&] { done = true; });
  // Two frames let the fade begin, so the destroy interrupts a running tween; the second stepped
  // afterwards outlasts its 0.5 s.
  runner.frames(2);
  e.destroy(&panel->gameObject());
  runner.seconds(1);
  EXPECT_FALSE(done);
}
