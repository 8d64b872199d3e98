#pragma once
// What crates and barrels share: the match links taken at start, the burst
// and hit sound of a break, and how a released object is posed.
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class GameControl;
class ParticleRepo;

class BreakableProp : public Component {
 public:
  int whatChicken = 1;  // 1: the prop can be broken
  Ref<Transform> mainParent;
  std::vector<Ref<AudioSource>> barrelHitSounds;
  int barrelSoundCount = 0;
  Ref<GameControl> gamecontrol;
  Ref<ParticleRepo> partRepo;
  Ref<GameObject> chickenSpawn;
  bool getHit = false;

  void start() override;

 protected:
  bool breakable() const { return whatChicken == 1 && !getHit; }
  // The silent burst of the second TNT pool, at the prop.
  void playBurst();
  void playHitSound();
  // A live clone of `tpl` at the prop with a random turn, under
  // `mainParent`, then turned to (pitch, q.y, 0) with q its rotation.
  GameObject* releaseClone(const GameObject& tpl, float pitch);
  // The field the prop stands in, by its root's name.
  bool inField(const char* name) const;
  // Destroys the prop and marks it broken.
  void finishBreak();
};

// Turns `obj` to (pitch, q.y, 0), q its current rotation: q.y lies in
// [-1, 1], so the yaw stays within a degree of zero.
void turnToFlatYaw(Transform& obj, float pitch);

}  // namespace pd
