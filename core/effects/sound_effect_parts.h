#pragma once
// Pooled effects that sound as they play.
#include <vector>

#include "core/effects/pooled_effect.h"

namespace pd {

// The TNT blast (whatTnt 1, with its sound) or the silent crate burst (2).
class TntPart : public ComponentOf<TntPart, PartyPooledEffect> {
 public:
  ParticleList part;
  Ref<AudioSource> tntSound;
  int whatTnt = 1;

  void playPart() override;

 protected:
  ParticleList& watchedList() override { return part; }
  void giveBack() override;
};

class bombPart : public ComponentOf<bombPart, PartyPooledEffect> {
 public:
  ParticleList part;
  Ref<AudioSource> bombSound;
  bool isRocket = false;

  void playPart() override;

 protected:
  ParticleList& watchedList() override { return part; }
  void giveBack() override;
};

// The muzzle flash of a gun (isGun) or a rocket launcher.
class bulletFirePart : public ComponentOf<bulletFirePart, PartyPooledEffect> {
 public:
  ParticleList part;
  Ref<AudioSource> fireSound;
  std::vector<AudioClipPtr> fireClips;  // [0] gun, [1] launcher
  bool isGun = false;

  // Picks the clip. This hook hides the inherited `start` flag by name;
  // read the flag through PooledEffect.
  void start() override;
  void playPart() override;

 protected:
  ParticleList& watchedList() override { return part; }
  void giveBack() override;
};

class bulletPart : public ComponentOf<bulletPart, PartyPooledEffect> {
 public:
  ParticleList part;
  Ref<AudioSource> bulletSound;

  void playPart() override;

 protected:
  ParticleList& watchedList() override { return part; }
  void giveBack() override;
};

}  // namespace pd
