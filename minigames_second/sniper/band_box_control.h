#pragma once
// One box on the sniper's bands. It rides a band to its end and back into
// its pool; a first hit opens it (a pinata, a gold pinata that flies off and
// bounces, a bomb, or now and then a bonus in an empty box), a second hit
// scores it for the shooter, costs the shooter points or hands out the
// bonus. A box takes at most one hit per 0.2 s.
#include <vector>

#include "platform/audio/clip.h"
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class GameControl;
class sniperControl;
class bandSpawnControl;
class Animation;
class Rigidbody;
class AudioSource;
class ParticleSystem;

class bandBoxControl : public ComponentOf<bandBoxControl> {
 public:
  int whatBox = 0;  // BoxKind
  Ref<GameControl> gameControl;
  Ref<pd::sniperControl> sniperControl;
  Ref<bandSpawnControl> spawnControl;
  float point = 10;  // bar points of the second hit
  // Score texts per side, moved to the box and played.
  Ref<Animation> normalPointTextAnim1, normalPointTextAnim2, goldPointTextAnim1, goldPointTextAnim2,
      reducePointTextAnim1, reducePointTextAnim2;
  Ref<Rigidbody> rb;
  float bandSpeed = 20, maxSpeed = 2;  // m/s² along the band, m/s at most
  bool onBand = false;
  Vec3 bandDirect{0};
  // The closed box, what it opens to, and the bonus looks.
  Ref<GameObject> boxGame, pinataGame, iceGame, fireGame;
  int whatBonus = 0;  // 0 ice, 1 fire
  bool isBorn = false;  // opened by a first hit
  float goldFlySpeed = 3;  // m/s
  float randomX = 0;
  Vec3 moveDirect{0};
  Vec3 resetRot{0}, resetScale{1}, reverseScale{-1, 1, 1};
  Ref<AudioSource> boxSound, pinataSound, goldSound, bonusSound, chickBornSound;
  std::vector<AudioClipPtr> chickBornClips;
  int chickClipCount = 0;
  Ref<ParticleSystem> chickPart1, chickPart2;
  Ref<AudioSource> chickSound1, chickSound2;
  Ref<ParticleSystem> bombPart1, bombPart2;
  Ref<AudioSource> ahSound1, ahSound2;
  std::vector<AudioClipPtr> ahClips;
  int bonusCount = 0;  // the bonus draw; 4 makes a bonus box
  bool inCheck = true;  // hits accepted

  // A bullet of side `whatBullet` (1, or 2 for player 2 and the computer)
  // hit the box.
  void checkToBorn(int whatBullet);
  // The band zone took the box: it rides towards world left (-1) or right (+1).
  void enterBand(int whatDirect);
  // Back into the pool, from the band's end and the return zones.
  void sendToList();

  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;
  void onCollisionEnter(const Collision& c) override;
  void registerMethods(MethodTable& t) override;

 private:
  void waitCheck() { inCheck = true; }
  void waitBorn() { isBorn = true; }
  void stop();
  void hitEmpty(int side);
  void hitPinata(int side);
  void hitGold(int side);
  void hitBomb(int side);
  void open();
  void lookAlong();
  // Into the pool of its kind; false when it was there already.
  bool pool();
  bool warnedClipCount_ = false;
  void scored(int side, const Ref<AudioSource>& sound, const Ref<Animation>& text1, const Ref<Animation>& text2);
};

}  // namespace pd
