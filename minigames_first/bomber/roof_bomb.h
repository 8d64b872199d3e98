#pragma once
// The bomber's bomb: it starts at one of its places, wobbles when a crate
// bumps it, grows or shrinks with the bomb pickups, and wrecks the tank of
// the first side whose avatar touches it, or at the end of the clock the
// tank nearer to it. The wrecked side loses the round.
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class Animation;
class AudioSource;
class ParticleRepo;
class PlayerSettings;
class bombPart;
class tankControl;
struct AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

class roofBomb : public ComponentOf<roofBomb> {
 public:
  std::vector<Vec3> randomPos;
  float dist1 = 0, dist2 = 0;
  Ref<AudioSource> chickSound;
  std::vector<AudioClipPtr> chickClips;
  int chickClipCount = 0;
  Ref<Transform> shadTransform;
  Ref<ParticleRepo> partRepos;
  Ref<pd::bombPart> whatBombPart;
  Vec3 firstScale{1};
  Ref<PlayerSettings> player1, player2, playerBot;
  Ref<tankControl> tank1, tank2;
  bool inBot = false;
  Ref<Animation> bombAnim, scaleAnim;
  float biggerTime = 6, smallerTime = 6;
  Ref<AudioSource> hitSound;
  std::vector<Ref<GameObject>> tankModel, tankModelp2;
  Ref<GameObject> tankBoom, tankBoomp2;
  Ref<GameObject> playerTank, playerTanKp2, playerTankBot;
  Ref<GameObject> RocketPlayer, RocketPlayerp2, RocketPlayerBot;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void registerMethods(MethodTable& m) override;

  void chickSoundPlay();
  void biggerBonus();
  void smallerBonus();
  void explodeOnTime();
  // The side wrecked first, 0 while both stand.
  int blownSide() const { return blownSide_; }

 private:
  // Wrecks side 1 or 2. Once a side is wrecked the other side's blow-ups
  // are ignored: the round has its loser.
  void blowUp(int side);
  float sqrDistanceTo(const Ref<PlayerSettings>& p) const;
  int blownSide_ = 0;
};

}  // namespace pd
