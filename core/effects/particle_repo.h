/*
 * Keeps a pool for each kind of effect or projectile, with a get method to take from it and a list
 * method to give back to it. A taken element stays out until its list method is called, so each
 * user must return what it took, to the same pool. The effects in effect_parts.cpp do this from
 * giveBack(). Since a get can return null, callers test the result before use.
 */
#pragma once
// The scene's pools of ready-made effects and projectiles. Every take hands
// out the first element of its pool (none when the pool is empty) and every
// give-back appends, so each pool runs first in, first out.
#include "core/effects/effect_parts.h"
#include "core/effects/scene_pool.h"
#include "core/effects/sound_effect_parts.h"
#include "core/effects/text_parts.h"
#include "core/effects/wall_part.h"
#include "core/links/shooter_links.h"

namespace pd {

// Pooled kinds whose behaviour belongs to the mini-games.
class chickBomb;
class pinataDestroyPart;
class pinataControl;
class arrowControl;

// BreakableProp and TntControl look this up by type when they start, and go without effects if the
// scene has none.
class ParticleRepo : public ComponentOf<ParticleRepo> {
 public:
  // The text given to each pool matches its field name, so renaming a field means checking the
  // text too.
  ScenePool<chickBomb> chickBlues{"chickBlues"};
  // Each pool has such a reference beside it, which goes to take() as `last`. Keep each one with
  // its own pool.
  Ref<chickBomb> whatChickBlue;
  ScenePool<chickBomb> chickReds{"chickReds"};
  Ref<chickBomb> whatChickRed;
  // Elements here need blueFur set: chickenPart::giveBack chooses the pool by flag, and would
  // otherwise move them to another pool after their first use.
  ScenePool<chickenPart> blueFurParts{"blueFurParts"};
  Ref<chickenPart> whatBlueFur;
  // Elements here need redFur set and blueFur clear, because blue is tested first.
  ScenePool<chickenPart> redFurParts{"redFurParts"};
  Ref<chickenPart> whatRedFur;
  // Shares its element type with bulletFireParts, so the compiler cannot catch an element given
  // back to the wrong one.
  ScenePool<bulletFirePart> bulletFire0Parts{"bulletFire0Parts"};
  Ref<bulletFirePart> whatBulletFire0Part;
  ScenePool<bulletFirePart> bulletFireParts{"bulletFireParts"};
  Ref<bulletFirePart> whatBulletFirePart;
  ScenePool<jumpPart> jumpParts{"jumpParts"};
  Ref<jumpPart> whatJumpPart;
  ScenePool<pinataDestroyPart> pinDestroyParts{"pinDestroyParts"};
  Ref<pinataDestroyPart> whatPinDestroy;
  // Bomb, gold and plain pinatas have one type in three pools; whoever returns one must know which
  // pool it came from.
  ScenePool<pinataControl> bombPinatas{"bombPinatas"};
  Ref<pinataControl> whatBombPinata;
  ScenePool<pinataControl> goldPinatas{"goldPinatas"};
  Ref<pinataControl> whatGoldPinata;
  ScenePool<pinataControl> pinatas{"pinatas"};
  Ref<pinataControl> whatPinata;
  ScenePool<arrowControl> arrows{"arrows"};
  Ref<arrowControl> whatArrow;
  ScenePool<wallPart> wallParts{"wallParts"};
  Ref<wallPart> whatWall;
  ScenePool<bulletPart> bulletParts{"bulletParts"};
  Ref<bulletPart> whatBullet;
  // Elements here need both fur flags clear to come back to this pool.
  ScenePool<chickenPart> chickenParts{"chickenParts"};
  Ref<chickenPart> whatChicken;
  // TntControl takes its explosion from this pool.
  ScenePool<TntPart> tntParts{"tntParts"};
  Ref<TntPart> whatTnt;
  // BreakableProp::playBurst takes from here, so breaking crates and barrels does not use up the
  // TNT explosions.
  ScenePool<TntPart> tntParts2{"tntParts2"};
  Ref<TntPart> whatTnt2;
  ScenePool<hammerPart> hammerParts{"hammerParts"};
  Ref<hammerPart> whatHammer;
  ScenePool<textPart> textParts{"textParts"};
  Ref<textPart> whatText;
  ScenePool<superTextPart> superTextParts{"superTextParts"};
  Ref<superTextPart> whatSuperText;
  // Also one type in two pools: a bombPart taken with getBombPart must return through
  // listBombPart, not the rocket version.
  ScenePool<bombPart> bombParts{"bombParts"};
  Ref<bombPart> whatBombPart;
  ScenePool<bombPart> rocketBombParts{"rocketBombParts"};
  Ref<bombPart> whatRocketBombPart;
  // Holds plain game objects instead of effect components, so a taker has to look up any component
  // it needs.
  ScenePool<GameObject> bombs{"bombs"};
  Ref<GameObject> whatBomb;
  ScenePool<smokePart> smokeParts{"smokeParts"};
  Ref<smokePart> whatSmoke;
  ScenePool<groundPart> groundParts{"groundParts"};
  Ref<groundPart> whatGround;
  ScenePool<lightPart> lightParts{"lightParts"};
  Ref<lightPart> whatLightPart;
  // The shooter's shots (RocketControl), held by the link the shooter
  // avatar fires them through.
  ScenePool<ShotLink> rockets{"rockets"};
  Ref<ShotLink> whatRocket;
  // Both bullet pools and the rockets hold ShotLink, so the matching list method is again the
  // caller's to choose.
  ScenePool<ShotLink> bullets{"bullets"};
  Ref<ShotLink> whatFireBullet;
  ScenePool<ShotLink> bullets2{"bullets2"};
  Ref<ShotLink> whatFireBullet2;

