#pragma once
// The boxing scene's effect pool: ten lists of ready-made effects and bombs.
// A take hands out the first element of its list (none when the list is
// empty, logged once) and notes it in the list's last-taken field; a give-
// back appends, so each list runs first in, first out.
#include "boxing/effect_parts.h"
#include "core/effects/scene_pool.h"

namespace pd {

class ParticleRepoBoxing : public ComponentOf<ParticleRepoBoxing> {
 public:
  ScenePool<bloodPartBoxing> bloodParts{"bloodParts"};
  Ref<bloodPartBoxing> whatBlood;
  ScenePool<textPartBoxing> textParts{"textParts"};
  Ref<textPartBoxing> whatText;
  ScenePool<superTextPartBoxing> superTextParts{"superTextParts"};
  Ref<superTextPartBoxing> whatSuperText;
  ScenePool<bombPartBoxing> bombParts{"bombParts"};
  Ref<bombPartBoxing> whatBombPart;
  ScenePool<warnPartBoxing> warnParts{"warnParts"};
  Ref<warnPartBoxing> whatWarn;
  ScenePool<GameObject> bombs{"bombs"};
  Ref<GameObject> whatBomb;
  ScenePool<switchPartBoxing> switchParts1{"switchParts1"};
  Ref<switchPartBoxing> whatSwitch1;
  ScenePool<switchPartBoxing> switchParts2{"switchParts2"};
  Ref<switchPartBoxing> whatSwitch2;
  ScenePool<jumpPartBoxing> jumpParts{"jumpParts"};
  Ref<jumpPartBoxing> whatJump;
  ScenePool<groundPartBoxing> groundParts{"groundParts"};
  Ref<groundPartBoxing> whatGround;

  bloodPartBoxing* getBlood() { return bloodParts.take(whatBlood); }
  void listBlood(bloodPartBoxing* bld) { bloodParts.giveBack(bld); }
  textPartBoxing* getText() { return textParts.take(whatText); }
  void listText(textPartBoxing* txt) { textParts.giveBack(txt); }
  superTextPartBoxing* getSuperText() { return superTextParts.take(whatSuperText); }
  void listSuperText(superTextPartBoxing* txt) { superTextParts.giveBack(txt); }
  bombPartBoxing* getBombPart() { return bombParts.take(whatBombPart); }
  void listBombPart(bombPartBoxing* bmb) { bombParts.giveBack(bmb); }
  warnPartBoxing* getWarn() { return warnParts.take(whatWarn); }
  void listWarn(warnPartBoxing* wrn) { warnParts.giveBack(wrn); }
  GameObject* getBomb() { return bombs.take(whatBomb); }
  void listBomb(GameObject* bmb) { bombs.giveBack(bmb); }
  switchPartBoxing* getSwitch1() { return switchParts1.take(whatSwitch1); }
  void listSwitch1(switchPartBoxing* swt) { switchParts1.giveBack(swt); }
  switchPartBoxing* getSwitch2() { return switchParts2.take(whatSwitch2); }
  void listSwitch2(switchPartBoxing* swt) { switchParts2.giveBack(swt); }
  jumpPartBoxing* getJump() { return jumpParts.take(whatJump); }
  void listJump(jumpPartBoxing* jmp) { jumpParts.giveBack(jmp); }
  groundPartBoxing* getGround() { return groundParts.take(whatGround); }
  void listGround(groundPartBoxing* grnd) { groundParts.giveBack(grnd); }
};

}  // namespace pd
