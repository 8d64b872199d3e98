#pragma once
// The boxing scene's pooled effects. Each plays its systems when asked and,
// once the first of them has stopped, gives itself back to its list in
// ParticleRepoBoxing (the protocol of the party pools). The air-jump puff of
// the boxing menu returns to the menu instead.
#include <array>

#include "core/effects/pooled_effect.h"
#include "core/effects/text_parts.h"

namespace pd {

class ParticleRepoBoxing;
class MenuControlBoxing;
class GameControlBoxing;

using BoxingPooledEffect = PooledIn<ParticleRepoBoxing>;

class bloodPartBoxing : public ComponentOf<bloodPartBoxing, BoxingPooledEffect> {
 public:
  Ref<ParticleSystem> part;

 protected:
  ParticleList& watchedList() override;
  void giveBack() override;

 private:
  ParticleList watched_;  // `part` as a list of one
};

class bombPartBoxing : public ComponentOf<bombPartBoxing, BoxingPooledEffect> {
 public:
  ParticleList part;
  Ref<AudioSource> bombSound;

  void playPart() override;

 protected:
  ParticleList& watchedList() override { return part; }
  void giveBack() override;
};

class warnPartBoxing : public ComponentOf<warnPartBoxing, BoxingPooledEffect> {
 public:
  ParticleList part;

 protected:
  ParticleList& watchedList() override { return part; }
  void giveBack() override;
};

// The character select's flash; it returns to the list of its own side,
// whichever list it was taken from.
class switchPartBoxing : public ComponentOf<switchPartBoxing, BoxingPooledEffect> {
 public:
  ParticleList parts;
  int whatPlayer = 1;

 protected:
  ParticleList& watchedList() override { return parts; }
  void giveBack() override;
};

class jumpPartBoxing : public ComponentOf<jumpPartBoxing, BoxingPooledEffect> {
 public:
  ParticleList parts;

 protected:
  ParticleList& watchedList() override { return parts; }
  void giveBack() override;
};

class groundPartBoxing : public ComponentOf<groundPartBoxing, BoxingPooledEffect> {
 public:
  ParticleList parts;

 protected:
  ParticleList& watchedList() override { return parts; }
  void giveBack() override;
};

// Hit texts: one of six lists (super texts: three) picked on each play.
class textPartBoxing : public ComponentOf<textPartBoxing, PooledIn<ParticleRepoBoxing, PickedListEffect<6>>> {
 public:
  ParticleList part1, part2, part3, part4, part5, part6;

  void update() override;

 protected:
  std::array<ParticleList*, 6> lists() override { return {&part1, &part2, &part3, &part4, &part5, &part6}; }
  void giveBack() override;
};

class superTextPartBoxing
    : public ComponentOf<superTextPartBoxing, PooledIn<ParticleRepoBoxing, PickedListEffect<3>>> {
 public:
  ParticleList part1, part2, part3;

  void update() override;

 protected:
  std::array<ParticleList*, 3> lists() override { return {&part1, &part2, &part3}; }
  void giveBack() override;
};

// The boxing menu's jump puff: a second after it shows, it hands itself to
// the menu's own list.
class airJumpPartBoxing : public ComponentOf<airJumpPartBoxing> {
 public:
  Ref<MenuControlBoxing> menucontrol;
  Ref<GameControlBoxing> gamecontrol;  // not used

  void onEnable() override;
  void addToList();
  void registerMethods(MethodTable& m) override;
};

}  // namespace pd
