#pragma once
// The slicer's launcher, on the game root: two guns outside the field that
// flash red, charge and fire a fruit (now and then a bomb from the effect
// pools) over the wall, while fewer than `maxFruitOnField` fruits and bombs
// are in the field. It tells the computer opponent about new and cut fruits.
#include <vector>

#include "core/links/bot_flag_link.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class Animation;
class ParticleSystem;
class ParticleRepo;
class slicerBotController;

class GunControl : public ComponentOf<GunControl, BotFlagLink> {
 public:
  Ref<Transform> mainParent;  // parent of every launched fruit
  float minWaitTime = 1, maxWaitTime = 2;  // pause after each launch step, seconds
  float waitTime = 0;
  Ref<ParticleSystem> gunPart1, gunPart2;  // muzzle effects
  std::vector<Ref<AudioSource>> gunSound;  // one plays at every launch
  bool inBomb = false;
  std::vector<Ref<GameObject>> fruits;  // fruit templates
  int fruitCount = 0;
  Ref<GameObject> spawned;  // the fruit launched last
  // Muzzles: launch position and rotation; forward is the launch direction.
  Ref<Transform> spawnPoint1, spawnPoint2;
  RoutineHandle spawnCor;
  Ref<Animation> gunAnim1, gunAnim2;        // charge clips
  Ref<GameObject> gunAnim1Mat, gunAnim2Mat;  // gun bodies; material 2 glows while charging
  int whatSpawn = 0;                         // 0 gun 1, 1 gun 2
  float spawnForce = 10;                     // launch speed, m/s
  int maxFruitOnField = 6;
  int fruitOnField = 0;
  int countToBomb = 3;      // launches since the last bomb before the next
  int fruitSpawnCount = 0;  // launches since the last bomb, the bomb's own included
  Ref<ParticleRepo> partRepo;
  Ref<GameObject> whatBomb;  // the bomb launched last
  std::vector<Ref<GameObject>> fruitsInTable;
  Ref<slicerBotController> botController;

  void start() override;
  void startGun();
  void stopGun();
  // A fruit was cut; a bomb exploded.
  void removeFruitFromField(GameObject* fruit);
  void removeBombFromField();

 private:
  struct Gun {
    Transform* muzzle;
    Animation* charge;
    GameObject* body;
    ParticleSystem* flash;
  };
  Gun gun(int which) const;
  Routine spawnTimer();
  bool launchBomb(const Gun& g);
  bool launchFruit(const Gun& g);
  void fire(GameObject& shot, const Gun& g);
  void playGunSound();
  bool warnedFruit_ = false, warnedSound_ = false, warnedPools_ = false;
};

}  // namespace pd
