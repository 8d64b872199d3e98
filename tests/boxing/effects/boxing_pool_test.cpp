// The boxing scene's effect pool, stocked as the scene stocks it: lists run
// first in, first out, each effect comes back to its own list on the tenth
// frame after its first system stops, and the odd cases (an empty list, a
// text variant without a list, a switch flash of the other side) end safely.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "boxing/menu_control.h"
#include "boxing/particle_repo.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/test/headless_runner.h"
#include "scenes/boxing/boxing_effects.h"

using namespace pd;

namespace {

// Plays pooled effects over real frames and checks where each one ends up. An effect is taken from
// the front of a list, played, and found again at the back of a list once it has finished. One
// table-driven test covers the kinds that share this path, and the other tests take the special
// cases one by one. Each test gets its own runner and a freshly stocked pool, so effects still out
// at the end of one test do not affect the next.
struct BoxingPool : ::testing::Test {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  ParticleRepoBoxing* repo = nullptr;

  void SetUp() override {
    log::setPrintLevel(log::Level::Warning);
    repo = buildBoxingEffects(e);
    runner.frames(1);
  }
  // Counts absolute frames and does nothing if the frame has already passed, so callers must ask
  // for rising numbers.
  void runTo(uint64_t frame) {
    while (e.time().frameCount < frame) runner.frames(1);
  }
};

// One pooled kind: how to take it, whether it is last in its own list, and
// the plays of its sound.
struct Kind {
  const char* name;
  std::function<PooledEffect*(ParticleRepoBoxing&)> take;
  // Looks only at the back item, so a true answer proves both that the effect returned and that it
  // joined at the end.
  std::function<bool(ParticleRepoBoxing&, PooledEffect*)> lastInList;
  std::function<int(PooledEffect*)> sounds;
};

// Turns two member pointers, the take method and the list, into the common shape of Kind, so one
// loop can handle lists of different types. The cast back to P holds because the take method hands
// out a P. Without a sound counter the plays read as 0.
template <class P>
Kind kind(const char* name, P* (ParticleRepoBoxing::*take)(), ScenePool<P> ParticleRepoBoxing::*pool,
          std::function<int(P&)> sounds = nullptr) {
  // The lambdas copy the member pointers and the counter, as they outlive this call.
  return {name, [take](ParticleRepoBoxing& r) -> PooledEffect* { return (r.*take)(); },
          [pool](ParticleRepoBoxing& r, PooledEffect* p) {
            // back() on an empty list is undefined, and a list is empty when its last effect is
            // out.
            const auto& items = (r.*pool).items();
            return !items.empty() && items.back().get() == p;
          },
          [sounds](PooledEffect* p) { return sounds ? sounds(static_cast<P&>(*p)) : 0; }};
}

}  // namespace

TEST_F(BoxingPool, EveryEffectPlaysAndComesBackToTheEndOfItsOwnList) {
  using R = ParticleRepoBoxing;
  const Kind kinds[] = {
      kind<bloodPartBoxing>("blood", &R::getBlood, &R::bloodParts),
      kind<textPartBoxing>("text", &R::getText, &R::textParts),
      kind<superTextPartBoxing>("super text", &R::getSuperText, &R::superTextParts),
      kind<bombPartBoxing>("bomb", &R::getBombPart, &R::bombParts,
                           [](bombPartBoxing& p) { return p.bombSound->playCount(); }),
      kind<warnPartBoxing>("warning", &R::getWarn, &R::warnParts),
      kind<switchPartBoxing>("switch 1", &R::getSwitch1, &R::switchParts1),
      kind<switchPartBoxing>("switch 2", &R::getSwitch2, &R::switchParts2),
      kind<jumpPartBoxing>("jump dust", &R::getJump, &R::jumpParts),
      kind<groundPartBoxing>("landing dust", &R::getGround, &R::groundParts),
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    PooledEffect* p = k.take(*repo);
    ASSERT_NE(p, nullptr);
    // The play count keeps growing, so only the difference across this play is compared.
    const int soundsBefore = k.sounds(p);
    p->playPart();
    EXPECT_TRUE(p->start);
    EXPECT_FALSE(k.lastInList(*repo, p));
    runner.seconds(2.5f);
    EXPECT_TRUE(k.lastInList(*repo, p));
    EXPECT_FALSE(p->start);
    EXPECT_EQ(k.sounds(p) - soundsBefore, std::string(k.name) == "bomb" ? 1 : 0);
  }
}

