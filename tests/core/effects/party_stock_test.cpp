/*
 * Drains the particle repository at peak load and expects each take to succeed. Each table row
 * pairs a rate with a closure that takes one object, plays it and reports whether there was one. A
 * simulated clock fires the closures as they fall due, and a frame step between rounds lets time
 * pass for the effects already playing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/effects/particle_repo.h"
#include "platform/core/engine.h"
#include "platform/test/headless_runner.h"
#include "scenes/effects/particle_repo_scene.h"

using namespace pd;

// The busiest moments the games are expected to reach, in takes per second,
// all at once and held for several seconds: the party stock must never run dry.
TEST(PartyStock, CoversEveryEffectsPeakUseAtOnce) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  buildParticleRepo(e);
  auto* repo = e.findObjectOfType<ParticleRepo>();
  runner.frames(1);
  using R = ParticleRepo;
  struct Demand {
    const char* what;
    float perSecond;
    std::function<bool()> play;  // false when the pool was empty
  };
  // Takes a pointer to a getter, so getters with different result types fit one table as long as
  // the result has playPart. The wall row needs playAnimation and so a lambda of its own.
  auto effect = [repo](auto take) {
    return [repo, take] {
      auto* p = (repo->*take)();
      if (p) p->playPart();
      return p != nullptr;
    };
  };
  Demand demands[] = {
      {"hammer sparks", 12, effect(&R::getHammer)},
      {"dust", 12, effect(&R::getGround)},
      {"feathers", 4, effect(&R::getChicken)},
      {"blue fur", 3, effect(&R::getBlueFur)},
      {"red fur", 3, effect(&R::getRedFur)},
      {"gun flashes", 8, effect(&R::getBullet0Fire)},
      {"launcher flashes", 8, effect(&R::getBulletFire)},
      {"bullet impacts", 8, effect(&R::getBullet)},
      {"splashes", 8, effect(&R::getJump)},
      {"car lights", 2, effect(&R::getLight)},
      {"tnt blasts", 3, effect(&R::getTnt)},
      {"crate bursts", 8, effect(&R::getTnt2)},
      {"hit texts", 1, effect(&R::getText)},
      {"bombs", 5, effect(&R::getBombPart)},
      {"rocket bombs", 5, effect(&R::getRocketBombPart)},
      {"smoke", 2, effect(&R::getSmoke)},
      {"wall smears", 6,
       [repo] {
         wallPart* w = repo->getWall();
         if (w) w->playAnimation();
         return w != nullptr;
       }},
  };
  float clock = 0;
  float due[std::size(demands)] = {};
  while (clock < 6) {
    for (size_t i = 0; i < std::size(demands); ++i) {
      // Catches up on what is owed: hammer sparks fall due every 1/12 s. With all due times
      // starting at 0, the first pass takes one of each effect at once.
      while (due[i] <= clock) {
        EXPECT_TRUE(demands[i].play()) << demands[i].what << " ran dry at " << clock << " s";
        due[i] += 1 / demands[i].perSecond;
      }
    }
    runner.frames(1);
    clock += runner.frameSeconds();
  }
}