  // Effects of this folder.
  chickenPart* getBlueFur() { return blueFurParts.take(whatBlueFur); }
  // Called by chickenPart::giveBack when blueFur is set.
  void listBlueFur(chickenPart* e) { blueFurParts.giveBack(e); }
  chickenPart* getRedFur() { return redFurParts.take(whatRedFur); }
  void listRedFur(chickenPart* e) { redFurParts.giveBack(e); }
  bulletFirePart* getBullet0Fire() { return bulletFire0Parts.take(whatBulletFire0Part); }
  void listBullet0Fire(bulletFirePart* e) { bulletFire0Parts.giveBack(e); }
  bulletFirePart* getBulletFire() { return bulletFireParts.take(whatBulletFirePart); }
  void listBulletFire(bulletFirePart* e) { bulletFireParts.giveBack(e); }
  jumpPart* getJump() { return jumpParts.take(whatJumpPart); }
  void listJump(jumpPart* e) { jumpParts.giveBack(e); }
  wallPart* getWall() { return wallParts.take(whatWall); }
  void listWall(wallPart* e) { wallParts.giveBack(e); }
  bulletPart* getBullet() { return bulletParts.take(whatBullet); }
  void listBullet(bulletPart* e) { bulletParts.giveBack(e); }
  chickenPart* getChicken() { return chickenParts.take(whatChicken); }
  void listChicken(chickenPart* e) { chickenParts.giveBack(e); }
  TntPart* getTnt() { return tntParts.take(whatTnt); }
  void listTnt(TntPart* e) { tntParts.giveBack(e); }
  // Pairs with listTnt2; giving the element to listTnt would shrink this pool and grow the other.
  TntPart* getTnt2() { return tntParts2.take(whatTnt2); }
  void listTnt2(TntPart* e) { tntParts2.giveBack(e); }
  hammerPart* getHammer() { return hammerParts.take(whatHammer); }
  void listHammer(hammerPart* e) { hammerParts.giveBack(e); }
  textPart* getText() { return textParts.take(whatText); }
  void listText(textPart* e) { textParts.giveBack(e); }
  superTextPart* getSuperText() { return superTextParts.take(whatSuperText); }
  void listSuperText(superTextPart* e) { superTextParts.giveBack(e); }
  bombPart* getBombPart() { return bombParts.take(whatBombPart); }
  void listBombPart(bombPart* e) { bombParts.giveBack(e); }
  bombPart* getRocketBombPart() { return rocketBombParts.take(whatRocketBombPart); }
  void listRocketBombPart(bombPart* e) { rocketBombParts.giveBack(e); }
  GameObject* getBomb() { return bombs.take(whatBomb); }
  void listBomb(GameObject* e) { bombs.giveBack(e); }
  smokePart* getSmoke() { return smokeParts.take(whatSmoke); }
  void listSmoke(smokePart* e) { smokeParts.giveBack(e); }
  groundPart* getGround() { return groundParts.take(whatGround); }
  void listGround(groundPart* e) { groundParts.giveBack(e); }
  lightPart* getLight() { return lightParts.take(whatLightPart); }
  void listLight(lightPart* e) { lightParts.giveBack(e); }

