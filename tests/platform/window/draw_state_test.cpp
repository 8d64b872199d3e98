// What a frame draws, read from the engine without a display.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/mesh.h"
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

// The engine, the scene and the first frame are prepared in that order, since the scene is built
// into the engine.
struct DrawState : ::testing::Test {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  pd::testing::WindowScene scene = pd::testing::buildWindowScene(e);
  void SetUp() override { runner.frames(1); }
  // Collects the scene anew on each call, so a change made by a test shows up at once, without
  // stepping a frame.
  std::vector<Color> solidColors() {
    std::vector<Color> out;
    for (const Solid& s : SceneCollector{}.collect(e, 16.0f / 9).solids) out.push_back(s.color);
    return out;
  }
};

// Compares colours exactly, so it finds only objects whose colour reaches the draw list unchanged.
bool has(const std::vector<Color>& list, Color c) { return std::find(list.begin(), list.end(), c) != list.end(); }

// Two of the four solids are hidden in different ways, one by switching off its object and one by
// disabling only its renderer, which leaves two.
TEST_F(DrawState, SceneSkipsInactiveObjectsAndDisabledRenderers) {
  EXPECT_EQ(solidColors().size(), 4u);
  EXPECT_TRUE(has(solidColors(), pd::testing::kBlue));
  scene.blue->setActive(false);
  scene.red->getComponent<MeshRenderer>()->setEnabled(false);
  EXPECT_FALSE(has(solidColors(), pd::testing::kBlue));
  EXPECT_FALSE(has(solidColors(), pd::testing::kRed));
  EXPECT_EQ(solidColors().size(), 2u);
}

// Models without triangles stand in as a primitive filling their bounds;
// skinned bodies as one piece on each bone, where the bone is.
TEST_F(DrawState, ModelsDrawAsTheirTrianglesOrAStandInOfTheirBounds) {
  GameObject* g = e.createObject("Statue");
  g->transform().setPosition({1, 0, 0});
  auto* r = g->addComponent<MeshRenderer>();
  r->primitive = PrimitiveKind::Custom;
  // Centre and half size: with the object at x = 1, the top corner lies at 1 + 0.5, 2 + 2 and
  // 0.25, the values expected below.
  r->localBounds = Bounds{{0, 2, 0}, {0.5f, 2, 0.25f}};
  struct Case {
    PrimitiveKind standIn;
    MeshShape shape;
    Vec4 corner;  // of the shape's own mesh, landing on the bounds' top corner
  };
  // The same bounds must come out of both shapes although their meshes differ in height. The box
  // corner is at 0.5 and has to be scaled by 4, the capsule's is at 1 and has to be scaled by 2.
  for (Case c : {Case{PrimitiveKind::Box, MeshShape::Box, {0.5f, 0.5f, 0.5f, 1}},
                 Case{PrimitiveKind::Capsule, MeshShape::Capsule, {0.5f, 1, 0.5f, 1}}}) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    r->standIn = c.standIn;
    // The statue was created last, and the test counts on its solid being the last in the list.
    const Solid s = SceneCollector{}.collect(e, 1).solids.back();
    EXPECT_EQ(s.shape, c.shape);
    EXPECT_FALSE(s.mesh);
    Vec3 top = Vec3(s.model * c.corner);
    EXPECT_NEAR(top.x, 1.5f, 1e-5f);
    EXPECT_NEAR(top.y, 4, 1e-5f);
    EXPECT_NEAR(top.z, 0.25f, 1e-5f);
  }
  auto hat = std::make_shared<Mesh>(buildMesh(MeshShape::Quad));
  r->customMesh = hat;
  EXPECT_EQ(SceneCollector{}.collect(e, 1).solids.back().mesh, hat);

  GameObject* body = e.createObject("Body");
  GameObject* arm = e.createObject("Arm", &body->transform());
  arm->transform().setLocalPosition({0, 1.5f, 0});
  auto* skin = body->addComponent<SkinnedMeshRenderer>();
  skin->setSharedMaterial(Material::create("skin", Color(0.2f, 0.4f, 0.9f)));
  // Each bone carries its own shape and bounds, given relative to the bone. This list yields two
  // solids, the arm's being the last.
  skin->bones = {{&body->transform(), PrimitiveKind::Box, Bounds{{0, 0.5f, 0}, {0.2f, 0.5f, 0.1f}}},
                 {&arm->transform(), PrimitiveKind::Capsule, Bounds{{0, 0, 0}, {0.05f, 0.3f, 0.05f}}}};
  // The body moves after the bones were listed, so the pieces must follow the present pose. The
  // arm bone is then at height 1.5 and its top at 1.5 + 0.3 = 1.8.
  body->transform().setPosition({-3, 0, 2});
  SceneView v = SceneCollector{}.collect(e, 1);
  ASSERT_GE(v.solids.size(), 2u);
  const Solid& armPiece = v.solids.back();
  EXPECT_EQ(armPiece.shape, MeshShape::Capsule);
  EXPECT_EQ(armPiece.color, Color(0.2f, 0.4f, 0.9f));
  Vec3 armTop = Vec3(armPiece.model * Vec4(0, 1, 0, 1));  // the capsule's top, 0.3 m over the bone
  EXPECT_NEAR(armTop.x, -3, 1e-5f);
  EXPECT_NEAR(armTop.y, 1.8f, 1e-5f);
  EXPECT_NEAR(armTop.z, 2, 1e-5f);
  skin->setEnabled(false);
  // Disabling the one skin component removes the pieces of both bones, hence two fewer.
  EXPECT_EQ(SceneCollector{}.collect(e, 1).solids.size(), v.solids.size() - 2) << "the body hides with its skin";
}

