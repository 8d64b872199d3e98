/*
 * Exercises breakable crates, barrels and the random choice of prop sets. A hit reaches a crate
 * through the prop rules, or a test calls chickenCheck directly; a prop that breaks releases its
 * content under the field and, for a crate, takes a burst from the second blast pool. The name of
 * the field object decides how the content is released, so each test builds its field under the
 * name it needs. A small receiver component on the content records the messages sent on release.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/crates/bonus_box_control.h"
#include "core/crates/chicken_box_control.h"
#include "core/crates/prop_hit.h"
#include "core/crates/prop_sets.h"
#include "core/effects/particle_repo.h"
#include "core/keys/store_keys.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/crates/prop_templates.h"
#include "scenes/effects/particle_repo_scene.h"

using namespace pd;

namespace {

// A hammer head: on contact it applies the prop rules with its push strength.
class HammerHead : public ComponentOf<HammerHead> {
 public:
  float boxForce = 6;
  int hits = 0;
  // The contact list is checked before its first point is read. A hit is counted when the prop
  // rules report some effect, which includes a crate that is pushed but not broken.
  void onCollisionEnter(const Collision& c) override {
    if (!c.gameObject || c.contacts.empty()) return;
    if (hitProp(*c.gameObject, c.contacts[0].point, boxForce) != PropHit::None) ++hits;
  }
};

// Counts the messages a released object gets.
class Released : public ComponentOf<Released> {
 public:
  int launches = 0;
  bool canGetDamage = false;
  // The messages arrive by name, so these strings have to match what the crate sends; otherwise
  // the counters stay at their defaults. std::get throws if the argument is not a bool.
  void registerMethods(MethodTable& m) override {
    m.add("startPinata", [this] { ++launches; });
    m.addWithArg("setCanGetDamage", [this](const MethodArg& a) { canGetDamage = std::get<bool>(a); });
  }
};

// The members are initialised in declaration order, and each builds on the earlier ones: the
// engine needs the runner, and the set needs the field as its parent. The bonus starts inactive at
// the root, outside the field.
struct Field {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  ParticleRepo* repo;
  Transform& field;
  Transform& set;
  GameObject* bonus;
  explicit Field(const char* fieldName)
      : repo(buildParticleRepo(e)->getComponent<ParticleRepo>()),
        field(e.createObject(fieldName)->transform()),
        set(e.createObject("set", &field)->transform()),
        bonus(e.createObject("bonus")) {
    bonus->addComponent<Released>();
    bonus->setActive(false);
  }
  // Looks at the field's direct children only. The prop set has no Released component and the
  // bonus starts outside the field, so the list is empty until something is released.
  std::vector<GameObject*> releasedUnder() {
    std::vector<GameObject*> out;
    for (Transform* t : field.children())
      if (t->gameObject().getComponent<Released>()) out.push_back(&t->gameObject());
    return out;
  }
};

// Released objects keep their pitch and turn less than a degree off zero yaw.
bool flatWithin1Degree(const Transform& t, float pitch) { return angle(t.rotation(), euler(pitch, 0, 0)) <= 1.0f; }

}  // namespace

TEST(Crates, AHammerBreaksACrateOnlyWhenItIsBreakable) {
  struct Case {
    bool bomba;
    int whatChicken;
    bool breaks;
  } cases[] = {{true, 1, true}, {false, 1, false}, {true, 0, false}};
  // Breaking needs both the breakable flag and a whatChicken of 1. The other two rows drop one
  // condition each and expect a push instead.
  for (const Case& c : cases) {
    Field f("1_Hammer");
    GameObject* crate = buildCrate(f.e, f.set, f.field, Vec3(0, 0.5f, 0), {f.bonus}, c.bomba);
    crate->getComponent<Rigidbody>()->setUseGravity(false);
    crate->getComponent<BonusBoxControl>()->whatChicken = c.whatChicken;
    // The Ref turns empty once the crate is destroyed, while the raw pointer would dangle.
    Ref<GameObject> crateRef(crate);
    const int bursts = f.repo->tntParts2.size();

    GameObject* head = f.e.createObject("hammerHead");
    head->transform().setPosition(Vec3(-3, 0.5f, 0));
    head->addComponent<SphereCollider>()->setRadius(0.3f);
    auto* body = head->addComponent<Rigidbody>();
    body->setUseGravity(false);
    // From 3 units away at speed 12 the head reaches the crate in under 0.25 s, so the 0.5 s run
    // covers the contact and its result.
    body->setVelocity(Vec3(12, 0, 0));
    auto* hammer = head->addComponent<HammerHead>();
    f.runner.seconds(0.5f);

    EXPECT_GE(hammer->hits, 1) << c.bomba << c.whatChicken;
    EXPECT_EQ(!crateRef, c.breaks) << c.bomba << c.whatChicken;
    auto released = f.releasedUnder();
    // Asserted rather than expected, because the first element is read below.
    ASSERT_EQ(released.size(), c.breaks ? 1u : 0u);
    EXPECT_EQ(f.repo->tntParts2.size(), bursts - (c.breaks ? 1 : 0));
    if (c.breaks) {
      GameObject* out = released[0];
      EXPECT_TRUE(out->activeSelf());
      EXPECT_NEAR(distance(out->transform().position(), Vec3(0, 0.5f, 0)), 0, 0.5f);
      EXPECT_TRUE(flatWithin1Degree(out->transform(), -90));
      EXPECT_EQ(f.repo->whatTnt2->whatTnt, 2);
    } else {
      EXPECT_GT(crateRef->getComponent<Rigidbody>()->velocity().x, 0.5f);  // pushed away
    }
  }
}

TEST(Crates, HunterCratesLaunchTheirPinataAndSlicerCratesFreeASliceableChicken) {
  {
    Field f("3_Hunter");
    // The field is moved off the origin to tell local from world coordinates: the content must
    // land at local (2, 0, 3), which is (7, 0, 8) in the world.
    f.field.setPosition(Vec3(5, 0, 5));
    GameObject* crate = buildCrate(f.e, f.set, f.field, Vec3(2, 0, 3), {f.bonus});
    // The yaw of 30 degrees must be gone after the release, where the rotation is compared with a
    // plain pitch of -90.
    f.bonus->transform().setRotation(euler(0, 30, 0));
    f.runner.frames(1);
    crate->getComponent<BonusBoxControl>()->chickenCheck();
    // Here the linked object itself is moved under the field. The slicer field below releases a
    // copy instead.
    EXPECT_EQ(f.bonus->transform().parent(), &f.field);
    EXPECT_LT(distance(f.bonus->transform().localPosition(), Vec3(2, 0, 3)), 1e-5f);
    EXPECT_TRUE(f.bonus->activeSelf());
    EXPECT_EQ(f.bonus->getComponent<Released>()->launches, 1);
    EXPECT_TRUE(flatWithin1Degree(f.bonus->transform(), -90));
    f.runner.frames(1);
    EXPECT_EQ(f.e.findObjectsOfType<BonusBoxControl>().size(), 0u);
  }
  {
    Field f("2_Slicer");
    GameObject* crate = buildCrate(f.e, f.set, f.field, Vec3(0, 0, 0), {f.bonus});
    f.runner.frames(1);
    crate->getComponent<BonusBoxControl>()->chickenCheck();
    auto released = f.releasedUnder();
    ASSERT_EQ(released.size(), 1u);
    EXPECT_TRUE(released[0]->getComponent<Released>()->canGetDamage);
    EXPECT_TRUE(flatWithin1Degree(released[0]->transform(), 0));
    EXPECT_FALSE(f.bonus->getComponent<Released>()->canGetDamage);  // the template is untouched
  }
}

TEST(Crates, BarrelsFreeAChickenAndSoundOnlyWithSoundOn) {
  for (int whatSound : {1, 0}) {
    Field f("1_Hammer");
    f.e.store().setInt(keys::whatSound, whatSound);
    GameObject* barrel = buildBarrel(f.e, f.set, f.field, Vec3(1, 0, 1));
    auto* b = barrel->getComponent<ChickenBoxControl>();
    auto* sound = f.e.createObject("hit")->addComponent<AudioSource>();
    // With play on awake off, the play count holds just the sounds caused by hits.
    sound->playOnAwake = false;
    sound->clip = AudioClip::make("barrelHit");
    b->barrelHitSounds = {sound};
    b->chicken = f.bonus;
    f.runner.frames(1);  // no match controller: the barrel keeps its own links
    b->chickenCheck();
    // The second call must change nothing: still one chicken and, with sound on, one play.
    b->chickenCheck();  // already broken
    EXPECT_EQ(sound->playCount(), whatSound == 1 ? 1 : 0);
    auto released = f.releasedUnder();
    ASSERT_EQ(released.size(), 1u);
    EXPECT_TRUE(flatWithin1Degree(released[0]->transform(), 0));
  }
}

// Kind 0 shows one of the two box sets, kind 1 the barrel set and kind 2 nothing. A fresh engine
// with a fixed seed for each round makes the draws repeatable.
TEST(Crates, SetStarterShowsAtMostOneSetOfTheDrawnKind) {
  int seen[3] = {};
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    HeadlessRunner runner;
    Engine& e = runner.engine();
    e.random().seed(seed);
    Transform& field = e.createObject("field")->transform();
    std::vector<GameObject*> boxes = {buildPropSet(e, field, "boxes A"), buildPropSet(e, field, "boxes B")};
    std::vector<GameObject*> barrels = {buildPropSet(e, field, "barrels A")};
    auto* starter = buildPropSets(e, field, boxes, barrels);
    runner.frames(1);
    int shownBoxes = boxes[0]->activeSelf() + boxes[1]->activeSelf();
    int shownBarrels = barrels[0]->activeSelf();
    EXPECT_EQ(shownBoxes, starter->whatType == 0 ? 1 : 0);
    EXPECT_EQ(shownBarrels, starter->whatType == 1 ? 1 : 0);
    ++seen[starter->whatType];
  }
  // Each of the three kinds has to come up within the thirty seeds, or the checks above would not
  // have covered it.
  for (int n : seen) EXPECT_GT(n, 0);
}