  // Mini-game kinds are only declared here: the defaulted parameter defers
  // each body to the caller, which knows the kind in full.
  template <class T = chickBomb>
  T* getChickBlue() { return take<T>(chickBlues, whatChickBlue); }
  // T is deduced from the argument, so the pointer must have the exact pool type; a pointer to a
  // derived class would not match ScenePool<chickBomb> and would not compile.
  template <class T = chickBomb>
  void listChickBlue(T* e) { giveBack<T>(chickBlues, e); }
  // No argument names T here, so a plain call uses the default, which is the pool's own type.
  template <class T = chickBomb>
  T* getChickRed() { return take<T>(chickReds, whatChickRed); }
  template <class T = chickBomb>
  void listChickRed(T* e) { giveBack<T>(chickReds, e); }
  template <class T = pinataDestroyPart>
  T* getPinDestroy() { return take<T>(pinDestroyParts, whatPinDestroy); }
  template <class T = pinataDestroyPart>
  void listPinDestroy(T* e) { giveBack<T>(pinDestroyParts, e); }
  template <class T = pinataControl>
  T* getBombPinata() { return take<T>(bombPinatas, whatBombPinata); }
  template <class T = pinataControl>
  void listBombPinata(T* e) { giveBack<T>(bombPinatas, e); }
  template <class T = pinataControl>
  T* getGoldPinata() { return take<T>(goldPinatas, whatGoldPinata); }
  template <class T = pinataControl>
  void listGoldPinata(T* e) { giveBack<T>(goldPinatas, e); }
  template <class T = pinataControl>
  T* getPinata() { return take<T>(pinatas, whatPinata); }
  template <class T = pinataControl>
  void listPinata(T* e) { giveBack<T>(pinatas, e); }
  template <class T = arrowControl>
  T* getArrow() { return take<T>(arrows, whatArrow); }
  template <class T = arrowControl>
  void listArrow(T* e) { giveBack<T>(arrows, e); }
  // The shot pools hold links, so these can be ordinary methods without a deferred body.
  ShotLink* getRocket() { return rockets.take(whatRocket); }
  void listRocket(ShotLink* e) { rockets.giveBack(e); }
  ShotLink* getFireBullet() { return bullets.take(whatFireBullet); }
  void listFireBullet(ShotLink* e) { bullets.giveBack(e); }
  ShotLink* getFireBullet2() { return bullets2.take(whatFireBullet2); }
  void listFireBullet2(ShotLink* e) { bullets2.giveBack(e); }

 private:
  // Takes the pool as a parameter so that the call inside depends on T. Calling chickBlues.take
  // directly from getChickBlue would not, and the compiler could then need the full chickBomb at
  // that point.
  template <class T>
  static T* take(ScenePool<T>& pool, Ref<T>& last) {
    return pool.take(last);
  }
  // Defers the give-back in the same way. Being static, it reaches only the pool it is passed.
  template <class T>
  static void giveBack(ScenePool<T>& pool, T* e) {
    pool.giveBack(e);
  }
};

// Places a taken effect at `where` and plays it; none (its pool ran dry)
// plays nothing.
template <class Part>
void playAt(Part* part, const Vec3& where) {
  if (!part) return;
  // Moved before it plays, so the effect does not start where it was last used.
  part->transform().setPosition(where);
  part->playPart();
}

}  // namespace pd
