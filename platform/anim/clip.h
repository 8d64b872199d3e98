#pragma once
// Animation clips authored by scene code: keyed local position, rotation and
// scale of the animated object or of named descendants, plus events that
// call a method by name on the animated object's components.
//
//   AnimationClip grow{"grow", 1.0f, WrapMode::Once};
//   grow.curves("Arm").localScale = {{0, Vec3(1)}, {1, Vec3(2)}};
//   grow.events.push_back({0.5f, "halfway"});
#include <memory>
#include <string>
#include <vector>

#include "platform/core/methods.h"
#include "platform/math/quat.h"

namespace pd {

class Transform;

enum class WrapMode { Once, Loop, PingPong, ClampForever };

struct Vec3Key {
  float time;
  Vec3 value;
};
struct QuatKey {
  float time;
  Quat value;
};
inline QuatKey eulerKey(float time, const Vec3& eulerDeg) { return {time, euler(eulerDeg)}; }

// Keys are linear between neighbours and hold before the first / after the last.
struct TransformCurves {
  std::string path;  // "" = the animated object; else "Child/Grandchild"
  std::vector<Vec3Key> localPosition;
  std::vector<QuatKey> localRotation;
  std::vector<Vec3Key> localScale;
};

struct AnimationEvent {
  AnimationEvent() = default;
  AnimationEvent(float t, std::string m, MethodArg a = {}) : time(t), method(std::move(m)), arg(std::move(a)) {}
  float time = 0;
  std::string method;
  MethodArg arg;
};

struct AnimationClip {
  AnimationClip() = default;
  AnimationClip(std::string n, float len, WrapMode w = WrapMode::Once) : name(std::move(n)), length(len), wrap(w) {}
  std::string name;
  float length = 1;
  WrapMode wrap = WrapMode::Once;
  std::vector<TransformCurves> tracks;
  std::vector<AnimationEvent> events;

  // The track for `path`, added on first use.
  TransformCurves& curves(const std::string& path = "");
  // Clip time for an unwrapped playing time.
  float wrapTime(double t) const;
  // Writes the pose at clip time `t` under `root`; missing paths are skipped.
  void sample(float t, Transform& root) const;
  // Events whose place in the unwrapped time lies in (from, to]; a negative
  // `from` means the play just began, so events at 0 count.
  void eventsBetween(double from, double to, std::vector<AnimationEvent>& out) const;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace pd
