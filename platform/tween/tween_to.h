#pragma once
// The generic tween API. Every shorthand (transforms, materials, cameras and
// the UI's anchored positions, image and text colours, slider values) is
// built on `tween::to`:
//
//   // Tween Slider::value to 1 in 0.5 s; dropped if the slider is destroyed.
//   tween::to<float>(Ref<Object>(slider), "value",
//                    [slider] { return slider->value(); },
//                    [slider](const float& v) { slider->setValue(v); }, 1.0f, 0.5f);
//
// - `target` decides the lifetime: once it is destroyed the tween stops
//   silently (no completion). The getter and setter may therefore use a raw
//   pointer to the target; they are never called after it is gone. Inactive
//   targets keep tweening.
// - `property` names what is tweened, for killTweens(target, property) and
//   replaceTween. Names in use: "position" ("position.y" for one axis),
//   "localPosition" (".z"), "rotation", "localRotation", "localScale",
//   "color", "fieldOfView", "value", "anchoredPosition" (".x", ".y").
// - The start value is read once, now. Value types: float, Vec2, Vec3, Quat
//   (shortest-path slerp) and Color; other types give `lerpValue` overloads.
// - Defaults: ease OutQuad, no delay, one loop, scaled time, first update in
//   this frame's tween phase. Set others on the returned handle.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/engine.h"
#include "platform/math/color.h"
#include "platform/math/quat.h"
#include "platform/tween/tween_module.h"

namespace pd::tween {

// Unclamped so that overshooting eases (OutBack) overshoot the value too.
inline float lerpValue(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 lerpValue(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * t; }
inline Vec3 lerpValue(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
inline Quat lerpValue(const Quat& a, const Quat& b, float t) { return slerpUnclamped(a, b, t); }
inline Color lerpValue(const Color& a, const Color& b, float t) {
  return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

// A tween with its timing set and no value yet; shorthands fill `apply`.
std::shared_ptr<detail::TweenCore> makeCore(Ref<Object> target, std::string property, float duration);
// Registers with the current engine's tween module.
TweenHandle start(std::shared_ptr<detail::TweenCore> core);

template <class T>
TweenHandle to(Ref<Object> target, std::string property, std::type_identity_t<std::function<T()>> get,
               std::type_identity_t<std::function<void(const T&)>> set, T end, float duration) {
  if (!get || !set) return start(nullptr);
  auto core = makeCore(std::move(target), std::move(property), duration);
  if (core->targetGone()) return start(core);  // logged and ignored there
  T from = get();
  core->apply = [from, end, set = std::move(set)](float p) { set(lerpValue(from, end, p)); };
  return start(core);
}

// A target-less float tween: lives until it ends or is killed by its handle.
TweenHandle to(std::function<float()> get, std::function<void(float)> set, float end, float duration);

// Kills the target's tweens (all, or one property); `complete` first jumps
// them to their end and runs their completions. Return how many stopped.
int killTweens(const Object* target, bool complete = false);
int killTweens(const Object* target, const std::string& property, bool complete = false);
// Without this a literal property name would pick the bool overload.
inline int killTweens(const Object* target, const char* property, bool complete = false) {
  return killTweens(target, std::string(property), complete);
}
int completeTweens(const Object* target);
// Starts `h` in place of the target's other tweens of the same property, so
// code that starts a tween every frame keeps one.
//   tween::replaceTween(tween::localRotate(t, resetRot, 1));
TweenHandle replaceTween(TweenHandle h);

}  // namespace pd::tween
