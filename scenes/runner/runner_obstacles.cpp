#include "scenes/runner/runner_obstacles.h"

#include <string>

#include "minigames_second/runner/obs_bump_control.h"
#include "minigames_second/runner/obs_control.h"
#include "minigames_second/runner/runner_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/runner/runner_field.h"

namespace pd {

namespace {

constexpr Color kBarColour{0.2f, 0.75f, 0.35f};
constexpr Color kHubColour{0.35f, 0.35f, 0.4f};
constexpr Color kLampColour{1, 0.85f, 0.1f};

// A sweeping part runs at shin height: a runner's tucked feet clear its top
// (0.32 m) for about a third of a second in a tapped jump, twice as long in
// a held one.
constexpr float kPartHeight = 0.22f;  // m, its centre over the tile tops
constexpr float kPartThickness = 0.2f;
// m across the part: a bar at full sweep reaches the computer about 0.45 s
// after the inner zone does, when its jump is well under way.
constexpr float kOuterZone = 5.0f, kInnerZone = 3.0f;
constexpr float kZoneHeight = 2.0f;

// Spinners: a heavy body turning about its hub, held to its track.
constexpr float kSpinnerMass = 40;
constexpr float kSpinDrag = 2;      // angular drag: with the push below, about 3 rad/s
constexpr float kSpinPush = 0.115f;  // rad/s added each physics step

// Half-cycles of the triangle wave per second. The bars sweep at 3 to 4
// m/s, fast enough to pass under a runner jumping on the spot.
struct SweepSpeeds {
  float sideSpinners = 0.15f;
  float middleSpinner = 0.12f;
  float longBar = 0.3f;
  float crossBars[2] = {0.45f, 0.40f};
  float roamingSpinner = 0.1f;
};

Transform* point(Engine& e, Transform& set, const std::string& name, const Vec3& at) {
  GameObject* g = e.createObject(name, &set);
  g->transform().setPosition(at);
  return &g->transform();
}

// The computer's zones around a part whose length runs along its local x.
void zones(Engine& e, Transform& part, float length) {
  auto zone = [&](const char* tag, float across) {
    GameObject* z = e.createObject(tag, &part);
    z->tag = tag;
    z->layer = runnerLayers(e).volumes;
    z->transform().setLocalPosition(Vec3(0, kZoneHeight * 0.5f - kPartHeight, 0));
    auto* c = z->addComponent<BoxCollider>();
    c->setSize(Vec3(length, kZoneHeight, across));
    c->setTrigger(true);
  };
  zone("Box", kOuterZone);
  zone("tntBox", kInnerZone);
}

BoxCollider* solid(GameObject& g, const Vec3& size) {
  auto* c = g.addComponent<BoxCollider>();
  c->setSize(size);
  g.addComponent<obsBumpControl>();
  return c;
}

// A lamp on top that bobs once the obstacle runs.
Animation* lamp(Engine& e, Transform& on, float height) {
  GameObject* l = e.createObject("Lamp", &on);
  l->transform().setLocalPosition(Vec3(0, height, 0));
  addView(*l, PrimitiveKind::Sphere, Vec3(0.3f), kLampColour);
  auto* anim = on.gameObject().addComponent<Animation>();
  anim->playAutomatically = false;
  AnimationClip bob{"obsRun", 0.8f, WrapMode::Loop};
  bob.curves("Lamp").localPosition = {{0, Vec3(0, height, 0)}, {0.4f, Vec3(0, height + 0.2f, 0)},
                                      {0.8f, Vec3(0, height, 0)}};
  anim->addClip(std::move(bob));
  return anim;
}

// A kinematic bar of `length` along its local x, turned by `yaw` degrees.
GameObject* bar(Engine& e, Transform& set, const std::string& name, float length, float yaw, const Vec3& at) {
  GameObject* g = e.createObject(name, &set);
  g->transform().setPosition(at + Vec3(0, kPartHeight, 0));
  g->transform().setEulerAngles(Vec3(0, yaw, 0));
  g->addComponent<Rigidbody>()->setKinematic(true);
  const Vec3 size(length, kPartThickness, 0.3f);
  solid(*g, size);
  addView(*g, PrimitiveKind::Box, size, kBarColour);
  zones(e, g->transform(), length);
  return g;
}

// A spinner: a hub post with an arm through it, one body that may only
// turn about the vertical; its mover carries it along the track.
GameObject* spinner(Engine& e, Transform& set, const std::string& name, float armLength, const Vec3& at) {
  GameObject* g = e.createObject(name, &set);
  g->transform().setPosition(at);
  auto* rb = g->addComponent<Rigidbody>();
  rb->setMass(kSpinnerMass);
  rb->setUseGravity(false);
  rb->setAngularDrag(kSpinDrag);
  rb->setConstraints(RigidbodyConstraints::FreezePosition | RigidbodyConstraints::FreezeRotationX |
                     RigidbodyConstraints::FreezeRotationZ);
  GameObject* hub = e.createObject(name + "Hub", &g->transform());
  hub->transform().setLocalPosition(Vec3(0, 0.65f, 0));
  auto* post = hub->addComponent<CapsuleCollider>();
  post->setRadius(0.3f);
  post->setHeight(1.2f);
  hub->addComponent<obsBumpControl>();
  addView(*hub, PrimitiveKind::Capsule, Vec3(0.6f, 1.2f, 0.6f), kHubColour);
  GameObject* arm = e.createObject(name + "Arm", &g->transform());
  arm->transform().setLocalPosition(Vec3(0, kPartHeight, 0));
  const Vec3 size(armLength, kPartThickness, 0.3f);
  solid(*arm, size);
  addView(*arm, PrimitiveKind::Box, size, kBarColour);
  zones(e, arm->transform(), armLength);
  return g;
}

template <class Mover>
Mover* spinMover(GameObject& s) {
  auto* m = s.addComponent<Mover>();
  m->main = &s.transform();
  m->rb = s.getComponent<Rigidbody>();
  m->torq = kSpinPush;
  return m;
}

obsControl4* roamer(Engine& e, GameObject& s, Transform& set, const std::string& name, const Vec3& a, const Vec3& b,
                    const Vec3& c, float speed) {
  auto* m = spinMover<obsControl4>(s);
  m->a = point(e, set, name + "A", a);
  m->b = point(e, set, name + "B", b);
  m->c = point(e, set, name + "C", c);
  m->speed = speed;
  m->minDif = 0.3f;
  m->obsAnim = lamp(e, s.transform(), 1.5f);
  return m;
}

}  // namespace

void buildRunnerObstacles(Engine& e, Transform& parent, runnerControl& floor, const RunnerFieldLayout& l) {
  const SweepSpeeds speeds;
  const float x = l.tileSpacing;        // over the second column from each end
  const float arm = l.tileSpacing * 0.9f;  // a short arm keeps off the end columns' middles
  const float off = l.halfWidth() + 4;   // beyond the floor, over the water
  floor.obsGroup.clear();
  auto set = [&](int i) {
    GameObject* s = e.createObject("ObstacleSet" + std::to_string(i), &parent);
    s->setActive(false);
    floor.obsGroup.emplace_back(s);
    return &s->transform();
  };

  // Set 0: a spinner over each half drifting front to back, and one that
  // comes in from the far side to the middle.
  Transform* s0 = set(0);
  const float drift = l.tileSpacing * 0.5f;
  for (int side : {0, 1}) {
    const float sx = side == 0 ? -x : x;
    const std::string name = side == 0 ? "SpinnerLeft" : "SpinnerRight";
    GameObject* sp = spinner(e, *s0, name, arm, Vec3(sx, 0, -drift));
    auto* m = spinMover<obsControl>(*sp);
    m->a = point(e, *s0, name + "A", Vec3(sx, 0, side == 0 ? -drift : drift));
    m->b = point(e, *s0, name + "B", Vec3(sx, 0, side == 0 ? drift : -drift));
    m->speed = speeds.sideSpinners;
    m->obsAnim = lamp(e, sp->transform(), 1.5f);
    (side == 0 ? floor.obsControl11 : floor.obsControl12) = m;
  }
  const Vec3 farSide(0, 0, l.halfDepth() + 3);
  GameObject* middle = spinner(e, *s0, "SpinnerMiddle", arm, farSide);
  floor.obsControl13 = roamer(e, *middle, *s0, "SpinnerMiddle", farSide, Vec3(0, 0, drift), Vec3(0, 0, -drift),
                              speeds.middleSpinner);

  // Set 1: a bar as deep as the floor comes in from the left, then sweeps
  // between the two ends.
  Transform* s1 = set(1);
  const float endX = l.tileCentre(l.columns - 1, 0).x;
  GameObject* longBar = bar(e, *s1, "LongBar", 2 * l.halfDepth() + 1, 90, Vec3(-off, 0, 0));
  auto* sweep = longBar->addComponent<obsControl2>();
  sweep->main = &longBar->transform();
  const Vec3 lift(0, kPartHeight, 0);
  sweep->a = point(e, *s1, "LongBarA", Vec3(-off, 0, 0) + lift);
  sweep->b = point(e, *s1, "LongBarB", Vec3(-endX, 0, 0) + lift);
  sweep->c = point(e, *s1, "LongBarC", Vec3(endX, 0, 0) + lift);
  sweep->speed = speeds.longBar;
  sweep->minDif = 0.3f;
  sweep->obsAnim = lamp(e, longBar->transform(), 0.5f);
  floor.obsControl2 = sweep;

  // Set 2: two bars as wide as the floor cross it front to back.
  Transform* s2 = set(2);
  // They turn back short of the edges, so a runner they carry along stays on.
  const float endZ = l.halfDepth() - 0.8f;
  for (int i : {0, 1}) {
    const float from = i == 0 ? -endZ : endZ;
    const std::string name = "CrossBar" + std::to_string(i + 1);
    GameObject* b = bar(e, *s2, name, 2 * l.halfWidth() + 1, 0, Vec3(0, 0, from));
    auto* m = b->addComponent<obsControl3>();
    m->verticalMain = &b->transform();
    m->pos1 = point(e, *s2, name + "From", Vec3(0, kPartHeight, from));
    m->pos2 = point(e, *s2, name + "To", Vec3(0, kPartHeight, -from));
    m->speed = speeds.crossBars[i];
    m->obsAnim = lamp(e, b->transform(), 0.5f);
    (i == 0 ? floor.obsControl31 : floor.obsControl32) = m;
  }

  // Set 3: a long spinner comes in from the far side and roams between the
  // two halves, entering at either end.
  Transform* s3 = set(3);
  GameObject* roaming = spinner(e, *s3, "SpinnerLong", l.tileSpacing * 1.4f, farSide);
  floor.obsControl4 = roamer(e, *roaming, *s3, "SpinnerLong", farSide, Vec3(-x, 0, 0), Vec3(x, 0, 0),
                             speeds.roamingSpinner);
  floor.obsGroupCount = static_cast<int>(floor.obsGroup.size());
}

}  // namespace pd
