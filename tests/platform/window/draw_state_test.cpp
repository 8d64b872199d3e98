// What a frame draws, read from the engine without a display.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/window/scene_view.h"
#include "platform/window/ui_draw_list.h"
#include "tests/platform/window/window_scene.h"

using namespace pd;
using namespace pd::window;

namespace {

struct DrawState : ::testing::Test {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  pd::testing::WindowScene scene = pd::testing::buildWindowScene(e);
  void SetUp() override { runner.frames(1); }
  std::vector<Color> solidColors() {
    std::vector<Color> out;
    for (const Solid& s : SceneCollector{}.collect(e, 16.0f / 9).solids) out.push_back(s.color);
    return out;
  }
};

bool has(const std::vector<Color>& list, Color c) { return std::find(list.begin(), list.end(), c) != list.end(); }

TEST_F(DrawState, SceneSkipsInactiveObjectsAndDisabledRenderers) {
  EXPECT_EQ(solidColors().size(), 4u);
  EXPECT_TRUE(has(solidColors(), pd::testing::kBlue));
  scene.blue->setActive(false);
  scene.red->getComponent<MeshRenderer>()->setEnabled(false);
  EXPECT_FALSE(has(solidColors(), pd::testing::kBlue));
  EXPECT_FALSE(has(solidColors(), pd::testing::kRed));
  EXPECT_EQ(solidColors().size(), 2u);
}

TEST_F(DrawState, CustomMeshesDrawAsTheBoxOfTheirBounds) {
  GameObject* g = e.createObject("Statue");
  g->transform().setPosition({1, 0, 0});
  auto* r = g->addComponent<MeshRenderer>();
  r->primitive = PrimitiveKind::Custom;
  r->localBounds = Bounds{{0, 2, 0}, {0.5f, 2, 0.25f}};
  SceneView v = SceneCollector{}.collect(e, 1);
  const Solid& s = v.solids.back();
  EXPECT_EQ(s.shape, MeshShape::Box);
  Vec3 top = Vec3(s.model * Vec4(0.5f, 0.5f, 0.5f, 1));
  EXPECT_NEAR(top.x, 1.5f, 1e-5f);
  EXPECT_NEAR(top.y, 4, 1e-5f);
  EXPECT_NEAR(top.z, 0.25f, 1e-5f);
}

// The projection must agree with the camera maths: a world point lands on
// the same side of the screen as worldToViewportPoint says.
TEST_F(DrawState, ProjectionAgreesWithTheCameraViewport) {
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  SceneView v = SceneCollector{}.collect(e, cam->aspect());
  ASSERT_TRUE(v.hasCamera);
  for (Vec3 p : {Vec3(-2, 1, 0), Vec3(2, 1, 0), Vec3(0, 3, 4), Vec3(3, 0, 6)}) {
    Vec4 clip = v.projection * v.view * Vec4(p, 1);
    ASSERT_GT(clip.w, 0);
    Vec3 vp = cam->worldToViewportPoint(p);
    EXPECT_NEAR(clip.x / clip.w, vp.x * 2 - 1, 1e-3f);
    EXPECT_NEAR(clip.y / clip.w, vp.y * 2 - 1, 1e-3f);
  }
  scene.camera->setActive(false);
  EXPECT_FALSE(SceneCollector{}.collect(e, 1).hasCamera);
}

const UiShape* shapeOfColor(const std::vector<UiLayer>& layers, Color c) {
  for (const UiLayer& l : layers)
    for (const UiShape& s : l.shapes)
      if (Color(s.color.r, s.color.g, s.color.b) == Color(c.r, c.g, c.b)) return &s;
  return nullptr;
}

TEST_F(DrawState, UiRectsFollowLayoutFillAndGroupAlpha) {
  auto layers = collectUi(e);
  ASSERT_EQ(layers.size(), 1u);
  const UiShape* left = shapeOfColor(layers, pd::testing::kLeftCorner);
  ASSERT_TRUE(left);
  EXPECT_EQ(left->min, Vec2(0, 980));
  EXPECT_EQ(left->max, Vec2(200, 1080));
  const UiShape* bar = shapeOfColor(layers, pd::testing::kBar);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->min, Vec2(660, 0));
  EXPECT_EQ(bar->max, Vec2(960, 40));  // half of 600 wide
  bool text = false;
  for (const UiShape& s : layers[0].shapes) text |= s.kind == UiShape::Kind::Text && s.text == "3 : 2";
  EXPECT_TRUE(text);

  GameObject* canvas = e.findByName("Canvas");
  canvas->addComponent<CanvasGroup>()->setAlpha(0.5f);
  e.findByName("LeftScore")->addComponent<CanvasGroup>()->setAlpha(0.5f);
  layers = collectUi(e);
  EXPECT_FLOAT_EQ(shapeOfColor(layers, pd::testing::kLeftCorner)->color.a, 0.25f);
  EXPECT_FLOAT_EQ(shapeOfColor(layers, pd::testing::kRightCorner)->color.a, 0.5f);

  e.findByName("Bar")->getComponent<Image>()->setFillAmount(0);
  e.findByName("RightScore")->setActive(false);
  e.findByName("Score")->getComponent<Text>()->setEnabled(false);
  layers = collectUi(e);
  EXPECT_FALSE(shapeOfColor(layers, pd::testing::kBar));
  EXPECT_FALSE(shapeOfColor(layers, pd::testing::kRightCorner));
  for (const UiShape& s : layers[0].shapes) EXPECT_NE(s.kind, UiShape::Kind::Text);
}

TEST_F(DrawState, CanvasesDrawInSortingOrder) {
  Canvas* top = ui::createCanvas(e, "Popup");
  top->sortingOrder = 5;
  ui::createElement(e, "Dim", top->transform(), {10, 10})->gameObject().addComponent<Image>()->color = Color(0, 0, 0.2f);
  e.findByName("Canvas")->getComponent<Canvas>()->sortingOrder = 9;
  auto layers = collectUi(e);
  ASSERT_EQ(layers.size(), 2u);
  ASSERT_FALSE(layers[0].shapes.empty());
  EXPECT_EQ(layers[0].shapes[0].color, Color(0, 0, 0.2f));
}

}  // namespace
