#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/test/headless_runner.h"

using namespace pd;

namespace {

struct Listener {
  virtual ~Listener() = default;
  virtual int heard() const = 0;
};
// The component part sits after another base, so its address differs from
// the object's: a wrong cast shows as a wrong pointer.
struct Ear : Listener, ComponentOf<Ear> {
  int heard() const override { return 1; }
};
struct LoudEar final : ComponentOf<LoudEar, Ear> {
  int heard() const override { return 2; }
};
struct Shape : ComponentOf<Shape> {};
struct Round final : ComponentOf<Round, Shape> {};

template <class T>
void expectSameAsDynamicCast(Component* c, const char* what) {
  // Twice: the second answer comes from what the first learnt of the type.
  for (int ask = 0; ask < 2; ++ask) EXPECT_EQ(componentAs<T>(c), dynamic_cast<T*>(c)) << what << ", ask " << ask;
}

}  // namespace

TEST(ComponentCast, AnswersAsADynamicCastForBasesInterfacesAndMisses) {
  HeadlessRunner runner;
  GameObject* o = runner.engine().createObject("o");
  Component* parts[] = {o->addComponent<Ear>(), o->addComponent<LoudEar>(), o->addComponent<Shape>(),
                        o->addComponent<Round>()};
  // Misses first for some types, hits first for others.
  for (int pass = 0; pass < 2; ++pass)
    for (Component* c : pass == 0 ? std::vector<Component*>{parts[3], parts[2], parts[1], parts[0]}
                                  : std::vector<Component*>{parts[0], parts[1], parts[2], parts[3]}) {
      expectSameAsDynamicCast<Ear>(c, "Ear");
      expectSameAsDynamicCast<LoudEar>(c, "LoudEar");
      expectSameAsDynamicCast<Listener>(c, "Listener");
      expectSameAsDynamicCast<Shape>(c, "Shape");
      expectSameAsDynamicCast<Round>(c, "Round");
    }
  EXPECT_EQ(componentAs<Shape>(nullptr), nullptr);
  EXPECT_EQ(o->getComponent<Listener>()->heard(), 1);
  ASSERT_EQ(o->getComponents<Ear>().size(), 2u);
  EXPECT_EQ(o->getComponents<Ear>()[1]->heard(), 2);
  EXPECT_EQ(o->getComponent<Shape>(), parts[2]);
}

TEST(ComponentCast, SceneSearchesFindByBaseAndInterfaceInCreationOrder) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  e.createObject("a")->addComponent<Round>();
  auto* loud = e.createObject("b")->addComponent<LoudEar>();
  auto* ear = e.createObject("c")->addComponent<Ear>();
  EXPECT_EQ(e.findObjectOfType<Ear>(), loud);
  EXPECT_EQ(e.findObjectsOfType<Listener>(), (std::vector<Listener*>{loud, ear}));
  EXPECT_EQ(e.findObjectsOfType<Shape>().size(), 1u);
  // A later component extends the kept search.
  auto* late = e.createObject("d")->addComponent<LoudEar>();
  EXPECT_EQ(e.findObjectsOfType<LoudEar>(), (std::vector<LoudEar*>{loud, late}));
}
