/*
 * Runs cameras, renderer visibility, material instancing and particle playback on a headless
 * engine. A test sets up objects, lets the runner advance some frames, and then reads counters
 * that small listener components gathered meanwhile, or asks the renderer directly. The runner is
 * built with 0.125, which a binary float holds exactly, and the times given to seconds() here are
 * multiples of it, so the particle test can probe the very moment playback ends. Screen size and
 * time scale are set through static calls, not through an object of the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/math/mathf.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "platform/render/render_module.h"
#include "platform/render/renderer.h"
#include "platform/test/headless_runner.h"

using namespace pd;

namespace {

// Counts the visibility callbacks of its object.
class Watcher : public ComponentOf<Watcher> {
 public:
  // Counts, not flags: a callback repeated without a change shows up as a number that is too high.
  int seen = 0, lost = 0;
  void onBecameVisible() override { ++seen; }
  void onBecameInvisible() override { ++lost; }
};

// On first sight, starts `target` listening to its own renderer.
class Recruiter : public ComponentOf<Recruiter> {
 public:
  // Must be set before the first visibility callback, which dereferences it unchecked.
  GameObject* target = nullptr;
  Watcher* recruit = nullptr;
  void onBecameVisible() override {
    // The null check keeps it to one recruit however often this object comes back into view.
    if (!recruit) recruit = target->addComponent<Watcher>();
  }
};

struct RenderTest : ::testing::Test {
  // Declared before `e`: members are initialised in this order, and `e` binds to the runner's
  // engine.
  HeadlessRunner runner{0.125f};
  Engine& e = runner.engine();
  // The default tag makes the camera a candidate for Camera::main(); pass another to keep it out
  // of that choice.
  Camera* camera(const char* tag = "MainCamera") {
    GameObject* g = e.createObject("cam");
    g->tag = tag;
    return g->addComponent<Camera>();
  }
};

}  // namespace

TEST_F(RenderTest, CameraMapsWorldToViewportScreenAndBack) {
  Camera* cam = camera();
  cam->fieldOfView = 90;
  cam->transform().setPosition(Vec3(0, 1, -10));
  // The tangent of 45 degrees is 1, so half is 10: at depth 10 the view spans y from -9 to 11 and,
  // with the 16:9 aspect, x from about -17.8 to 17.8.
  float half = std::tan(45 * mathf::Deg2Rad) * 10;  // half height at depth 10
  float aspect = 1920.0f / 1080.0f;
  // Viewport x and y run from 0 at the left and bottom edges to 1 at the right and top, and z is
  // the depth in world units. The last row is half a view left of and below the centre, hence (0,
  // 0, 10).
  struct Case {
    Vec3 world, viewport;
  } cases[] = {
      {{0, 1, 0}, {0.5f, 0.5f, 10}},
      {{0, 1 + half, 0}, {0.5f, 1, 10}},
      {{half * aspect, 1, 0}, {1, 0.5f, 10}},
      {{-half * aspect, 1 - half, 0}, {0, 0, 10}},
  };
  for (const Case& c : cases) {
    Vec3 vp = cam->worldToViewportPoint(c.world);
    EXPECT_NEAR(distance(vp, c.viewport), 0, 1e-4) << vp.x << "," << vp.y << "," << vp.z;
  }
  // Pixel coordinates run into the hundreds, where float steps are coarser, so the tolerance is
  // wider than for the viewport.
  EXPECT_NEAR(distance(cam->worldToScreenPoint(Vec3(0, 1, 0)), Vec3(960, 540, 10)), 0, 1e-3);
  // The camera is not rotated yet, so the ray through the middle of the screen has to run along
  // world forward.
  Ray center = cam->screenPointToRay(Vec3(960, 540, 0));
  EXPECT_NEAR(distance(center.direction, vec3::forward), 0, 1e-5);
  // Turned to face +x, the right edge of the view is towards -z.
  cam->transform().setRotation(euler(0, 90, 0));
  // The point is 10 ahead and 1 to the side, where half the view is about 17.8 wide, so x comes to
  // roughly 0.5 + 0.5 / 17.8 = 0.528.
  EXPECT_GT(cam->worldToViewportPoint(Vec3(10, 1, -11)).x, 0.5f);
  Screen::setSize(1000, 1000);
  // No frame runs after the resize: the aspect has to follow the screen at once.
  EXPECT_FLOAT_EQ(cam->aspect(), 1);
  Screen::setSize(0, 10);  // refused
  EXPECT_EQ(Screen::width(), 1000);
}

TEST_F(RenderTest, MainCameraIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
  // Created first on purpose: if creation order alone decided, this one would win over the tagged
  // cameras.
  Camera* other = camera("Untagged");
  Camera* first = camera();
  Camera* second = camera();
  (void)other;
  EXPECT_EQ(Camera::main(), first);
  first->setEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  // The second way of dropping out, through the object instead of the component. The untagged
  // camera is still enabled but is no fallback, so the result is null.
  second->gameObject().setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderTest, VisibilityCallbacksFireOnTransitionsOnly) {
  Camera* cam = camera();
  cam->transform().setPosition(Vec3(0, 0, -10));
  GameObject* thing = e.createObject("flyer");
  auto* r = thing->addComponent<MeshRenderer>();
  auto* w = thing->addComponent<Watcher>();
  // Three frames in view give one callback: staying visible is no transition.
  runner.frames(3);
  EXPECT_EQ(w->seen, 1);
  EXPECT_EQ(w->lost, 0) << "a renderer starts invisible, so no loss first";
  EXPECT_TRUE(r->isVisible());

  thing->transform().setPosition(Vec3(0, 0, -20));  // behind the camera
  runner.frames(2);
  EXPECT_EQ(w->lost, 1);
  thing->transform().setPosition(Vec3(0, 0, 5));
  runner.frames(1);
  EXPECT_EQ(w->seen, 2);
  // A box whose centre is just outside the top edge but pokes in still counts.
  thing->transform().setPosition(Vec3(0, 9, 5));
  runner.frames(1);
  // Still the one loss from before; a test of the centre alone would have made it two.
  EXPECT_EQ(w->lost, 1);
  thing->transform().setPosition(Vec3(0, 0, 2000));
  runner.frames(1);
  EXPECT_EQ(w->lost, 2) << "beyond the far plane";
  thing->transform().setPosition(Vec3(0, 0, 5));
  // Back in view, which the loop below needs: a renderer that is already hidden has no loss to
  // report.
  runner.frames(1);

  struct Hide {
    const char* what;
    std::function<void(bool)> set;
  } hides[] = {
      {"renderer disabled", [&](bool on) { r->setEnabled(on); }},
      {"object inactive", [&](bool on) { thing->setActive(on); }},
      {"camera disabled", [&](bool on) { cam->setEnabled(on); }},
      {"camera hidden", [&](bool on) { cam->gameObject().setActive(on); }},
  };
  for (const Hide& h : hides) {
    // Taken afresh each turn because the counts keep growing. A turn ends with the renderer
    // visible again, ready for the next case.
    int seen = w->seen, lost = w->lost;
    h.set(false);
    // The second frame checks that the loss is not reported again. With the object inactive, the
    // watcher sits on the very object switched off and still has to hear of it.
    runner.frames(2);
    EXPECT_EQ(w->lost, lost + 1) << h.what;
    h.set(true);
    runner.frames(2);
    EXPECT_EQ(w->seen, seen + 1) << h.what;
  }
}

// Renderers nobody listens to are not tested each frame: asking still gives
// the truth, and a listener that joins hears from the next change on.
TEST_F(RenderTest, UnheardRenderersAnswerWhenAskedAndALateListenerHearsOnlyChanges) {
  Camera* cam = camera();
  cam->transform().setPosition(Vec3(0, 0, -10));
  GameObject* thing = e.createObject("quiet");
  auto* r = thing->addComponent<MeshRenderer>();
  runner.frames(2);
  EXPECT_TRUE(r->isVisible());
  thing->transform().setPosition(Vec3(0, 0, -20));
  EXPECT_FALSE(r->isVisible()) << "moved behind the camera, before any pass";
  thing->transform().setPosition(Vec3(0, 0, 5));
  runner.frames(2);
  // Joins after frames in which the renderer was already in view, so there is no change to hear.
  // In the test above the watcher was there before the first frame, and that first sight did
  // count.
  auto* w = thing->addComponent<Watcher>();
  runner.frames(2);
  EXPECT_EQ(w->seen, 0) << "it was in view all along";
  thing->transform().setPosition(Vec3(0, 0, -20));
  runner.frames(1);
  EXPECT_EQ(w->lost, 1);
  EXPECT_FALSE(r->isVisible());
}

TEST_F(RenderTest, MaterialIsAPerRendererInstanceAndSharedWritesReachEveryUser) {
  auto body = Material::create("body", Color::white());
  auto trim = Material::create("trim", Color::black());
  auto* a = e.createObject("a")->addComponent<MeshRenderer>();
  auto* b = e.createObject("b")->addComponent<MeshRenderer>();
  a->setSharedMaterials({body, trim, body});
  b->setSharedMaterials({body, trim, body});

  // The first material() call gives `a` a copy of its own in slot 0, so red lands on the copy and
  // not on `body`.
  a->material()->color = Color::red();
  EXPECT_EQ(body->color, Color::white());
  EXPECT_EQ(b->material()->color, Color::white());
  EXPECT_EQ(a->material(), a->material()) << "made once";
  EXPECT_EQ(a->sharedMaterials()[1], trim) << "material() instances slot 0 only";

  // materials() instances the remaining slots too. The vector is a copy, but its pointers are the
  // renderer's own instances, so a colour written through it sticks while a removed entry does
  // not.
  std::vector<MaterialPtr> list = a->materials();
  list[2]->color = Color::green();
  list.pop_back();  // a copy: the renderer keeps three slots
  EXPECT_EQ(a->materials().size(), 3u);
  EXPECT_EQ(a->materials()[2]->color, Color::green());
  // This read also instances all of b's slots, which the write to b's slot 1 below depends on.
  EXPECT_EQ(b->materials()[2]->color, Color::white());

  b->sharedMaterials()[1]->mainTextureOffset = Vec2(0.5f, 0);  // b has instanced every slot by now
  EXPECT_EQ(trim->mainTextureOffset, Vec2(0, 0));
  auto* c = e.createObject("c")->addComponent<MeshRenderer>();
  c->setSharedMaterial(trim);
  // `c` never asked for an instance, so this is `trim` itself.
  c->sharedMaterial()->mainTextureOffset = Vec2(0.25f, 0);
  EXPECT_EQ(trim->mainTextureOffset, Vec2(0.25f, 0)) << "a shared write changes the asset";

  // Writing the edited copy back keeps the renderer's own instances.
  MaterialPtr tinted = list[0];
  // After pop_back the list held a's instances for slots 0 and 1; the asset `body` now becomes the
  // third entry.
  list.push_back(body);
  a->setMaterials(list);
  EXPECT_EQ(a->materials()[0], tinted);
  EXPECT_NE(a->materials()[2], body) << "the asset in slot 2 is instanced on the next read";
  // Setting replaces the list.
  a->setMaterials({trim});
  EXPECT_EQ(a->materials().size(), 1u);
  // Black comes from `trim`: the red and green instances went with the old list.
  EXPECT_EQ(a->materials()[0]->color, Color::black());
  // A clone gets its own copies of the original's instances.
  GameObject* copy = e.instantiate(a->gameObject());
  auto* ca = copy->getComponent<MeshRenderer>();
  ca->material()->color = Color::blue();
  // Both had a black instance of `trim`; blue must reach the clone's alone.
  EXPECT_EQ(a->material()->color, Color::black());
}

TEST_F(RenderTest, ParticleSystemPlaysForDurationPlusLifetimeOfScaledTime) {
  GameObject* g = e.createObject("puff");
  // Inactive before the component is added, so that play on awake waits for the activation below.
  g->setActive(false);
  auto* ps = g->addComponent<ParticleSystem>();
  ps->main.loop = false;
  ps->main.duration = 1;
  ps->main.startLifetime = 0.5f;
  // Parented to `g`, so that play() and stop() on the parent system can reach it.
  GameObject* child = e.createObject("sparks", &g->transform());
  auto* sparks = child->addComponent<ParticleSystem>();
  sparks->main.playOnAwake = false;
  sparks->main.loop = true;

  ps->play();
  EXPECT_FALSE(ps->isPlaying()) << "ignored while inactive";
  g->setActive(true);
  EXPECT_TRUE(ps->isPlaying()) << "play on awake";
  EXPECT_FALSE(sparks->isPlaying());
  // At half speed the 1 s duration plus 0.5 s lifetime take 3 s of runner time. After 2.75 s,
  // 1.375 s of scaled time have passed and it still plays; the last 0.25 s brings it to exactly
  // 1.5 s.
  Time::setTimeScale(0.5f);
  runner.seconds(2.75f);
  EXPECT_TRUE(ps->isPlaying());
  // A restart here would leave the system playing at the check below and raise the count to 2.
  ps->play();  // nothing on a playing system
  runner.seconds(0.25f);
  EXPECT_TRUE(ps->isStopped()) << "1.5 s of scaled time";
  // The one start is play on awake; the calls made while inactive and while playing do not count.
  EXPECT_EQ(ps->playCount(), 1);

  ps->play();  // with children
  EXPECT_TRUE(sparks->isPlaying());
  ps->stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(sparks->isPlaying());

  // Started without children and while the parent is stopped, so what follows concerns this system
  // alone.
  sparks->play(false);
  child->setActive(false);
  EXPECT_FALSE(sparks->isPlaying()) << "deactivation stops";
  child->setActive(true);
  EXPECT_FALSE(sparks->isPlaying()) << "no play on awake";
  runner.seconds(10);
  sparks->play(false);
  // The time scale is still 0.5, so this is 5 s of scaled time.
  runner.seconds(10);
  EXPECT_TRUE(sparks->isPlaying()) << "a looping system plays on";
}

// Only renderers with a listener are tested each frame; listeners that join
// or leave, even from another renderer's callback in the same pass, count.
TEST_F(RenderTest, ListenersJoiningAndLeavingAreFollowedWithinTheFrame) {
  Camera* cam = camera();
  cam->transform().setPosition(Vec3(0, 0, -10));
  GameObject* first = e.createObject("first");
  auto* firstView = first->addComponent<MeshRenderer>();
  auto* recruiter = first->addComponent<Recruiter>();
  GameObject* second = e.createObject("second");
  second->addComponent<MeshRenderer>();
  recruiter->target = second;
  // Starts behind the camera, so that the frame in which it comes into view, and recruits, can be
  // chosen. `second` stays in view without a listener.
  first->transform().setPosition(Vec3(0, 0, -20));
  runner.frames(2);
  first->transform().setPosition(Vec3(0, 0, 5));
  // In this pass the recruiter adds a Watcher to `second` from inside its own callback.
  runner.frames(1);
  ASSERT_NE(recruiter->recruit, nullptr);
  // The recruit listened from that same pass, so leaving view now is news.
  second->transform().setPosition(Vec3(0, 0, -20));
  // Were `second` followed only from this pass on, it would be found already out of view, with no
  // change to report, and lost would stay 0.
  runner.frames(1);
  EXPECT_EQ(recruiter->recruit->lost, 1);

  // Removes just the component, the only listener on `first`; the object and its renderer stay.
  e.destroy(recruiter);
  runner.frames(2);  // gone at the end of the first
  first->transform().setPosition(Vec3(0, 0, -20));
  EXPECT_FALSE(firstView->isVisible()) << "unheard again: asked afresh";
}
