/*
 * Checks which contact callbacks reach which objects, and how often, as bodies land, cross
 * triggers, switch off or gain listeners. A logging component turns each callback into a string; a
 * test moves objects by transform or velocity, advances whole physics steps of 0.02 s, then counts
 * the strings. Two tables run a shared test body over several cases, one of static, kinematic and
 * dynamic pairs and one of mover shapes. The walks through a box zone clear the log before each
 * step, so what they read belongs to that step alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/collision.h"
#include "tests/platform/physics/physics_fixture.h"

using namespace pd;
using pd::testing::PhysicsTest;

namespace {

// Notes every contact callback as "<kind>:<other object>".
struct ContactLog final : ComponentOf<ContactLog> {
  std::vector<std::string> events;
  Vec3 firstNormal{0};
  Vec3 relativeVelocity{0};
  // Makes the object deactivate itself from inside its own enter callback, while other callbacks
  // of the same step may still be waiting.
  bool switchOffOnEnter = false;
  int count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
  void onCollisionEnter(const Collision& c) override {
    events.push_back("enter:" + c.gameObject->name);
    // A collision may come without contact points, so the normal is read only when there is one; a
    // later enter that has contacts overwrites it.
    if (!c.contacts.empty()) firstNormal = c.contacts[0].normal;
    relativeVelocity = c.relativeVelocity;
    if (switchOffOnEnter) gameObject().setActive(false);
  }
  void onCollisionStay(const Collision& c) override { events.push_back("stay:" + c.gameObject->name); }
  void onCollisionExit(const Collision& c) override { events.push_back("exit:" + c.gameObject->name); }
  void onTriggerEnter(Collider& c) override {
    events.push_back("tenter:" + c.gameObject().name);
    if (switchOffOnEnter) gameObject().setActive(false);
  }
  void onTriggerStay(Collider& c) override { events.push_back("tstay:" + c.gameObject().name); }
  void onTriggerExit(Collider& c) override { events.push_back("texit:" + c.gameObject().name); }
};

TEST_F(PhysicsTest, ALandingBodyGetsEnterThenStaysWithTheGroundNormalAndImpactVelocity) {
  ground();
  GameObject* b = box("crate", {0, 2, 0});
  auto* log = b->addComponent<ContactLog>();
  // The crate's lower face starts 1.5 m above the ground. With gravity near 9.8 the fall takes
  // about 0.55 s, or 28 of the 75 steps, which leaves far more than ten for stays.
  runner.seconds(1.5f);
  ASSERT_EQ(log->count("enter:Ground"), 1);
  EXPECT_EQ(log->events.front(), "enter:Ground");
  EXPECT_GT(log->count("stay:Ground"), 10);
  EXPECT_NEAR(log->firstNormal.y, 1, 1e-3f) << "out of the ground, towards the crate";
  EXPECT_GT(log->relativeVelocity.y, 4) << "ground minus crate, before the solver";
  // Lifting it off sends one exit.
  b->transform().setPosition({0, 5, 0});
  steps(2);
  EXPECT_EQ(log->count("exit:Ground"), 1);
}

struct PairCase {
  const char* label;
  bool aBody, aKinematic, bBody, bKinematic, bTrigger;
  bool collision, trigger;
};

class PairRules : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairRules, OnlyPairsTheRulesAllowReport) {
  const PairCase& c = GetParam();
  // Without gravity a dynamic body stays on the line of travel instead of falling past the other
  // box.
  world.setGravity({0, 0, 0});
  auto make = [&](const char* name, Vec3 pos, bool hasBody, bool kinematic, bool trigger) {
    GameObject* g = engine.createObject(name);
    g->transform().setPosition(pos);
    g->addComponent<BoxCollider>()->setTrigger(trigger);
    if (hasBody) g->addComponent<Rigidbody>()->setKinematic(kinematic);
    return g->addComponent<ContactLog>();
  };
  ContactLog* a = make("a", {-2, 0, 0}, c.aBody, c.aKinematic, false);
  ContactLog* b = make("b", {0, 0, 0}, c.bBody, c.bKinematic, c.bTrigger);
  steps(1);
  // Move a through b as kinematic motion or with a velocity.
  for (int i = 0; i < 80; ++i) {
    // The velocity is set again before every step, since contact with b would change it. At 2.5
    // m/s a 0.02 s step covers 0.05 m, the same stride as the translate below, so an unblocked
    // mover goes from x = -2 to x = 2 in 80 steps.
    if (c.aBody && !c.aKinematic)
      a->gameObject().getComponent<Rigidbody>()->setVelocity({2.5f, 0, 0});
    else
      a->transform().translate({0.05f, 0, 0}, Space::World);
    steps(1);
  }
  // Either log is enough, so a row that expects nothing fails even if just one side hears an
  // event.
  bool anyCollision = a->count("enter:b") > 0 || b->count("enter:a") > 0;
  bool anyTrigger = a->count("tenter:b") > 0 || b->count("tenter:a") > 0;
  EXPECT_EQ(anyCollision, c.collision) << c.label;
  EXPECT_EQ(anyTrigger, c.trigger) << c.label;
  if (c.trigger) {
    EXPECT_EQ(a->count("tenter:b"), 1);
    EXPECT_EQ(b->count("tenter:a"), 1) << "both sides hear a trigger";
    EXPECT_EQ(a->count("texit:b"), 1) << "one exit per pass";
  }
}

// The rows hold two rules. A collision is reported only if at least one side is a dynamic body, so
// kinematic against static or kinematic gives none. A trigger needs a body on either side, and a
// kinematic one is enough; two objects without bodies report nothing even when they overlap.
INSTANTIATE_TEST_SUITE_P(
    Table, PairRules,
    ::testing::Values(PairCase{"dynamic vs static", true, false, false, false, false, true, false},
                      PairCase{"kinematic vs static", true, true, false, false, false, false, false},
                      PairCase{"kinematic vs kinematic", true, true, true, true, false, false, false},
                      PairCase{"kinematic vs dynamic", true, true, true, false, false, true, false},
                      PairCase{"static mover vs static trigger", false, false, false, false, true, false, false},
                      PairCase{"kinematic vs static trigger", true, true, false, false, true, false, true},
                      PairCase{"static vs kinematic trigger", false, false, true, true, true, false, true}));

TEST_F(PhysicsTest, TriggerPassesReportOnceEachAndSwitchedOffObjectsHearNothing) {
  GameObject* zone = sphereTrigger("zone", {0, 0, 0}, 1);
  auto* zoneLog = zone->addComponent<ContactLog>();
  GameObject* mover = box("mover", {-3, 0, 0}, 1, true);
  auto* moverLog = mover->addComponent<ContactLog>();
  steps(1);
  // Puts the mover at one end and steps once, then walks it across in 40 equal moves. From -3 to 3
  // a move is 0.15 m, and the shapes overlap while the centres are within 1 + 0.5 = 1.5 m, so both
  // ends lie outside.
  auto pass = [&](float from, float to) {
    mover->transform().setPosition({from, 0, 0});
    steps(1);
    for (int i = 0; i < 40; ++i) {
      mover->transform().translate({(to - from) / 40, 0, 0}, Space::World);
      steps(1);
    }
  };
  pass(-3, 3);
  pass(3, -3);
  EXPECT_EQ(moverLog->count("tenter:zone"), 2);
  EXPECT_EQ(moverLog->count("texit:zone"), 2);
  EXPECT_EQ(zoneLog->count("tenter:mover"), 2);

  // Switched off inside: no exit now, a fresh enter when switched on inside.
  moverLog->events.clear();
  mover->transform().setPosition({0, 0, 0});
  steps(2);
  EXPECT_EQ(moverLog->count("tenter:zone"), 1);
  mover->setActive(false);
  steps(3);
  mover->setActive(true);
  steps(2);
  EXPECT_EQ(moverLog->count("texit:zone"), 0);
  // Two since the log was cleared: one for the jump to the centre and one for the switch-on. A
  // pair remembered across the switch-off would leave this at 1.
  EXPECT_EQ(moverLog->count("tenter:zone"), 2);
  EXPECT_EQ(zoneLog->count("texit:mover"), 2) << "the two passes; none for the switch-off";

  // A disabled collider: the same.
  mover->getComponent<BoxCollider>()->setEnabled(false);
  steps(2);
  EXPECT_EQ(moverLog->count("texit:zone"), 0);
}

// Stays go only to objects with a stay handler; the set must follow
// components added while a pair is already in touch, and a body hears the
// stays of its child colliders.
TEST_F(PhysicsTest, StaysReachListenersAddedMidTouchAndTheBodyOfAChildCollider) {
  ground();
  GameObject* crate = box("crate", {0, 0.5f, 0});
  GameObject* zone = sphereTrigger("zone", {0, 0.5f, 0}, 1);
  GameObject* rig = engine.createObject("rig");
  rig->transform().setPosition({5, 0.5f, 0});
  rig->addComponent<Rigidbody>();
  GameObject* part = engine.createObject("part", &rig->transform());
  part->addComponent<BoxCollider>();
  // Lets every pair come into touch before any log exists, so the enters are already past. The rig
  // holds the body, while its only collider is on the child part.
  steps(20);
  auto* crateLog = crate->addComponent<ContactLog>();
  auto* zoneLog = zone->addComponent<ContactLog>();
  auto* rigLog = rig->addComponent<ContactLog>();
  // A pair in touch gives one stay per step, so three steps must give exactly three, the first of
  // them in the step right after the logs were added.
  steps(3);
  EXPECT_EQ(crateLog->count("stay:Ground"), 3);
  EXPECT_EQ(crateLog->count("tstay:zone"), 3);
  EXPECT_EQ(crateLog->count("enter:Ground"), 0) << "the pair began before the listener came";
  EXPECT_EQ(zoneLog->count("tstay:crate"), 3);
  EXPECT_EQ(rigLog->count("stay:Ground"), 3);
}

TEST_F(PhysicsTest, AnObjectThatSwitchesItselfOffOnItsFirstHitHearsNoMore) {
  GameObject* a = sphereTrigger("a", {0, 0, 0}, 1);
  GameObject* b = sphereTrigger("b", {0.5f, 0, 0}, 1);
  GameObject* mover = box("mover", {-3, 0, 0}, 1, true);
  auto* log = mover->addComponent<ContactLog>();
  log->switchOffOnEnter = true;
  a->addComponent<ContactLog>();
  b->addComponent<ContactLog>();
  steps(1);
  mover->transform().setPosition({0.2f, 0, 0});  // inside both at once
  steps(1);
  EXPECT_EQ(log->events.size(), 1u) << "the second enter in the same dispatch is dropped";
  EXPECT_FALSE(mover->activeSelf());
}

}  // namespace

namespace {

struct ZoneCase {
  const char* name;
  // Adds the mover's collider and, for the turned box, its rotation. It runs before the body is
  // added, and the walk later sets only the position, so the rotation lasts.
  void (*shape)(GameObject&);
  float halfWidth;  // of the mover along its path
};

class ThroughAZone : public PhysicsTest, public ::testing::WithParamInterface<ZoneCase> {};

}  // namespace

// A mover walking through a box zone deeper than its own size, pausing in
// the middle: it is inside exactly while the shapes overlap, however deep,
// and leaves as the solids part (a box once lingered past the face).
TEST_P(ThroughAZone, InsideExactlyWhileTheShapesOverlap) {
  GameObject* zone = engine.createObject("zone");
  auto* c = zone->addComponent<BoxCollider>();
  c->setSize({2, 2, 2});
  c->setTrigger(true);
  GameObject* mover = engine.createObject("mover");
  GetParam().shape(*mover);
  mover->addComponent<Rigidbody>()->setKinematic(true);
  auto* log = mover->addComponent<ContactLog>();
  // The zone reaches 1 m either side of its centre, so a sphere of radius 0.3 overlaps it while
  // |x| < 1.3. At y = 0.3 each shape stays within the zone's height, which leaves x alone to
  // decide the overlap.
  const float reach = 1 + GetParam().halfWidth;
  bool inside = false;
  float x = -3;
  for (int step = 0; x < 3; ++step) {
    if (step < 50 || step >= 60) x += 0.05f;  // a pause at x = -0.5
    mover->transform().setPosition({x, 0.3f, 0});
    log->events.clear();
    steps(1);
    // The flag carries over from step to step and changes only on an event, so a missed or early
    // exit shows up as a wrong state at the next compared position.
    if (log->count("tenter:zone")) inside = true;
    if (log->count("texit:zone")) inside = false;
    // The skipped band is a little wider than one 0.05 m move, so an event may come a step early
    // or late at the surface but no further from it.
    if (std::abs(std::abs(x) - reach) < 0.06f) continue;  // within a step of the surface
    SCOPED_TRACE(x);
    EXPECT_EQ(inside, std::abs(x) < reach);
    if (inside) {
      EXPECT_TRUE(log->count("tstay:zone") || log->count("tenter:zone"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ThroughAZone,
                         ::testing::Values(ZoneCase{"Capsule",
                                                    [](GameObject& g) {
                                                      auto* s = g.addComponent<CapsuleCollider>();
                                                      s->setRadius(0.25f);
                                                      s->setHeight(1);
                                                    },
                                                    0.25f},
                                           ZoneCase{"Sphere",
                                                    [](GameObject& g) {
                                                      g.addComponent<SphereCollider>()->setRadius(0.3f);
                                                    },
                                                    0.3f},
                                           ZoneCase{"Box", [](GameObject& g) { g.addComponent<BoxCollider>(); }, 0.5f},
                                           ZoneCase{"TurnedBox",
                                                    [](GameObject& g) {
                                                      g.addComponent<BoxCollider>();
                                                      // Turned by 45 degrees, the unit box leads with an
                                                      // edge, and its half width along x grows from 0.5 to
                                                      // 0.5 * 1.41421 = 0.70711.
                                                      g.transform().setEulerAngles({0, 45, 0});
                                                    },
                                                    0.70711f}),
                         [](const ::testing::TestParamInfo<ZoneCase>& i) { return std::string(i.param.name); });

// A body of two boxes on child objects passes through a zone: the zone hears
// each part enter and leave as that part crosses its faces.
TEST_F(PhysicsTest, AZoneTellsThePartsOfABodyApart) {
  GameObject* zone = engine.createObject("zone");
  auto* c = zone->addComponent<BoxCollider>();
  c->setSize({2, 2, 2});
  c->setTrigger(true);
  auto* log = zone->addComponent<ContactLog>();
  GameObject* cart = engine.createObject("cart");
  cart->addComponent<Rigidbody>()->setKinematic(true);
  for (auto [name, x] : {std::pair{"front", 0.6f}, std::pair{"back", -0.6f}}) {
    GameObject* part = engine.createObject(name);
    part->transform().setParent(&cart->transform(), false);
    part->transform().setLocalPosition({x, 0, 0});
    part->addComponent<BoxCollider>()->setSize({0.5f, 0.5f, 0.5f});
  }
  // A part overlaps the zone while its centre is within 1 + 0.25 = 1.25 m. The front is therefore
  // inside for x from -1.85 to 0.65 and the back from -0.65 to 1.85, so for a while both are in at
  // once and the zone must keep them apart.
  bool front = false, back = false;
  int enters = 0, exits = 0;
  for (float x = -3; x < 3; x += 0.05f) {
    cart->transform().setPosition({x, 0, 0.2f});
    log->events.clear();
    steps(1);
    if (log->count("tenter:front")) front = true;
    if (log->count("texit:front")) front = false;
    if (log->count("tenter:back")) back = true;
    if (log->count("texit:back")) back = false;
    enters += log->count("tenter:front") + log->count("tenter:back");
    exits += log->count("texit:front") + log->count("texit:back");
    SCOPED_TRACE(x);
    // Each part spans 0.25 either side of its centre.
    for (auto [inside, centre] : {std::pair{front, x + 0.6f}, std::pair{back, x - 0.6f}})
      if (std::abs(std::abs(centre) - 1.25f) > 0.06f) {
        EXPECT_EQ(inside, std::abs(centre) < 1.25f);
      }
  }
  // One enter and one exit for each part. A part that flickered inside the skipped band would pass
  // the per-step check but not these totals.
  EXPECT_EQ(enters, 2);
  EXPECT_EQ(exits, 2);
}
