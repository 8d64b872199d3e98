#pragma once
// The bomber's round clock and pickups: the clock counts down from the start
// of play, pulses red over its last ten seconds and sets the bomb off at
// zero; one pickup at a time wanders the field, and the three taken last
// cannot come straight back.
#include <memory>
#include <vector>

#include "platform/core/component.h"

namespace pd {

class AudioSource;
class Text;
class roofBomb;
struct AudioClip;

class bomberControl : public ComponentOf<bomberControl> {
 public:
  float timeCount = 40;  // seconds left in the round
  Ref<Text> timeText;
  bool isStarted = false;
  std::vector<Ref<GameObject>> bonuses;  // the pickups waiting to be shown
  int listCount = 0;
  int randomBonus = 0;
  float bonusWaitTime = 3;
  RoutineHandle bonusCor;
  Ref<pd::roofBomb> roofBomb;
  Ref<AudioSource> TimerCountSound;
  std::shared_ptr<AudioClip> TimerCountSoundClip;
  bool teksefer = false;  // the last-seconds ticking has begun

  void start() override;
  void update() override;

  void startTime() { isStarted = true; }
  void finishTime();
  // A pickup was taken: it goes to the back of the line and the next one
  // shows after the wait.
  void giveBonus(GameObject* bns);

 private:
  Routine bonusRoutine();
  Routine timerTicks();
  void showTime();
};

}  // namespace pd
