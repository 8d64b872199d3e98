#pragma once
// One clip being played: its unwrapped time, the pose it writes and the
// events it passes. Shared by the legacy player and animator states.
#include <vector>

#include "platform/anim/clip.h"

namespace pd {

class GameObject;

struct ClipPlayback {
  ClipPtr clip;
  double time = 0;  // unwrapped, seconds since the play began
  bool playing = false;
  bool justStarted = false;  // events at 0 are still due

  void begin(ClipPtr c);
  // Advances by dt (already scaled by speed), writes the pose under `root`
  // and collects the events passed. A Once clip stops at its end, keeping
  // its last pose.
  void advance(float dt, GameObject& root, std::vector<AnimationEvent>& fired);
  float normalizedTime() const;
};

// Sends each event to the object's components, stopping if the object goes
// inactive or is destroyed on the way.
void fireEvents(GameObject& obj, const std::vector<AnimationEvent>& events);

}  // namespace pd
