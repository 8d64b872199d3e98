/*
 * Builds a fixed world whose colours and places the window tests look for in screenshots. The
 * builder makes the camera and sun first, then the solids, then a canvas with its images and text,
 * and hands back pointers to the objects that tests follow. The engine creates the objects, and
 * the pointers in the result are plain references to them. Moving or recolouring anything here
 * shifts what the pixel checks expect.
 */
#include "tests/platform/window/window_scene.h"

#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace pd::testing {

namespace {
class KeyMover : public ComponentOf<KeyMover> {
 public:
  KeyCode key = kMoveBlueKey;
  float speed = 3;
  void update() override {
    // The key is polled each update, so motion lasts as long as the key is held. Scaling by the
    // frame time makes it 3 m/s at any frame rate, and world space keeps it along +x however the
    // object is turned.
    if (Input::getKey(key)) transform().translate(Vec3(speed * engine().time().deltaTime, 0, 0), Space::World);
  }
};

GameObject* solid(Engine& e, const char* name, PrimitiveKind kind, Vec3 pos, Color c) {
  GameObject* g = e.createObject(name);
  g->transform().setPosition(pos);
  auto* r = g->addComponent<MeshRenderer>();
  r->primitive = kind;
  r->setSharedMaterial(Material::create(std::string(name) + " material", c));
  return g;
}

Image* image(Engine& e, const char* name, Transform& parent, Vec2 anchor, Vec2 size, Color c) {
  RectTransform* r = ui::createElement(e, name, parent, size);
  r->setAnchors(anchor, anchor);
  // Using one point as both anchor and pivot puts the image flush against that edge or corner:
  // with (1, 1) its top right corner meets the canvas's, and it grows inward.
  r->setPivot(anchor);
  r->setAnchoredPosition({0, 0});
  auto* img = r->gameObject().addComponent<Image>();
  img->color = c;
  return img;
}
}  // namespace

WindowScene buildWindowScene(Engine& e) {
  WindowScene s;
  s.camera = e.createObject("Main Camera");
  s.camera->tag = "MainCamera";
  s.camera->transform().setPosition({0, 4, -9});
  s.camera->transform().lookAt(Vec3(0, 1, 0));
  s.camera->addComponent<Camera>()->fieldOfView = 50;

  GameObject* sun = e.createObject("Sun");
  sun->transform().setEulerAngles({50, -30, 0});
  sun->addComponent<Light>()->type = LightType::Directional;

  solid(e, "Ground", PrimitiveKind::Plane, {0, 0, 0}, Color(0.55f, 0.6f, 0.5f));
  s.blue = solid(e, "Blue", PrimitiveKind::Capsule, {-2, 1, 0}, kBlue);
  s.blue->addComponent<KeyMover>();
  s.red = solid(e, "Red", PrimitiveKind::Capsule, {2, 1, 0}, kRed);
  solid(e, "Crate", PrimitiveKind::Box, {0, 0.5f, 3}, Color(0.6f, 0.45f, 0.3f));

  Canvas* canvas = ui::createCanvas(e, "Canvas");
  Transform& root = canvas->transform();
  image(e, "Panel", root, {0.5f, 1}, {800, 120}, Color(0.1f, 0.1f, 0.1f, 0.7f));
  image(e, "LeftScore", root, {0, 1}, {200, 100}, kLeftCorner);
  image(e, "RightScore", root, {1, 1}, {200, 100}, kRightCorner);
  // The right half stays unfilled, which lets a test compare both sides of the middle.
  image(e, "Bar", root, {0.5f, 0}, {600, 40}, kBar)->setFillAmount(0.5f);
  RectTransform* label = ui::createElement(e, "Score", root, {400, 100});
  label->setAnchors({0.5f, 1}, {0.5f, 1});
  label->setPivot({0.5f, 1});
  label->setAnchoredPosition({0, -10});
  label->gameObject().addComponent<Text>()->text = "3 : 2";
  return s;
}

}  // namespace pd::testing
