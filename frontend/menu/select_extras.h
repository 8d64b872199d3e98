#pragma once
// Two small pieces of the game-select family: a counter that counts steps
// nobody sees, and a strip of logos whose centre one is shown larger.
#include <string>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/math/vec.h"

namespace pd {

class AudioSource;

class RandomGameSelect : public ComponentOf<RandomGameSelect> {
 public:
  std::vector<Ref<GameObject>> GameButton, GameSelectLight;  // not used
  int gamelevel = 0;
  int random = 0;
  // Nothing starts it: one more step every 0.1 s, `random` times.
  Routine randomtime();
};

class scrolpanel : public ComponentOf<scrolpanel> {
 public:
  static constexpr int kLogos = 9, kGames = 10;

  Ref<Transform> ortapnale;  // the strip's centre
  Vec3 ortakonum;            // its place, taken at start
  std::vector<Ref<GameObject>> logo = std::vector<Ref<GameObject>>(kLogos);
  std::vector<Ref<GameObject>> prefgame = std::vector<Ref<GameObject>>(kGames);  // not used
  Ref<AudioSource> ses;
  AudioClipPtr click;

  void start() override;
  void update() override;

 private:
  void shrinkAll();
  std::string clickedName_;  // the logo that clicked last; empty: the next hit clicks
  Ref<GameObject> lastHit_;
};

}  // namespace pd
