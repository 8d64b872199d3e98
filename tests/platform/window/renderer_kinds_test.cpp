// Every kind of renderer in a real window: one small scene per kind, each
// looked for in the screenshot where the camera maths puts it and in the
// colour it asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/window/game_window.h"
#include "tests/support/screen_probe.h"
#include "tests/support/window_suite.h"

using namespace pd;
using namespace pd::window;
using pd::testing::Blob;
using pd::testing::findBlob;
using pd::testing::pixelAt;

namespace {

constexpr int kWidth = 960, kHeight = 540;

// Compares a pixel's bytes with a colour whose channels run from 0 to 1. With the default
// tolerance, magenta accepts red and blue from 243 up and green up to 12, so it suits colours that
// reach the screen unshaded.
bool near(const uint8_t* p, Color c, int tolerance = 12) {
  return std::abs(p[0] - c.r * 255) <= tolerance && std::abs(p[1] - c.g * 255) <= tolerance &&
         std::abs(p[2] - c.b * 255) <= tolerance;
}
bool magenta(const uint8_t* p) { return near(p, Color(1, 0, 1)); }
bool cyan(const uint8_t* p) { return near(p, Color(0, 1, 1)); }
bool yellow(const uint8_t* p) { return near(p, Color(1, 1, 0)); }
// Asks for a clear lead over the other channels instead of an exact value, because overlapping or
// shaded pixels vary. The burst's colour is about (26, 255, 51) and passes easily.
bool green(const uint8_t* p) { return p[1] > 150 && p[1] > p[0] + 60 && p[1] > p[2] + 60; }
// The floor is low because the capsule is lit: its shaded side is much darker than its material
// colour but still mostly red.
bool red(const uint8_t* p) { return p[0] > 90 && p[0] > p[1] + 50 && p[0] > p[2] + 50; }
bool white(const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }
int brightness(const uint8_t* p) { return p[0] + p[1] + p[2]; }

// Slides its object along +x.
class Slide : public ComponentOf<Slide> {
 public:
  float speed = 6;
  void update() override { transform().translate(Vec3(speed * engine().time().deltaTime, 0, 0), Space::World); }
};

// A captured frame plus the mapping from the world to its pixels. The mapping asks the live main
// camera, so a check must run while the scene still exists and before the camera moves.
struct Shot {
  RgbImage image;
  // Where a world point shows, in image pixels (rows from the top).
  Vec2 at(Vec3 world) const {
    Vec3 s = Camera::main()->worldToScreenPoint(world);
    // Screen points count y from the bottom and image rows count from the top. In a 540 pixel high
    // image, y = 500 becomes row 40.
    return Vec2(s.x, static_cast<float>(image.height) - s.y);
  }
};

// One scene and its expectations. The build function adds to a world that already has a camera and
// a sun. When change is set, checkChanged must be set too, because calling an empty std::function
// throws.
struct KindCase {
  const char* name;
  std::function<void(Engine&)> build;
  int frames;  // of 1/60 s before the screenshot
  std::function<void(const Shot&)> check;
  // Optionally a change to the scene and what the next frame shows of it.
  std::function<void(Engine&)> change = {};
  std::function<void(const Shot&)> checkChanged = {};
};

GameObject* meshAt(Engine& e, PrimitiveKind kind, Vec3 at, Color c) {
  // The TextureOffset case finds its wall again by this name.
  GameObject* g = e.createObject("Solid");
  g->transform().setPosition(at);
  auto* r = g->addComponent<MeshRenderer>();
  r->primitive = kind;
  r->setSharedMaterial(Material::create("solid", c));
  return g;
}

// A wall of 4 x 1 m facing the camera, its material's checks scrolled by `offset`.
void belt(Engine& e, Vec2 offset) {
  GameObject* g = meshAt(e, PrimitiveKind::Box, {0, 0, 0}, Color::white());
  g->transform().setLocalScale({4, 1, 0.1f});
  auto m = g->getComponent<MeshRenderer>()->material();
  m->texture = "belt";
  // A check is 1 m wide on the 4 m wall, a quarter of the texture, so an offset of 0.125 moves the
  // pattern by 0.5 m. That is exactly one probe step in beltChecks, which turns 1 1 0 0 1 1 0 0
  // into 1 0 0 1 1 0 0 1.
  m->mainTextureOffset = offset;
}

// Light or dark along the belt, at eight points a half check apart.
std::vector<bool> beltChecks(const Shot& s) {
  std::vector<int> level;
  for (int i = 0; i < 8; ++i) {
    // The probes run from x = -1.75 to 1.75 in steps of 0.5 and lie on the front face: the wall is
    // 0.1 m thick, so that face is at z = -0.05.
    Vec2 p = s.at(Vec3(-1.75f + 0.5f * static_cast<float>(i), 0.2f, -0.05f));
    level.push_back(brightness(pixelAt(s.image, static_cast<int>(p.x), static_cast<int>(p.y))));
  }
  auto [lo, hi] = std::minmax_element(level.begin(), level.end());
  EXPECT_GT(*hi - *lo, 60) << "no pattern";
  std::vector<bool> light;
  // The threshold is halfway between the darkest and the brightest probe, so the result does not
  // depend on how strongly the sun lights the wall. Levels of 300 and 600 would split at 450.
  for (int v : level) light.push_back(v > (*lo + *hi) / 2);
  return light;
}

// The scenes, built around z = 0, where the camera looks. Expected positions and sizes come from
// Shot::at and not from fixed pixel numbers, so they follow the camera if it is changed. The text
// case is the exception, since it lives on the canvas.
std::vector<KindCase> kindCases() {
  return {
      {"Sprite",
       [](Engine& e) {
         GameObject* g = e.createObject("Crosshair");
         g->transform().setPosition({-2, 1, 0});
         auto* s = g->addComponent<SpriteRenderer>();
         s->color = Color(1, 0, 1);
         s->localBounds.extents = {0.5f, 0.5f, 0};
       },
       2,
       [](const Shot& s) {
         Blob b = findBlob(s.image, magenta);
         Vec2 c = s.at({-2, 1, 0});
         EXPECT_NEAR(b.x, c.x, 3);
         EXPECT_NEAR(b.y, c.y, 3);
         // A 1 m square: as many pixels as the camera makes of it, unlit.
         float side = s.at({-1.5f, 1, 0}).x - s.at({-2.5f, 1, 0}).x;
         // The area is compared as well as the centre, so a sprite of the wrong size fails. If a
         // metre were 74 pixels, this would expect 5476 pixels, give or take a tenth.
         EXPECT_NEAR(b.count, side * side, side * side * 0.1f);
       }},
      {"Line",
       [](Engine& e) {
         auto* l = e.createObject("Laser")->addComponent<LineRenderer>();
         l->setPositions({{-3, -1, 0}, {3, -1, 0}});
         l->startWidth = l->endWidth = 0.2f;
         l->startColor = l->endColor = Color(0, 1, 1);
       },
       2,
       [](const Shot& s) {
         Blob b = findBlob(s.image, cyan);
         Vec2 from = s.at({-3, -1, 0}), to = s.at({3, -1, 0}), mid = s.at({0, -1, 0});
         EXPECT_NEAR(b.x, mid.x, 3);
         EXPECT_NEAR(b.y, mid.y, 3);
         // Rows grow downward, so the lower edge minus the upper edge gives a positive thickness.
         float thick = s.at({0, -1.1f, 0}).y - s.at({0, -0.9f, 0}).y;
         EXPECT_NEAR(b.count, (to.x - from.x) * thick, (to.x - from.x) * thick * 0.15f);
       }},
      {"Trail",
       [](Engine& e) {
         GameObject* g = e.createObject("Comet");
         g->transform().setPosition({-3, 0, 0});
         auto* t = g->addComponent<TrailRenderer>();
         t->startWidth = t->endWidth = 0.3f;
         t->startColor = t->endColor = Color(1, 1, 0);
         // At 6 m/s for 60 frames of 1/60 s the comet goes from x = -3 to about 3. The probes at
         // -2.5, 0 and 2.5 are then behind it, and the one at 4 has not been reached. The trail at
         // -2.5 is over 0.9 s old by then and must not have faded.
         g->addComponent<Slide>();
       },
       60,
       [](const Shot& s) {
         // Behind the comet, all the way back to where it set out.
         for (float x : {-2.5f, 0.0f, 2.5f}) {
           Vec2 p = s.at({x, 0, 0});
           EXPECT_TRUE(yellow(pixelAt(s.image, static_cast<int>(p.x), static_cast<int>(p.y)))) << x;
         }
         Vec2 ahead = s.at({4, 0, 0});
         EXPECT_FALSE(yellow(pixelAt(s.image, static_cast<int>(ahead.x), static_cast<int>(ahead.y))));
       }},
      {"ParticleBurst",
       [](Engine& e) {
         GameObject* g = e.createObject("Sparks");
         g->transform().setPosition({2, 1, 0});
         auto* p = g->addComponent<ParticleSystem>();
         // Without looping and with a rate of zero, the 40 burst particles are the whole effect.
         // Their lifetime of 1 s outlasts the 0.25 s before the screenshot, so none has gone by
         // then.
         p->main.loop = false;
         p->main.duration = 0.2f;
         p->main.startLifetime = 1;
         p->main.startSize = 0.4f;
         p->main.startSpeed = 2;
         p->main.startColor = Color(0.1f, 1, 0.2f);
         p->emission.rateOverTime = 0;
         p->emission.burstCount = 40;
       },
       15,
       [](const Shot& s) {
         Blob b = findBlob(s.image, green);
         Vec2 c = s.at({2, 1, 0});
         float metre = s.at({3, 1, 0}).x - c.x;
         EXPECT_GT(b.count, 200);
         // The tolerance is wide because the average position of 40 flying particles need not fall
         // exactly on the point they left.
         EXPECT_NEAR(b.x, c.x, metre * 0.4f);
         EXPECT_NEAR(b.y, c.y, metre * 0.4f);
         // Spread out from where it burst: 2 m/s for a quarter second.
         Blob inner = findBlob(s.image, green, static_cast<int>(c.x - metre * 0.15f), static_cast<int>(c.y - metre * 0.15f),
                               static_cast<int>(c.x + metre * 0.15f), static_cast<int>(c.y + metre * 0.15f));
         // The inner box is 0.3 m on a side. Particles of 0.4 m that had all stayed put would have
         // more than half their area in it (0.09 of 0.16), so this fails unless they moved apart.
         EXPECT_LT(inner.count, b.count / 2);
       }},
      {"TextureOffset",
       [](Engine& e) { belt(e, {0, 0}); },
       2,
       // Four checks across the belt, two probes to a check...
       [](const Shot& s) { EXPECT_EQ(beltChecks(s), (std::vector<bool>{1, 1, 0, 0, 1, 1, 0, 0})); },
       [](Engine& e) { e.findByName("Solid")->getComponent<MeshRenderer>()->material()->mainTextureOffset = {0.125f, 0}; },
       // ...and scrolled by half a check, each pair straddles a change.
       [](const Shot& s) { EXPECT_EQ(beltChecks(s), (std::vector<bool>{1, 0, 0, 1, 1, 0, 0, 1})); }},
      {"Capsule",
       [](Engine& e) { meshAt(e, PrimitiveKind::Capsule, {-1, 0, 0}, Color(0.9f, 0.1f, 0.1f)); },
       2,
       [](const Shot& s) {
         Vec2 top = s.at({-1, 1, 0}), bottom = s.at({-1, -1, 0}), side = s.at({-0.5f, 0, 0});
         Blob b = findBlob(s.image, red);
         EXPECT_NEAR(b.x, s.at({-1, 0, 0}).x, 3);
         // Half the projected width, taken from the axis to the side at mid height. It also gives
         // the box corner probed below.
         float halfWidth = side.x - s.at({-1, 0, 0}).x;
         // 2 m tall and 1 m across, with round ends: its box's corners stay empty.
         EXPECT_NEAR(b.count, (bottom.y - top.y) * 2 * halfWidth * 0.93f, (bottom.y - top.y) * 2 * halfWidth * 0.08f);
         EXPECT_TRUE(red(pixelAt(s.image, static_cast<int>(top.x), static_cast<int>(top.y) + 3)));
         // A straight-sided shape would also pass the area check, whose range reaches 1.01 of the
         // box. This corner tells the two apart, as a round end leaves it empty. Both probes sit 3
         // pixels inside the box to stay off its blurred edge.
         EXPECT_FALSE(red(pixelAt(s.image, static_cast<int>(top.x + halfWidth - 3), static_cast<int>(top.y) + 3)));
       }},
      {"WrappedText",
       [](Engine& e) {
         Canvas* canvas = ui::createCanvas(e, "Canvas");
         RectTransform* r = ui::createElement(e, "Note", canvas->transform(), {600, 400});
         r->setAnchors({0, 1}, {0, 1});
         // With anchor and pivot both at the top left, the position below is the offset of the
         // rect's own top left corner, and a negative y moves it down.
         r->setPivot({0, 1});
         r->setAnchoredPosition({100, -100});  // canvas (100..700, 580..980)
         auto* t = r->gameObject().addComponent<Text>();
         t->text = "the quick brown fox jumps over the lazy dog and keeps on running far away";
         t->fontSize = 48;
         t->alignment = TextAnchor::UpperLeft;
       },
       1,
       [](const Shot& s) {
         // The canvas is twice the window: the rect is x 50..350, y 50..250.
         Blob ink = findBlob(s.image, white);
         EXPECT_GT(ink.count, 500);
         // Unwrapped text would run past the right edge at 350. The 5 extra pixels leave room for
         // soft glyph edges.
         EXPECT_EQ(findBlob(s.image, white, 355, 0, kWidth, kHeight).count, 0) << "ink right of the rect";
         EXPECT_EQ(findBlob(s.image, white, 0, 0, 50, kHeight).count, 0) << "ink left of the rect";
         EXPECT_GT(findBlob(s.image, white, 50, 50, 65, 250).count, 20) << "not against the left edge";
         // Lines of 24 pixels from the top: ink in at least three of them.
         int lines = 0;
         // Each band with more than 30 white pixels adds one. The bands are 28 pixels high, so a
         // single line of 24 pixels can touch two at most, and a count of three shows that the
         // text wrapped.
         for (int y = 50; y < 250; y += 28) lines += findBlob(s.image, white, 50, y, 350, y + 28).count > 30;
         EXPECT_GE(lines, 3);
       }},
  };
}

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// The fixture already has a base class, so the parameter comes through WithParamInterface and not
// through TestWithParam, which would bring in a second test base.
class RendererKinds : public pd::testing::WindowSuite, public ::testing::WithParamInterface<KindCase> {};

TEST_P(RendererKinds, ShowWhereAndInTheColourTheyShould) {
  const KindCase& c = GetParam();
  // Declared before the window, so it is destroyed after it and the engine outlives the window
  // that was given a reference to it.
  HeadlessRunner runner;
  Engine& e = runner.engine();
  GameObject* cam = e.createObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().setPosition({0, 0, -10});
  cam->addComponent<Camera>()->fieldOfView = 40;
  GameObject* sun = e.createObject("Sun");
  sun->transform().setEulerAngles({30, 20, 0});
  sun->addComponent<Light>()->type = LightType::Directional;
  c.build(e);

  WindowOptions o;
  o.width = kWidth;
  o.height = kHeight;
  // Scene time comes from the fixed step passed to frame, so waiting for the display would slow
  // the test without changing the picture.
  o.vsync = false;
  GameWindow w(e, o);
  ASSERT_TRUE(w.open());
  for (int i = 0; i < c.frames; ++i) {
    ASSERT_TRUE(w.pumpEvents());
    w.frame(1.0f / 60);
  }
  Shot shot{w.capture()};
  // Fatal, because the probes and search areas in the checks assume this size.
  ASSERT_EQ(shot.image.width, kWidth);
  c.check(shot);
  if (!c.change) return;
  c.change(e);
  // One more frame is needed to draw the change. It is also the sole frame between the two
  // screenshots, so a difference between them comes from the change.
  w.frame(1.0f / 60);
  c.checkChanged(Shot{w.capture()});
}

// GoogleTest wants unique names made of letters, digits and underscores, so a new case needs a
// name without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Scenes, RendererKinds, ::testing::ValuesIn(kindCases()),
                         [](const ::testing::TestParamInfo<KindCase>& i) { return std::string(i.param.name); });

}  // namespace
