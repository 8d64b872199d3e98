#include "scenes/effects/particle_repo_scene.h"

#include <string>

#include "core/effects/particle_repo.h"
#include "platform/core/engine.h"
#include "scenes/effects/effect_stocker.h"

namespace pd {

namespace {

AnimationClip wallClip() {
  AnimationClip clip{"wallAnim", 0.5f, WrapMode::Once};
  clip.curves().localScale = {{0, Vec3(0.2f)}, {0.2f, Vec3(1.2f)}, {0.5f, Vec3(1)}};
  clip.events.push_back({0.5f, "finishAnimation", {}});
  return clip;
}

}  // namespace

EffectStock partySceneStock() {
  EffectStock s;
  // Feathers: a killed chicken now and then; tank shells burst about once a
  // second per side.
  s.chicken = 6;
  s.blueFur = 4;
  s.redFur = 4;
  // The shooter has no fire cooldown: up to eight shots a second per side,
  // each flash out for about half a second.
  s.bulletFire0 = 10;
  s.bulletFire = 10;
  s.bullet = 10;
  // Slicer splashes and wall smears on combo slices of several fruits.
  s.jump = 10;
  s.wall = 8;
  // Hammer, arrow and knife dust on every ground or prop contact.
  s.ground = 14;
  s.light = 4;
  // Every TNT crate of a field may go up in the same second, and a set of
  // crates or barrels can be smashed in one sweep.
  s.tnt = 6;
  s.tnt2 = 10;
  // Hammer clashes spark on every contact, with no re-arm.
  s.hammer = 14;
  s.text = 3;
  s.superText = 2;
  // Bombs of the slicer, pinatas, tank shells and roof bombs; rockets.
  s.bomb = 10;
  s.rocketBomb = 10;
  s.smoke = 4;
  return s;
}

EffectStock partyScene2Stock() {
  EffectStock s;
  s.chicken = s.blueFur = s.redFur = 1;
  s.bulletFire0 = s.bulletFire = s.bullet = 1;
  s.jump = s.wall = s.ground = s.light = 1;
  s.tnt = s.tnt2 = s.hammer = s.text = s.superText = 1;
  s.bomb = s.rocketBomb = s.smoke = 1;
  return s;
}

GameObject* buildParticleRepo(Engine& e, const EffectStock& n) {
  GameObject* root = e.createObject("ParticleRepo");
  auto* repo = root->addComponent<ParticleRepo>();
  Stocker<ParticleRepo> s(e, *root, *repo);

  auto feathers = [&](bool blue, bool red) {
    return [&s, blue, red](chickenPart& p) {
      p.part = s.systems(p, 2, kBurstTiming);
      p.blueFur = blue;
      p.redFur = red;
    };
  };
  s.stock(repo->blueFurParts, n.blueFur, feathers(true, false));
  s.stock(repo->redFurParts, n.redFur, feathers(false, true));
  s.stock(repo->chickenParts, n.chicken, feathers(false, false));

  AudioClipPtr gunClip = AudioClip::make("gunFire", 0.3f), launcherClip = AudioClip::make("rocketLaunch", 0.6f);
  auto flash = [&](bool gun) {
    return [&s, &gunClip, &launcherClip, gun](bulletFirePart& p) {
      p.part = s.systems(p, 1, kBurstTiming);
      p.fireSound = makeEffectSound(p.gameObject(), "gunFire", 0.3f);
      p.fireClips = {gunClip, launcherClip};
      p.isGun = gun;
    };
  };
  s.stock(repo->bulletFire0Parts, n.bulletFire0, flash(true));
  s.stock(repo->bulletFireParts, n.bulletFire, flash(false));
  s.stock(repo->bulletParts, n.bullet, [&](bulletPart& p) {
    p.part = s.systems(p, 1, kBurstTiming);
    p.bulletSound = makeEffectSound(p.gameObject(), "bulletHit", 0.4f);
  });

  s.stock(repo->jumpParts, n.jump, [&](jumpPart& p) { p.parts = s.systems(p, 2, kBurstTiming); });
  s.stock(repo->groundParts, n.ground, [&](groundPart& p) { p.parts = s.systems(p, 1, kBurstTiming); });
  s.stock(repo->lightParts, n.light, [&](lightPart& p) { p.parts = s.systems(p, 1, kBlastTiming); });
  s.stock(repo->hammerParts, n.hammer, [&](hammerPart& p) { p.part = s.systems(p, 1, kBurstTiming); });
  s.stock(repo->smokeParts, n.smoke, [&](smokePart& p) { p.part = s.systems(p, 2, kBlastTiming); });
  s.stock(repo->wallParts, n.wall, [&](wallPart& p) {
    auto* anim = p.gameObject().addComponent<Animation>();
    anim->playAutomatically = false;
    anim->addClip(wallClip());
    anim->defaultClip = "wallAnim";
    p.wallAnim = anim;
  });

  s.stock(repo->tntParts, n.tnt, [&](TntPart& p) {
    p.part = s.systems(p, 3, kBlastTiming);
    p.tntSound = makeEffectSound(p.gameObject(), "tntBlast", 1.2f);
    p.whatTnt = 1;
  });
  s.stock(repo->tntParts2, n.tnt2, [&](TntPart& p) {
    p.part = s.systems(p, 2, kBurstTiming);
    p.whatTnt = 2;
  });
  auto bombs = [&](bool rocket) {
    return [&s, rocket](bombPart& p) {
      p.part = s.systems(p, 3, kBlastTiming);
      p.bombSound = makeEffectSound(p.gameObject(), rocket ? "rocketBlast" : "bombBlast", 1.0f);
      p.isRocket = rocket;
    };
  };
  s.stock(repo->bombParts, n.bomb, bombs(false));
  s.stock(repo->rocketBombParts, n.rocketBomb, bombs(true));

  s.stock(repo->textParts, n.text, [&](textPart& p) {
    for (ParticleList* l : {&p.part1, &p.part2, &p.part3, &p.part4, &p.part5, &p.part6}) *l = s.systems(p, 1, kTextTiming);
    p.upperLimit = 7;
  });
  s.stock(repo->superTextParts, n.superText, [&](superTextPart& p) {
    for (ParticleList* l : {&p.part1, &p.part2, &p.part3}) *l = s.systems(p, 1, kTextTiming);
    p.upperLimit = 4;
  });
  return root;
}

}  // namespace pd
