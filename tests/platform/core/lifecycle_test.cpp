/*
 * Checks when the engine calls a component's callbacks, and what searches, references and
 * transforms show as objects are loaded, switched, cloned, moved and destroyed. Most tests build a
 * small scene of recorders that write to one shared journal, run some frames and compare the
 * entries and their order. Loading, activating and cloning wake objects at once, while start, the
 * update passes and the removal of destroyed objects need a frame to run. The last test uses
 * component types of its own to check which per-frame methods get called.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/test/headless_runner.h"
#include "tests/platform/core/recorder.h"

using namespace pd;
using pd::testing::Journal;
using pd::testing::Recorder;

namespace {

// An entry that is not there gets the journal's size, which is past every real index. A check that
// one entry comes before another therefore also passes when the second is missing, unless the
// second is itself checked against the size.
size_t indexOf(const Journal& j, const std::string& entry) {
  auto it = std::find(j.begin(), j.end(), entry);
  return it == j.end() ? j.size() : static_cast<size_t>(it - j.begin());
}

// The engine reference is bound to the runner's engine, so runner must stay declared before it.
struct LifecycleTest : ::testing::Test {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();

  // Loading runs the builder before this returns, so pointers and refs a test sets inside it are
  // ready on the next line.
  void scene(std::function<void(Engine&)> build) {
    e.scenes().add("test", 2, std::move(build));
    runner.load("test");
  }
};

}  // namespace

TEST_F(LifecycleTest, LoadedSceneAwakesEverythingBeforeAnyStartAndStartsInCreationOrder) {
  scene([&](Engine& en) {
    en.createObject("a")->addComponent<Recorder>(journal);
    GameObject* b = en.createObject("b");
    b->addComponent<Recorder>(journal);
    en.createObject("c", &b->transform())->addComponent<Recorder>(journal);
  });
  // Awake and enable come as a pair for each object, not as one pass of awakes followed by one of
  // enables.
  Journal expectedLoad = {"a:awake", "a:enable", "b:awake", "b:enable", "c:awake", "c:enable"};
  EXPECT_EQ(*journal, expectedLoad);
  runner.frames(2);  // the first 1/60 s frame is too short for a 0.02 s step
  // Entries 0 to 5 are the load checked above, so 6 to 8 are the first three that the frames
  // added.
  Journal afterFrame(journal->begin() + 6, journal->begin() + 9);
  EXPECT_EQ(afterFrame, (Journal{"a:start", "b:start", "c:start"}));
  // Start comes before the first frame and fixed callbacks.
  EXPECT_LT(indexOf(*journal, "c:start"), indexOf(*journal, "a:update"));
  // This order holds because the first frame had no fixed step. In a frame where one is due, the
  // fixed step runs before update.
  EXPECT_LT(indexOf(*journal, "a:update"), indexOf(*journal, "a:fixed"));
  // Proves that a fixed step was journalled at all, so the two checks above cannot pass through a
  // missing entry.
  EXPECT_LT(indexOf(*journal, "a:fixed"), journal->size());
}

TEST_F(LifecycleTest, ActivationDefersStartSoACallRightAfterItRunsFirst) {
  Recorder* r = nullptr;
  scene([&](Engine& en) {
    GameObject* g = en.createObject("late");
    r = g->addComponent<Recorder>(journal);
    // Switched off while the scene is still being built, before the load wakes its objects.
    g->setActive(false);
  });
  EXPECT_TRUE(journal->empty()) << "inactive objects are not awoken at load";
  runner.frames(1);
  // Awake and enable run inside this call, and start waits for the next frame. The caller can thus
  // still set the component up in between, as the direct note does.
  r->gameObject().setActive(true);
  r->note("called");
  EXPECT_EQ(*journal, (Journal{"late:awake", "late:enable", "late:called"}));
  runner.frames(1);
  EXPECT_EQ(journal->at(3), "late:start");
  // Off and on again: enable and disable only.
  r->gameObject().setActive(false);
  r->gameObject().setActive(true);
  runner.frames(1);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "late:awake"), 1);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "late:start"), 1);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "late:enable"), 2);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoCallbacksButStillAnswersCalls) {
  Recorder* r = nullptr;
  scene([&](Engine& en) { r = en.createObject("x")->addComponent<Recorder>(journal); });
  runner.frames(2);
  // The recorder journals its first update only, so later ones have to be compared by count.
  int updates = r->updates;
  r->setEnabled(false);
  runner.frames(3);
  EXPECT_EQ(r->updates, updates);
  // Calling by name goes through the recorder's method table and not through the frame passes, so
  // being disabled does not stop it.
  EXPECT_TRUE(r->callMethod("ping"));
  EXPECT_EQ(journal->back(), "x:ping");
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndEmptiesRefs) {
  // Refs turn empty once their target is gone, which is what lets the test look at them after the
  // frame. A raw pointer would dangle there.
  Ref<Recorder> ref;
  Ref<GameObject> child;
  scene([&](Engine& en) {
    GameObject* g = en.createObject("doomed");
    ref = g->addComponent<Recorder>(journal);
    child = en.createObject("kid", &g->transform());
  });
  runner.frames(1);
  e.destroy(&ref->gameObject());
  e.destroy(&ref->gameObject());  // twice is harmless
  EXPECT_TRUE(ref) << "still there until the frame ends";
  EXPECT_EQ(e.findByName("doomed"), nullptr) << "finders skip objects pending destruction";
  runner.frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(child) << "children go with their parent";
  // Destruction was asked for twice but must be carried out once.
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "doomed:destroy"), 1);
  EXPECT_LT(indexOf(*journal, "doomed:disable"), indexOf(*journal, "doomed:destroy"));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsInScaledTime) {
  Ref<GameObject> g;
  scene([&](Engine& en) { g = en.createObject("later"); });
  e.destroy(g.get(), 0.5f);
  // The checks fall at 0.4 s and 0.6 s, about six frames of 1/60 s either side of the delay, so
  // rounding to whole frames cannot decide them.
  runner.seconds(0.4f);
  EXPECT_TRUE(g);
  runner.seconds(0.2f);
  EXPECT_FALSE(g);
}

namespace {
// Holds a reference into the template, one out of it and a list, so that cloning is tested on
// single references as well as on those in a container.
class Linked : public ComponentOf<Linked> {
 public:
  Ref<GameObject> inside;
  Ref<GameObject> outside;
  std::vector<Ref<Transform>> parts;
};
}  // namespace

TEST_F(LifecycleTest, InstantiateWakesTheCloneAtOnceAndRemapsInnerReferences) {
  GameObject* tpl = nullptr;
  GameObject* world = nullptr;
  scene([&](Engine& en) {
    world = en.createObject("world");
    tpl = en.createObject("tpl");
    GameObject* part = en.createObject("part", &tpl->transform());
    auto* l = tpl->addComponent<Linked>();
    l->inside = part;
    l->outside = world;
    l->parts = {&part->transform(), &tpl->transform()};
    // With a fixed label the template and its copy write the same entries, so the journal must be
    // cleared before cloning to leave the copy's alone.
    tpl->addComponent<Recorder>(journal, "clone");
  });
  runner.frames(1);
  journal->clear();
  GameObject* clone = e.instantiate(*tpl, Vec3(1, 2, 3), quat::identity);
  EXPECT_EQ(*journal, (Journal{"clone:awake", "clone:enable"}));
  auto* l = clone->getComponent<Linked>();
  ASSERT_NE(l, nullptr);
  // The reference pointed at the template's child, so in the clone it must point at the clone's
  // own child.
  EXPECT_EQ(l->inside.get(), &clone->transform().getChild(0)->gameObject());
  EXPECT_EQ(l->outside.get(), world) << "references outside the template are kept";
  // Element 1 was the template's own transform, so the root of the clone has to be remapped as
  // well as its children.
  EXPECT_EQ(l->parts[1].get(), &clone->transform());
  EXPECT_EQ(clone->transform().position(), Vec3(1, 2, 3));
  runner.frames(1);
  EXPECT_EQ(journal->at(2), "clone:start");
}

TEST_F(LifecycleTest, FindersSeeActiveObjectsOnlyInCreationOrder) {
  scene([&](Engine& en) {
    en.createObject("one")->addComponent<Recorder>(journal);
    GameObject* hidden = en.createObject("two");
    hidden->addComponent<Recorder>(journal);
    hidden->setActive(false);
    en.createObject("three")->addComponent<Recorder>(journal);
  });
  auto all = e.findObjectsOfType<Recorder>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->name(), "one");
  EXPECT_EQ(all[1]->name(), "three");
  EXPECT_EQ(e.findByName("two"), nullptr);
  EXPECT_EQ(e.findObjectOfType<Recorder>()->name(), "one");

  // Searches are kept between changes; every change must show at once.
  auto names = [&] {
    // Every name is followed by a space, so the expected strings end in one too.
    std::string out;
    for (Recorder* r : e.findObjectsOfType<Recorder>()) out += r->name() + " ";
    return out;
  };
  e.findByName("three")->addComponent<Recorder>(journal);
  e.createObject("four")->addComponent<Recorder>(journal);
  // The name appears twice because that object now has two recorders, and a search returns
  // components rather than objects.
  EXPECT_EQ(names(), "one three three four ");
  e.findByName("one")->setActive(false);
  EXPECT_EQ(names(), "three three four ");
  // Takes both recorders of that object away, but not before the next frame has run.
  e.destroy(e.findByName("three"));
  runner.frames(1);
  EXPECT_EQ(names(), "four ");
  EXPECT_EQ(e.findObjectOfType<Recorder>()->name(), "four");
  // A search kept across a burial picks up what comes after it, once.
  e.createObject("five")->addComponent<Recorder>(journal);
  e.destroy(e.findByName("four"));
  runner.frames(1);
  e.createObject("six")->addComponent<Recorder>(journal);
  // The search was last read before these changes, so this one answer must drop the destroyed
  // entry and take in both new ones without doubling any.
  EXPECT_EQ(names(), "five six ");
}

TEST(Transform, WorldPoseComposesThroughScaledRotatedParents) {
  HeadlessRunner r;
  GameObject* p = r.engine().createObject("p");
  GameObject* c = r.engine().createObject("c", &p->transform());
  p->transform().setLocalPosition(Vec3(10, 0, 0));
  p->transform().setLocalRotation(euler(0, 90, 0));
  p->transform().setLocalScale(Vec3(2));
  c->transform().setLocalPosition(Vec3(0, 0, 1));
  // The child's local z of 1 is scaled by 2, turned onto x and added to the parent's 10, which
  // gives 12.
  Vec3 w = c->transform().position();
  EXPECT_NEAR(w.x, 12, 1e-4);  // +z turned by +90 about y points at +x
  EXPECT_NEAR(w.z, 0, 1e-4);
  c->transform().setPosition(Vec3(10, 4, 0));
  // A world height of 4 under a parent scaled by 2 is a local height of 2.
  EXPECT_NEAR(c->transform().localPosition().y, 2, 1e-4);
  // Reparenting keeps the world pose.
  c->transform().setParent(nullptr);
  EXPECT_NEAR(c->transform().position().y, 4, 1e-4);
}

// Whether an object is active is cached between changes; every kind of change
// anywhere above it must show at once.
TEST_F(LifecycleTest, ActiveInHierarchyFollowsEveryChangeAbove) {
  GameObject* top = e.createObject("top");
  GameObject* mid = e.createObject("mid", &top->transform());
  GameObject* leaf = e.createObject("leaf", &mid->transform());
  GameObject* other = e.createObject("other");
  // Asking now gets an answer cached, so the checks below would show one that was wrongly kept.
  EXPECT_TRUE(leaf->activeInHierarchy());
  top->setActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy()) << "a grandparent switched off";
  top->setActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy());
  other->setActive(false);
  // The leaf itself is not touched; the change is two levels above it and must still reach it.
  mid->transform().setParent(&other->transform());
  EXPECT_FALSE(leaf->activeInHierarchy()) << "moved under a switched-off parent";
  mid->transform().setParent(nullptr);
  EXPECT_TRUE(leaf->activeInHierarchy()) << "moved out again";
  // The clone is placed under a switched-off parent, so its leaf must be inactive although the
  // original's is active.
  GameObject* copy = e.instantiate(*mid, &other->transform());
  EXPECT_FALSE(copy->transform().find("leaf")->gameObject().activeInHierarchy()) << "a clone under it";
}

namespace {

// The engine calls only the per-frame methods a type overrides; every way a
// game type can override one must still be called.
struct FrameLog {
  // Empty until the test sets it after adding the component, so no callback that notes something
  // may run before that.
  std::shared_ptr<Journal> journal;
  void note(const Component& c, const char* what) const { journal->push_back(c.gameObject().name + ":" + what); }
};

class PublicUpdate : public ComponentOf<PublicUpdate>, public FrameLog {
 public:
  void update() override { note(*this, "update"); }
};

// Private overrides cannot be named from outside the class, yet a virtual call through the base
// still reaches them.
class HiddenMethods : public ComponentOf<HiddenMethods>, public FrameLog {
 private:
  void fixedUpdate() override { note(*this, "fixed"); }
  void lateUpdate() override { note(*this, "late"); }
};

// Derives from Component directly, so the type below gets its update from a base that is not
// itself declared through ComponentOf.
class UpdatingBase : public Component, public FrameLog {
 public:
  void update() override { note(*this, "update"); }
};
class FromItsBase : public ComponentOf<FromItsBase, UpdatingBase> {};

// Start is called once and not per frame, so overriding it must not put the type in the frame
// passes.
class NoFrameMethods : public ComponentOf<NoFrameMethods>, public FrameLog {
 public:
  void start() override { note(*this, "start"); }
};

}  // namespace

TEST_F(LifecycleTest, FrameMethodsReachEveryWayOfOverridingInCreationOrder) {
  // The type cannot be deduced from the name argument, so the calls have to spell out operator()
  // to pass it.
  auto add = [&]<class T>(const char* name) {
    auto* c = e.createObject(name)->addComponent<T>();
    c->journal = journal;
    return c;
  };
  add.operator()<PublicUpdate>("public");
  add.operator()<HiddenMethods>("hidden");
  add.operator()<FromItsBase>("base");
  NoFrameMethods* none = add.operator()<NoFrameMethods>("none");
  // Gets the start calls over with, so that clearing the journal leaves the next frame's entries
  // alone.
  runner.frames(1);
  journal->clear();
  runner.setFrameSeconds(0.02f);
  // The earlier frame left 1/60 s over, so about 0.0367 s has built up: enough for one step of
  // 0.02 s but not two.
  runner.frames(1);  // one fixed step, then the frame
  // Fixed updates come first, then updates in creation order across types, then late updates.
  EXPECT_EQ(*journal, (Journal{"hidden:fixed", "public:update", "base:update", "hidden:late"}));
  EXPECT_EQ(none->frameCalls(), 0u) << "a type without frame methods is left out of the passes";
}
