#pragma once
// A stand-in for a person at the controls: it sees the scene as a player
// would and moves only their on-screen joystick (and presses the buttons a
// person can press). It steers toward the opponent, keeps clear of the
// field's edge and drifts a little, as thumbs do.
#include <cstdint>
#include <random>

#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace pd {

class PlayerSettings;
class Joystick;

struct ScriptedPlayerStyle {
  float edgeX = 5.5f, edgeZ = 3.0f;  // beyond these the player turns back to the middle
  float wobble = 0.35f;              // random sway of the thumb, 0..1
  float retargetSeconds = 0.4f;      // how often the sway changes
  float backOff = 1.6f;              // closer than this it steps away again
};

class ScriptedPlayer {
 public:
  ScriptedPlayer(uint64_t seed, ScriptedPlayerStyle style = {});
  // One frame of play for `self` against `opponent` (either may be missing).
  void drive(PlayerSettings* self, PlayerSettings* opponent, float dt);
  // Lets go of the stick.
  void release(PlayerSettings* self);
  // The stick direction it would push now (x right, y forward).
  static Vec2 steer(const Vec3& self, const Vec3& target, const ScriptedPlayerStyle& style, const Vec2& sway);

 private:
  static Joystick* stickOf(PlayerSettings* p);
  ScriptedPlayerStyle style_;
  std::mt19937 rng_;
  Vec2 sway_{0, 0};
  float untilRetarget_ = 0;
};

}  // namespace pd
