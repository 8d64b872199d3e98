// The boxing menu's own puff lists: what hands a puff in, and the fresh
// clone a list gets when a removal leaves it nearly empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boxing/effect_parts.h"
#include "boxing/menu_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/test/headless_runner.h"

namespace pd {
namespace {

// A menu controller with nothing else around it: no boxers, rooms, broker
// or settings, which its start must take in its stride.
struct MenuParts {
  HeadlessRunner runner{1.0f / 100};
  Engine& e = runner.engine();
  MenuControlBoxing* menu = nullptr;

  MenuParts() {
    log::setPrintLevel(log::Level::Error);
    menu = e.createObject("MenuControlBoxing")->addComponent<MenuControlBoxing>();
    GameObject* templates = e.createObject("MenuParts");
    for (Ref<GameObject>* t : {&menu->airJumpPartTemplate, &menu->hitPartTemplate}) {
      GameObject* g = e.createObject("Template", &templates->transform());
      g->setActive(false);
      *t = g;
    }
    runner.frames(1);
  }
  std::vector<GameObject*> fill(bool jump, int count) {
    std::vector<GameObject*> made;
    for (int i = 0; i < count; ++i) {
      GameObject* g = e.createObject("Part" + std::to_string(i));
      jump ? menu->AddJumpPart(g) : menu->AddHitPart(g);
      made.push_back(g);
    }
    return made;
  }
};

struct RemoveCase {
  bool jump;
  int before;
  size_t after;     // entries left
  bool freshClone;  // one of them made from the template
};

TEST(BoxingMenuParts, ARemovalLeavingOneOrNoneAppendsAFreshCloneOfTheTemplate) {
  for (const RemoveCase& c : {RemoveCase{true, 3, 2, false}, RemoveCase{true, 2, 2, true}, RemoveCase{true, 1, 1, true},
                              RemoveCase{false, 3, 2, false}, RemoveCase{false, 2, 2, true},
                              RemoveCase{false, 1, 1, true}}) {
    SCOPED_TRACE(std::string(c.jump ? "jump" : "hit") + " list of " + std::to_string(c.before));
    MenuParts f;
    std::vector<GameObject*> made = f.fill(c.jump, c.before);
    c.jump ? f.menu->RemoveJumpPart(made[0]) : f.menu->RemoveHitPart(made[0]);
    const auto& list = c.jump ? f.menu->airJumpParts : f.menu->hitParts;
    ASSERT_EQ(list.size(), c.after);
    for (const Ref<GameObject>& g : list) {
      ASSERT_TRUE(g);
      EXPECT_NE(g.get(), made[0]) << "the removed puff is gone";
      EXPECT_FALSE(g->activeSelf()) << "every listed puff waits switched off";
    }
    const GameObject* last = list.back().get();
    const bool isClone = std::find(made.begin(), made.end(), last) == made.end();
    EXPECT_EQ(isClone, c.freshClone);
  }
}

TEST(BoxingMenuParts, AnAirJumpPuffJoinsTheMenusListASecondAfterItShows) {
  MenuParts f;
  GameObject* puff = f.e.createObject("AirJumpPart");
  puff->setActive(false);
  puff->addComponent<airJumpPartBoxing>()->menucontrol = f.menu;
  f.runner.frames(1);
  puff->setActive(true);
  f.runner.seconds(0.9f);
  EXPECT_TRUE(f.menu->airJumpParts.empty());
  EXPECT_TRUE(puff->activeSelf());
  f.runner.seconds(0.2f);
  ASSERT_EQ(f.menu->airJumpParts.size(), 1u);
  EXPECT_EQ(f.menu->airJumpParts[0].get(), puff);
  EXPECT_FALSE(puff->activeSelf());
}

}  // namespace
}  // namespace pd
