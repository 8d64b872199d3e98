/*
 * Checks the pools that lend out effect objects and the way effects find their way back. An
 * element is taken from the front of its pool, played, and given back to the end once its first
 * particle system has stopped. The first tests use the pool template with a bare element; the
 * later ones build the whole repository with a chosen stock and follow real effects through it.
 * Most of these take an effect before playing it, because its return is recognised by its presence
 * in the pool.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/effects/particle_repo.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/test/headless_runner.h"
#include "scenes/effects/particle_repo_scene.h"

using namespace pd;

namespace {

// The smallest element a pool can hold. Its method is registered by name, which is what lets a
// delayed invoke find it.
class Shell : public ComponentOf<Shell> {
 public:
  int stale = 0;
  void registerMethods(MethodTable& m) override { m.add("stale", [this] { ++stale; }); }
};

struct PoolTest : ::testing::Test {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  Shell* shell(const char* name) { return e.createObject(name)->addComponent<Shell>(); }
};

// Sets the listed counts to the same number through pointers to the fields. A field missing from
// this list would keep its default.
EffectStock stockOf(int n) {
  EffectStock s;
  for (int* c : {&s.blueFur, &s.redFur, &s.chicken, &s.bulletFire0, &s.bulletFire, &s.bullet, &s.jump, &s.wall,
                 &s.ground, &s.light, &s.tnt, &s.tnt2, &s.hammer, &s.text, &s.superText, &s.bomb, &s.rocketBomb,
                 &s.smoke})
    *c = n;
  return s;
}

}  // namespace

// The pool is a queue, so b and a come out again in the order they were returned, not in the order
// they were added. The Ref passed to take ends up on the element handed out last.
TEST_F(PoolTest, TakesTheFirstAndGivesBackToTheEnd) {
  ScenePool<Shell> pool("shells");
  Shell *a = shell("A"), *b = shell("B"), *c = shell("C");
  for (Shell* s : {a, b, c}) pool.add(s);
  Ref<Shell> last;
  EXPECT_EQ(pool.take(last), a);
  EXPECT_EQ(pool.take(last), b);
  EXPECT_EQ(pool.take(last), c);
  EXPECT_EQ(last.get(), c);
  pool.giveBack(b);
  pool.giveBack(a);
  EXPECT_EQ(pool.take(last), b);
  EXPECT_EQ(pool.take(last), a);
}

TEST_F(PoolTest, EmptyTakeGivesNothingAndLogsOnceDoubleGiveBackIsIgnored) {
  ScenePool<Shell> pool("shells");
  Shell* a = shell("A");
  pool.add(a);
  Ref<Shell> last;
  pool.take(last);
  // Clears earlier messages so the count covers just the two empty takes, which together may log
  // once.
  log::clearRecorded();
  EXPECT_EQ(pool.take(last), nullptr);
  EXPECT_EQ(pool.take(last), nullptr);
  // A failed take also clears the Ref, so it no longer points at the element taken before.
  EXPECT_FALSE(last);
  EXPECT_EQ(log::countContaining("'shells' is empty"), 1);
  pool.giveBack(a);
  // A second entry for the same element would let two users take it at once, so the size must stay
  // 1.
  pool.giveBack(a);
  EXPECT_EQ(pool.size(), 1);
  pool.giveBack(nullptr);
  EXPECT_EQ(pool.size(), 1);
}

TEST_F(PoolTest, GiveBackCancelsTheElementsPendingCallsAndDestroyedElementsAreSkipped) {
  ScenePool<Shell> pool("shells");
  Shell *a = shell("A"), *b = shell("B");
  pool.add(a);
  pool.add(b);
  Ref<Shell> last;
  pool.take(last);
  // The call is due after 0.1 s, but the element is back in the pool by then. The 0.5 s run would
  // reveal a call that survived the return.
  a->invoke("stale", 0.1f);
  pool.giveBack(a);
  runner.seconds(0.5f);
  EXPECT_EQ(a->stale, 0);
  // At this point b stands in front of a, since a was returned behind it. The next take therefore
  // meets the destroyed element first and has to pass over it.
  e.destroy(&b->gameObject());
  runner.frames(1);
  EXPECT_EQ(pool.take(last), a);  // b died idle in the pool
}

struct EffectTest : ::testing::Test {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  ParticleRepo* repo = nullptr;
  void build(const EffectStock& s) {
    buildParticleRepo(e, s);
    repo = e.findObjectOfType<ParticleRepo>();
    // One frame lets the new effects start before a test takes them.
    runner.frames(1);
  }
  // Counts in absolute frames of the engine, and does nothing if that frame has already passed.
  void runTo(uint64_t frame) {
    while (e.time().frameCount < frame) runner.frames(1);
  }
};

TEST_F(EffectTest, ReturnsAtTheFirstTenthFrameAfterItsFirstSystemStops) {
  build(stockOf(1));
  struct Case {
    // The return is looked for on frames divisible by ten. A stop after frame 101 is noticed at
    // 110 and one after 139 at 140, but a stop after 120 waits until 130 because that frame's
    // check is already over.
    uint64_t stopAfter, back;
  } cases[] = {{101, 110}, {120, 130}, {139, 140}};  // in frame order: one smoke is reused
  for (const Case& c : cases) {
    smokePart* s = repo->getSmoke();
    ASSERT_NE(s, nullptr);
    for (auto& p : s->part) p->main.loop = true;  // stops only when told
    s->playPart();
    runTo(c.stopAfter);
    EXPECT_FALSE(repo->smokeParts.contains(s));
    // Just the first system is stopped while the others keep looping, so the return must depend on
    // the first alone.
    s->part[0]->stop();
    while (!repo->smokeParts.contains(s) && e.time().frameCount < c.back + 20) runner.frames(1);
    // The wait gives up 20 frames after the expected one, so an effect that never returns fails
    // here and does not hang the test.
    EXPECT_EQ(e.time().frameCount, c.back) << "stopped after frame " << c.stopAfter;
    EXPECT_FALSE(s->start);
    for (auto& p : s->part) EXPECT_FALSE(p->isPlaying());  // the others are stopped with it
  }
}

namespace {
// One pooled effect kind: how to take it and which pool it must come back to.
struct Kind {
  const char* name;
  std::function<PooledEffect*(ParticleRepo&)> take;
  std::function<bool(ParticleRepo&, PooledEffect*)> backAtEnd;
  std::function<int(PooledEffect*)> sounds;  // plays of its sound
};

// Hides the concrete effect type behind the base class so that different effects fit in one table.
// The cast back to P holds because a row is given only what its own take returned. Kinds without a
// sound function report 0 plays.
template <class P>
Kind kind(const char* name, P* (ParticleRepo::*take)(), ScenePool<P> ParticleRepo::*pool,
          std::function<int(P&)> sounds = nullptr) {
  return {name, [take](ParticleRepo& r) -> PooledEffect* { return (r.*take)(); },
          [pool](ParticleRepo& r, PooledEffect* p) {
            // The emptiness test must come first, since back() on an empty container is undefined.
            const auto& items = (r.*pool).items();
            return !items.empty() && items.back().get() == p;
          },
          [sounds](PooledEffect* p) { return sounds ? sounds(static_cast<P&>(*p)) : 0; }};
}
}  // namespace

TEST_F(EffectTest, EveryEffectPlaysItsSoundAndComesBackToItsOwnPool) {
  // With two of each, one element stays behind when the other is taken, so landing at the end
  // differs from landing at the front.
  build(stockOf(2));
  using R = ParticleRepo;
  // Some kinds share a class: three use chickenPart, and TntPart, bombPart and bulletFirePart
  // serve two each. The class alone does not tell which pool an effect belongs to, so each row
  // names its own.
  const Kind kinds[] = {
      kind<smokePart>("smoke", &R::getSmoke, &R::smokeParts),
      kind<hammerPart>("hammer", &R::getHammer, &R::hammerParts),
      kind<chickenPart>("feathers", &R::getChicken, &R::chickenParts),
      kind<chickenPart>("blue fur", &R::getBlueFur, &R::blueFurParts),
      kind<chickenPart>("red fur", &R::getRedFur, &R::redFurParts),
      kind<groundPart>("dust", &R::getGround, &R::groundParts),
      kind<jumpPart>("splash", &R::getJump, &R::jumpParts),
      kind<lightPart>("lights", &R::getLight, &R::lightParts),
      kind<textPart>("text", &R::getText, &R::textParts),
      kind<superTextPart>("super text", &R::getSuperText, &R::superTextParts),
      kind<TntPart>("tnt blast", &R::getTnt, &R::tntParts, [](TntPart& p) { return p.tntSound->playCount(); }),
      kind<TntPart>("crate burst", &R::getTnt2, &R::tntParts2),
      kind<bombPart>("bomb", &R::getBombPart, &R::bombParts, [](bombPart& p) { return p.bombSound->playCount(); }),
      kind<bombPart>("rocket bomb", &R::getRocketBombPart, &R::rocketBombParts,
                     [](bombPart& p) { return p.bombSound->playCount(); }),
      kind<bulletFirePart>("gun flash", &R::getBullet0Fire, &R::bulletFire0Parts,
                           [](bulletFirePart& p) { return p.fireSound->playCount(); }),
      kind<bulletFirePart>("launcher flash", &R::getBulletFire, &R::bulletFireParts,
                           [](bulletFirePart& p) { return p.fireSound->playCount(); }),
      kind<bulletPart>("impact", &R::getBullet, &R::bulletParts,
                       [](bulletPart& p) { return p.bulletSound->playCount(); }),
  };
  // Runs parallel to the table above, so a new row needs its number at the same position. The zero
  // between the ones belongs to the crate burst.
  const int expectedSounds[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1};
  int i = 0;
  for (const Kind& k : kinds) {
    PooledEffect* p = k.take(*repo);
    ASSERT_NE(p, nullptr) << k.name;
    p->playPart();
    EXPECT_TRUE(p->start) << k.name;
    EXPECT_FALSE(k.backAtEnd(*repo, p)) << k.name;
    runner.seconds(2.5f);
    EXPECT_TRUE(k.backAtEnd(*repo, p)) << k.name;
    EXPECT_FALSE(p->start) << k.name;
    EXPECT_EQ(k.sounds(p), expectedSounds[i++]) << k.name;
  }
}

TEST_F(EffectTest, FlashesTakeTheirClipBySourceAndTheWallGoesBackAtItsClipEnd) {
  build(stockOf(1));
  EXPECT_EQ(repo->bulletFire0Parts.items().front()->fireSound->clip->name, "gunFire");
  EXPECT_EQ(repo->bulletFireParts.items().front()->fireSound->clip->name, "rocketLaunch");

  wallPart* w = repo->getWall();
  ASSERT_NE(w, nullptr);
  w->playAnimation();
  // The wall is still out after 0.3 s and back after 0.6 s, which places the end of its clip
  // between the two.
  runner.seconds(0.3f);
  EXPECT_FALSE(repo->wallParts.contains(w));
  runner.seconds(0.3f);
  EXPECT_TRUE(repo->wallParts.contains(w));
}

TEST_F(EffectTest, TextPlaysOnlyTheListsBelowItsUpperLimit) {
  build(stockOf(1));
  textPart* t = repo->getText();
  ASSERT_NE(t, nullptr);
  // The limit is exclusive: with 4, the drawn number is 1, 2 or 3, and the last three lists must
  // stay silent.
  t->upperLimit = 4;
  ParticleList* lists[] = {&t->part1, &t->part2, &t->part3, &t->part4, &t->part5, &t->part6};
  // Play counts are compared with these starting values, so plays from before the loop do not
  // matter.
  int before[6];
  for (int l = 0; l < 6; ++l) before[l] = lists[l]->front()->playCount();
  for (int play = 0; play < 30; ++play) {
    t->playPart();
    ASSERT_GE(t->whatPart, 1);
    ASSERT_LE(t->whatPart, 3);
    for (int l = 0; l < 6; ++l) EXPECT_EQ(lists[l]->front()->isPlaying(), l + 1 == t->whatPart);
    runner.seconds(2);
    ASSERT_TRUE(repo->textParts.contains(t));
    // The stock holds a single text, so this takes the same object out again for the next round.
    repo->getText();
  }
  for (int l = 0; l < 6; ++l) EXPECT_EQ(lists[l]->front()->playCount() > before[l], l < 3) << "list " << l + 1;
}

// With nothing to wait for, the effect returns within playPart itself: no frame is run between the
// call and the checks.
TEST_F(EffectTest, APartWithNothingToPlayGoesBackAtOnce) {
  build(stockOf(1));
  groundPart* dust = repo->getGround();
  dust->parts.clear();
  dust->playPart();
  EXPECT_FALSE(dust->start);
  EXPECT_TRUE(repo->groundParts.contains(dust));

  // A text number beyond its six lists names nothing to play.
  textPart* t = repo->getText();
  // A limit of 12 allows numbers up to 11, of which 7 to 11 have no list. The loop replays until
  // such a number comes up, and the assert after it catches the case where a hundred tries were
  // not enough.
  t->upperLimit = 12;
  for (int tries = 0; tries < 100 && t->whatPart <= 6; ++tries) {
    t->playPart();
    runner.seconds(2);
    repo->getText();
  }
  ASSERT_GT(t->whatPart, 6);
  EXPECT_FALSE(t->start);
}

TEST_F(EffectTest, TheSilentCrateBurstPlaysNoSoundAndReturnsToTheSecondPool) {
  build(stockOf(1));
  TntPart* burst = repo->getTnt2();
  // The burst is given a sound with a clip on purpose: a count of 0 then means that it was not
  // played, not that there was nothing to play.
  burst->tntSound = burst->gameObject().addComponent<AudioSource>();
  burst->tntSound->playOnAwake = false;
  burst->tntSound->clip = AudioClip::make("tntBlast");
  burst->playPart();
  runner.seconds(2.5f);
  EXPECT_EQ(burst->tntSound->playCount(), 0);
  EXPECT_TRUE(repo->tntParts2.contains(burst));
  EXPECT_FALSE(repo->tntParts.contains(burst));
}