// The projection must agree with the camera maths: a world point lands on
// the same side of the screen as worldToViewportPoint says.
TEST_F(DrawState, ProjectionAgreesWithTheCameraViewport) {
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  // The collector gets the camera's own aspect, since a different one would scale x differently
  // from the viewport result.
  SceneView v = SceneCollector{}.collect(e, cam->aspect());
  ASSERT_TRUE(v.hasCamera);
  for (Vec3 p : {Vec3(-2, 1, 0), Vec3(2, 1, 0), Vec3(0, 3, 4), Vec3(3, 0, 6)}) {
    Vec4 clip = v.projection * v.view * Vec4(p, 1);
    // A point must lie in front of the camera before its position can be divided by w.
    ASSERT_GT(clip.w, 0);
    Vec3 vp = cam->worldToViewportPoint(p);
    // Viewport coordinates run from 0 to 1 and the divided clip ones from -1 to 1, so 0.75 in the
    // first corresponds to 0.5 in the second.
    EXPECT_NEAR(clip.x / clip.w, vp.x * 2 - 1, 1e-3f);
    EXPECT_NEAR(clip.y / clip.w, vp.y * 2 - 1, 1e-3f);
  }
  scene.camera->setActive(false);
  EXPECT_FALSE(SceneCollector{}.collect(e, 1).hasCamera);
}

// Finds the first shape with the given colour, ignoring alpha because groups change it. Returns
// null when there is none. The pointer refers into the list passed in, so look shapes up again
// after collecting anew.
const UiShape* shapeOfColor(const std::vector<UiLayer>& layers, Color c) {
  for (const UiLayer& l : layers)
    for (const UiShape& s : l.shapes)
      if (Color(s.color.r, s.color.g, s.color.b) == Color(c.r, c.g, c.b)) return &s;
  return nullptr;
}

// Positions are in pixels with y pointing up, so an element 200 by 100 in the top left corner
// spans y from 980 to 1080.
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
  // Group alphas multiply down the tree: the left score is under both groups and gets 0.5 * 0.5 =
  // 0.25, while the right one is only under the canvas and gets 0.5.
  canvas->addComponent<CanvasGroup>()->setAlpha(0.5f);
  e.findByName("LeftScore")->addComponent<CanvasGroup>()->setAlpha(0.5f);
  layers = collectUi(e);
  EXPECT_FLOAT_EQ(shapeOfColor(layers, pd::testing::kLeftCorner)->color.a, 0.25f);
  EXPECT_FLOAT_EQ(shapeOfColor(layers, pd::testing::kRightCorner)->color.a, 0.5f);

  // An image filled to 0 must give no shape at all, just like an inactive object or a disabled
  // text.
  e.findByName("Bar")->getComponent<Image>()->setFillAmount(0);
  e.findByName("RightScore")->setActive(false);
  e.findByName("Score")->getComponent<Text>()->setEnabled(false);
  layers = collectUi(e);
  EXPECT_FALSE(shapeOfColor(layers, pd::testing::kBar));
  EXPECT_FALSE(shapeOfColor(layers, pd::testing::kRightCorner));
  for (const UiShape& s : layers[0].shapes) EXPECT_NE(s.kind, UiShape::Kind::Text);
}

// The popup is created later but has the lower order, 5 against 9, so it must come first in the
// list. This shows that sorting order decides, not creation order.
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
