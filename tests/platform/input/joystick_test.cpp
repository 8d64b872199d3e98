/*
 * Drives an on-screen joystick directly through its pointer and axis calls, with no frames run, so
 * each reading must be right as soon as the call returns. A touch fixes the base, a drag turns the
 * thumb's offset into a direction, and lifting clears it. Offsets are divided by a radius of 100,
 * so 50 units read 0.5.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/joystick.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

using namespace pd;

namespace {
// Members initialise in declaration order: the engine reference needs the runner and the stick
// needs the engine.
struct JoystickTest : ::testing::Test {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  Joystick* stick = e.createObject("JoystickP1")->addComponent<Joystick>();
  void SetUp() override { stick->transform().setPosition({468, 322, 0}); }
};

// Each axis is judged alone: a NAN in h reads 0 while v keeps its 1.
struct AxisCase {
  float h, v;
  float wantH, wantV;
};
class AxisSanitising : public JoystickTest, public ::testing::WithParamInterface<AxisCase> {};
}  // namespace

TEST_P(AxisSanitising, NonFiniteReadsZeroAndRangeIsClamped) {
  stick->setAxes(GetParam().h, GetParam().v);
  EXPECT_FLOAT_EQ(stick->horizontal(), GetParam().wantH);
  EXPECT_FLOAT_EQ(stick->vertical(), GetParam().wantV);
}

// Finite values clamp to -1..1, so 3 and -7 read 1 and -1, but an infinity reads 0 rather than the
// nearer limit.
INSTANTIATE_TEST_SUITE_P(Cases, AxisSanitising,
                         ::testing::Values(AxisCase{0.5f, -0.25f, 0.5f, -0.25f}, AxisCase{NAN, 1, 0, 1},
                                           AxisCase{INFINITY, -INFINITY, 0, 0}, AxisCase{3, -7, 1, -1}));

TEST_F(JoystickTest, FixedStaysAtItsLayoutPosition) {
  stick->pointerDown({518, 322});  // half a radius to the right of the base
  EXPECT_EQ(stick->baseCentre(), Vec2(468, 322));
  EXPECT_FLOAT_EQ(stick->horizontal(), 0.5f);
  stick->drag({468, 122});  // far below: unit length
  EXPECT_FLOAT_EQ(stick->vertical(), -1);
  stick->pointerUp();
  EXPECT_EQ(stick->direction(), Vec2(0, 0));
}

TEST_F(JoystickTest, DynamicIsPlacedWhereTheTouchBeginsAndFollowsTheThumb) {
  stick->type = JoystickType::Dynamic;
  stick->pointerDown({900, 500});
  EXPECT_EQ(stick->baseCentre(), Vec2(900, 500));
  EXPECT_EQ(stick->direction(), Vec2(0, 0));
  stick->drag({1150, 500});  // 2.5 radii out: the base is dragged along
  EXPECT_FLOAT_EQ(stick->horizontal(), 1);
  // The base trails the thumb by one radius: 1150 - 100 = 1050.
  EXPECT_EQ(stick->baseCentre(), Vec2(1050, 500));
  stick->pointerUp();
  EXPECT_EQ(stick->baseCentre(), Vec2(468, 322));
}

TEST_F(JoystickTest, DeadZoneAndBadTouchesReadZero) {
  stick->deadZone = 0.2f;
  // 10 units over a radius of 100 is 0.1, inside the dead zone of 0.2.
  stick->pointerDown({478, 322});
  EXPECT_FLOAT_EQ(stick->horizontal(), 0);
  stick->drag({NAN, 0});
  EXPECT_EQ(stick->direction(), Vec2(0, 0));
}

TEST(JoystickRing, SitsInTheMiddleOfItsRectangleWhateverThePivot) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  Canvas* canvas = ui::createCanvas(e, "Canvas");
  RectTransform* r = ui::createElement(e, "Stick", canvas->transform(), {200, 200});
  auto* stick = r->gameObject().addComponent<Joystick>();
  // Anchored to the right edge, -810 lands at 1110 on a canvas 1920 wide.
  r->setAnchors({1, 0}, {1, 0});
  r->setAnchoredPosition({-810, 53});
  EXPECT_EQ(stick->baseCentre(), Vec2(1110, 53)) << "centred on the placed point";
  // Standing on the point instead: the ring keeps clear of the edge below.
  r->setPivot({0.5f, 0});
  r->setAnchoredPosition({-810, 53});
  // With the pivot on the bottom edge, the centre is half the height of 200 above the point: 53 +
  // 100 = 153.
  EXPECT_EQ(stick->baseCentre(), Vec2(1110, 153));
  stick->pointerDown({1160, 153});
  EXPECT_FLOAT_EQ(stick->horizontal(), 0.5f);
}