TEST_F(BoxingPool, TakesRunInOrderAndAnEmptyListHandsOutNothingOnce) {
  // Noted before the takes, because taking removes the items from the front of the list.
  const auto first = repo->textParts.items()[0].get(), second = repo->textParts.items()[1].get();
  EXPECT_EQ(repo->getText(), first);
  EXPECT_EQ(repo->getText(), second);
  EXPECT_EQ(repo->whatText.get(), second);
  repo->listText(first);
  EXPECT_EQ(repo->textParts.items().back().get(), first);

  // The bombs are plain objects the bomb rain stocks; the scene has none yet.
  log::clearRecorded();
  EXPECT_EQ(repo->getBomb(), nullptr);
  EXPECT_EQ(repo->getBomb(), nullptr);
  EXPECT_FALSE(repo->whatBomb);
  // Two failed takes must leave one message. Clearing the record beforehand keeps earlier messages
  // out of the count.
  EXPECT_EQ(log::countContaining("'bombs' is empty"), 1);
  GameObject* bomb = e.createObject("Bomb");
  // An empty take must not block the list: once stocked, it hands out again.
  repo->listBomb(bomb);
  EXPECT_EQ(repo->getBomb(), bomb);
}

TEST_F(BoxingPool, ABloodReturnsOnTheFirstTenthFrameAfterItsSystemStops) {
  // A stop after frame 101 returns at 110 and one after 139 at 140. One after 120 waits for 130,
  // since frame 120 itself is already over. The rows rise because runTo() cannot go back.
  struct Case {
    uint64_t stopAfter, back;
  } cases[] = {{101, 110}, {120, 130}, {139, 140}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stopAfter);
    bloodPartBoxing* b = repo->getBlood();
    ASSERT_NE(b, nullptr);
    b->part->main.loop = true;  // stops only when told
    b->playPart();
    runTo(c.stopAfter);
    EXPECT_FALSE(repo->bloodParts.contains(b));
    b->part->stop();
    while (!repo->bloodParts.contains(b) && e.time().frameCount < c.back + 20) runner.frames(1);
    // The wait above gives up 20 frames late, so an effect that never returns fails here and does
    // not hang the test.
    EXPECT_EQ(e.time().frameCount, c.back);
    // The effect is back in its list and may be taken again, so its looping is undone.
    b->part->main.loop = false;
  }
}

namespace {
struct Variants {
  const char* name;
  bool super;
  // Exclusive: a limit of 7 allows variants 1 to 6.
  int upperLimit;
  int highest;  // the highest variant played
};
}  // namespace

