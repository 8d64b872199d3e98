#pragma once
// The story of a boxing round. With the story option on, each load of the
// match scene draws one twist (none, growing heads, higher speed, longer
// legs or bomb rain), shows its title and switches it on for player 1 and
// the other fighter (the computer's, or player 2's). It also runs the bomb
// rains: a side whose counter fills gets a rain of `bombCount` bombs, each
// announced by a warning marker over that fighter's head.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/math/vec.h"

namespace pd {

class GameControlBoxing;
class hitControllerBoxing;
class ParticleRepoBoxing;
class warnPartBoxing;
class AudioSource;
class Text;

class gameStoryBoxing : public ComponentOf<gameStoryBoxing> {
 public:
  enum Story { None, GrowingHeads, HigherSpeed, LongerLegs, BombRain, Count };

  int storyType = 0;  // stored: 1 draws a twist each round
  int whatStory = None;
  int withBot = 0;  // the stored mode
  bool inBot = false;
  Ref<GameControlBoxing> gamecontrol;
  Ref<hitControllerBoxing> hitControl1, hitControl2, hitControlBot;
  Ref<Text> titleText;
  std::vector<std::string> titles;  // one per twist; the first (none) empty
  float whatTime = 1.3f;            // the higher speed's time scale
  RoutineHandle timeCor;
  int bombCount = 3;         // bombs per rain
  float bombWaitTime = 1;    // s, scaled
  Ref<AudioSource> bombAlertSound;
  Ref<ParticleRepoBoxing> partRepo;
  Vec3 bombSpawnPos{0}, warnSpawnPos{0};
  Ref<GameObject> bombSpawned;
  Ref<warnPartBoxing> warnSpawned;
  RoutineHandle bombCor1, bombCor2, bombBotCor;

  void start() override;
  // Switches on the drawn twist.
  void setStory();
  // A rain over side 1's fighter, over side 2's (the computer's against it).
  void bombRain1();
  void bombRain2();

  static constexpr float kTimeDelay = 0.1f;  // s of real time before the higher speed
  static constexpr float kAlertGap = 0.4f;   // s, scaled, between a bomb and its second alert

 private:
  hitControllerBoxing* other() const;
  Routine higherSpeed();
  Routine rain(Ref<hitControllerBoxing> target, int side);
};

}  // namespace pd
