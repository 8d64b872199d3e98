/*
 * Stocks the boxing match's effects ahead of play, filling one list of the repository per kind,
 * with the counts taken from the caller's stock. Each kind passes a set-up function that gives an
 * effect its particle systems, timing and any sound or side.
 */
#include "scenes/boxing/boxing_effects.h"

#include "boxing/particle_repo.h"
#include "platform/core/engine.h"
#include "scenes/effects/effect_stocker.h"

namespace pd {

ParticleRepoBoxing* buildBoxingEffects(Engine& e, const BoxingEffectStock& n) {
  GameObject* root = e.createObject("ParticleRepoBoxing");
  auto* repo = root->addComponent<ParticleRepoBoxing>();
  Stocker<ParticleRepoBoxing> s(e, *root, *repo);
  s.stock(repo->bloodParts, n.blood, [&](bloodPartBoxing& p) { p.part = s.systems(p, 1, kBurstTiming).front(); });
  s.stock(repo->textParts, n.text, [&](textPartBoxing& p) {
    for (ParticleList* l : {&p.part1, &p.part2, &p.part3, &p.part4, &p.part5, &p.part6}) *l = s.systems(p, 1, kTextTiming);
    // One past the highest list number: six lists give 7 here, and the three of the super text
    // give 4. Change the limit together with the lists.
    p.upperLimit = 7;
  });
  s.stock(repo->superTextParts, n.superText, [&](superTextPartBoxing& p) {
    for (ParticleList* l : {&p.part1, &p.part2, &p.part3}) *l = s.systems(p, 1, kTextTiming);
    p.upperLimit = 4;
  });
  s.stock(repo->jumpParts, n.jump, [&](jumpPartBoxing& p) { p.parts = s.systems(p, 2, kBurstTiming); });
  s.stock(repo->groundParts, n.ground, [&](groundPartBoxing& p) { p.parts = s.systems(p, 1, kBurstTiming); });
  s.stock(repo->bombParts, n.bombPart, [&](bombPartBoxing& p) {
    p.part = s.systems(p, 3, kBlastTiming);
    p.bombSound = makeEffectSound(p.gameObject(), "bombBlast", 1.0f);
  });
  s.stock(repo->warnParts, n.warn, [&](warnPartBoxing& p) { p.part = s.systems(p, 1, kBlastTiming); });
  // Each switch flash lives in the list of the side it returns to.
  auto flash = [&](int side) {
    // The side is captured by value because the outer call has ended by the time this runs; the
    // stocker outlives both calls, so a reference is enough.
    return [&s, side](switchPartBoxing& p) {
      p.parts = s.systems(p, 2, kBurstTiming);
      p.whatPlayer = side;
    };
  };
  s.stock(repo->switchParts1, n.switch1, flash(1));
  s.stock(repo->switchParts2, n.switch2, flash(2));
  return repo;
}

}  // namespace pd