TEST_F(BoxingPool, TextVariantsStayBelowTheUpperLimitAndOneWithoutAListReturnsAtOnce) {
  // The rows past their lists can draw variants with nothing to play: 7 and 8 for a text with
  // limit 9, 4 and 5 for a super text with limit 6.
  const Variants cases[] = {
      {"text, all six", false, 7, 6}, {"text, three", false, 4, 3},  {"super text, all three", true, 4, 3},
      {"super text, one", true, 2, 1}, {"text past its lists", false, 9, 6}, {"super text past its lists", true, 6, 3},
  };
  for (const Variants& c : cases) {
    SCOPED_TRACE(c.name);
    int highest = 0, returnedAtOnce = 0;
    // Many plays are needed because the check on the highest variant fails if the top one never
    // comes up.
    for (int play = 0; play < 40; ++play) {
      // The limit and the variant are read through the concrete types, so the typed pointer is
      // kept beside the common one. Only one of the two is set per play.
      textPartBoxing* text = nullptr;
      superTextPartBoxing* super = nullptr;
      PooledEffect* p;
      if (c.super) {
        p = super = repo->getSuperText();
        super->upperLimit = c.upperLimit;
      } else {
        p = text = repo->getText();
        text->upperLimit = c.upperLimit;
      }
      ASSERT_NE(p, nullptr);
      p->playPart();
      const int variant = c.super ? super->whatPart : text->whatPart;
      ASSERT_GE(variant, 1);
      ASSERT_LT(variant, c.upperLimit);
      const bool hasList = variant <= (c.super ? 3 : 6);
      // Variants without a list are left out, which is why a limit of 9 still expects 6 as the
      // highest.
      if (hasList) highest = std::max(highest, variant);
      // A variant without a list has played nothing and is back already.
      const bool back = c.super ? repo->superTextParts.contains(super) : repo->textParts.contains(text);
      EXPECT_EQ(back, !hasList);
      returnedAtOnce += back;
      // Waiting until the effect is back keeps the list from running dry over 40 plays.
      if (!back) runner.seconds(1.6f);
      ASSERT_TRUE(c.super ? repo->superTextParts.contains(super) : repo->textParts.contains(text));
    }
    EXPECT_EQ(highest, c.highest);
    // With six lists, limit 7 gives 7 > 7, so no early return may occur. Limit 9 gives 9 > 7, so
    // at least one must.
    EXPECT_EQ(returnedAtOnce > 0, c.upperLimit > c.highest + 1);
  }
}

TEST_F(BoxingPool, ASwitchFlashReturnsToItsOwnSidesList) {
  switchPartBoxing* flash = repo->getSwitch1();
  ASSERT_NE(flash, nullptr);
  // Taken from list 1 but marked for side 2: the mark, not the list it came from, decides where it
  // returns.
  flash->whatPlayer = 2;
  flash->playPart();
  runner.seconds(1.5f);
  EXPECT_FALSE(repo->switchParts1.contains(flash));
  EXPECT_EQ(repo->switchParts2.items().back().get(), flash);

  // A side of neither list: it stays out, said once.
  switchPartBoxing* stray = repo->getSwitch2();
  ASSERT_NE(stray, nullptr);
  stray->whatPlayer = 3;
  log::clearRecorded();
  stray->playPart();
  runner.seconds(1.5f);
  EXPECT_FALSE(repo->switchParts1.contains(stray));
  EXPECT_FALSE(repo->switchParts2.contains(stray));
  EXPECT_EQ(log::countContaining("belongs to no switch list"), 1);
}

TEST_F(BoxingPool, TheAirJumpPuffGoesToTheMenuASecondAfterItShows) {
  auto* menu = e.createObject("Menu")->addComponent<MenuControlBoxing>();
  GameObject* withMenu = e.createObject("AirJump");
  // Kept inactive while it is put together, so that its second starts when it is shown and its
  // menu is already set by then.
  withMenu->setActive(false);
  withMenu->addComponent<airJumpPartBoxing>()->menucontrol = menu;
  GameObject* alone = e.createObject("AirJumpAlone");
  alone->setActive(false);
  alone->addComponent<airJumpPartBoxing>();
  runner.frames(1);
  withMenu->setActive(true);
  alone->setActive(true);
  // The checks at 0.9 s and 1.1 s bracket the one-second mark.
  runner.seconds(0.9f);
  EXPECT_TRUE(withMenu->activeSelf());
  runner.seconds(0.2f);
  EXPECT_FALSE(withMenu->activeSelf());
  ASSERT_EQ(menu->airJumpParts.size(), 1u);
  EXPECT_EQ(menu->airJumpParts[0].get(), withMenu);
  EXPECT_TRUE(alone->activeSelf()) << "without a menu the puff stays as it is";
}
