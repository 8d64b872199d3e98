/*
 * Checks where elements land in screen pixels, with the origin at the bottom left, as their
 * anchors, pivot, offset and parent size change. Elements are 200 by 100 unless a test asks for
 * another size.
 */
#include <gtest/gtest.h>

#include "tests/platform/ui/canvas_scene.h"

using namespace pd;

namespace {
using LayoutTest = pd::testing::CanvasScene;

void expectXY(Vec3 p, float x, float y) {
  EXPECT_NEAR(p.x, x, 1e-3f);
  EXPECT_NEAR(p.y, y, 1e-3f);
}
}  // namespace

TEST_F(LayoutTest, OverlayCanvasSpansTheScreenInPixels) {
  EXPECT_EQ(canvas->size(), Vec2(1920, 1080));
  expectXY(canvas->transform().position(), 960, 540);
  auto* centred = element("Centred");
  expectXY(centred->position(), 960, 540);
}

struct AnchorCase {
  Vec2 anchor;
  Vec2 pivot;
  Vec2 anchored;
  Vec2 world;
};

// The expected world point is the anchor's place on the 1920 by 1080 canvas plus the offset. It
// locates the pivot, so the element's size does not enter: anchor x of 1 with offset -810 gives
// 1920 - 810 = 1110.
class Anchors : public LayoutTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(Anchors, WorldPositionFollowsAnchorsPivotAndOffset) {
  auto* r = element("Joystick");
  r->setAnchors(GetParam().anchor, GetParam().anchor);
  r->setPivot(GetParam().pivot);
  r->setAnchoredPosition(GetParam().anchored);
  expectXY(r->position(), GetParam().world.x, GetParam().world.y);
  EXPECT_EQ(r->anchoredPosition(), GetParam().anchored);
}

INSTANTIATE_TEST_SUITE_P(Cases, Anchors,
                         ::testing::Values(AnchorCase{{0, 0}, {0.5f, 0.5f}, {468, 322}, {468, 322}},
                                           AnchorCase{{1, 0}, {0.5f, 0.5f}, {-810, 53}, {1110, 53}},
                                           AnchorCase{{1, 1}, {1, 1}, {-10, -10}, {1910, 1070}},
                                           AnchorCase{{0.5f, 0.5f}, {0, 0}, {0, 0}, {960, 540}}));

// With stretched anchors the size delta is added to the parent's size, so 600 by 300 becomes 580
// by 280. The corner element follows the panel's top right corner, half the panel's size from the
// centre at 960, 540.
TEST_F(LayoutTest, StretchedChildrenKeepTheirOffsetsWhenTheParentResizes) {
  auto* panel = element("Panel", nullptr, {400, 200});
  auto* fill = element("Fill", &panel->transform());
  fill->setAnchors({0, 0}, {1, 1});
  fill->setSizeDelta({-20, -20});
  auto* corner = element("Corner", &panel->transform(), {10, 10});
  corner->setAnchors({1, 1}, {1, 1});
  corner->setAnchoredPosition({-5, -5});

  panel->setSizeDelta({600, 300});
  EXPECT_EQ(fill->size(), Vec2(580, 280));
  EXPECT_EQ(corner->anchoredPosition(), Vec2(-5, -5));
  expectXY(corner->position(), 960 + 300 - 5, 540 + 150 - 5);
}

// Position and anchored position are two views of one place: writing either must show in the
// other, and setting x alone must keep y at 50.
TEST_F(LayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
  auto* flag = element("Flag");
  flag->setAnchors({0, 0}, {0, 0});
  flag->transform().setPosition({100, 50, 0});  // flags jump to their slots by transform
  EXPECT_EQ(flag->anchoredPosition(), Vec2(100, 50));
  flag->setAnchoredPositionX(300);
  expectXY(flag->position(), 300, 50);
}
