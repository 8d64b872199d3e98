#pragma once
// One running tween and the handle game code keeps to it.
//
// A tween moves a value from the start value (read when the tween is made)
// to an end value over `duration` seconds, through an ease, after an optional
// delay, for one or more loops. It belongs to a target object: when the
// target is destroyed (scene loads included) the tween is dropped silently,
// without its completion. Targets that are merely inactive keep tweening.
//
// The handle is weak: once the tween has finished or was killed, every call
// on it does nothing and isActive() reads false.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/ref.h"
#include "platform/tween/ease.h"

namespace pd {

class TweenModule;

enum class LoopType {
  Restart,  // every loop runs start -> end
  Yoyo,     // odd loops run back end -> start
};

namespace detail {

struct TweenCore {
  uint64_t seq = 0;  // creation order, the order of updates
  RefBase target;
  bool hasTarget = false;
  const Object* targetKey = nullptr;
  std::string property;  // "localPosition", "color", ... (see tween_to.h)
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  float elapsed = 0;  // including the delay
  bool active = true;
  // Writes the value at eased progress p (0 = start, 1 = end).
  std::function<void(float p)> apply;
  std::function<void()> onComplete;

  bool targetGone() const { return hasTarget && !target.object(); }
  // Advances by dt; at the natural end writes the end value and completes.
  void step(float dt);
  // Jumps to the end and runs the completion once.
  void finish();
};

}  // namespace detail

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(const std::shared_ptr<detail::TweenCore>& core) : core_(core) {}

  // All setters return the handle so calls chain:
  //   tween::scale(t, 1.15f, 0.15f).setEase(Ease::Linear).onComplete([&] { ... });
  TweenHandle& setEase(Ease e);
  TweenHandle& setDelay(float seconds);
  // count -1 loops forever (no completion then).
  TweenHandle& setLoops(int count, LoopType type = LoopType::Restart);
  // Real (unscaled) time instead of scaled time: runs on while time is frozen.
  TweenHandle& setUnscaled(bool on = true);
  // Runs once at the natural end; never on kill or target destruction.
  TweenHandle& onComplete(std::function<void()> fn);

  // complete = true jumps to the end and runs the completion first.
  void kill(bool complete = false);
  void complete() { kill(true); }
  bool isActive() const;
  float duration() const;
  float elapsed() const;  // seconds, delay included
  const Object* target() const;
  explicit operator bool() const { return isActive(); }

 private:
  friend class TweenModule;
  std::shared_ptr<detail::TweenCore> live() const;
  std::weak_ptr<detail::TweenCore> core_;
};

}  // namespace pd
