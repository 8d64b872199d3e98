#pragma once
// Runs every tween of an engine once per frame, in the tween phase, in
// creation order: overlapping tweens on one value all run and the newest
// writes last. Nothing is killed automatically except tweens whose target
// was destroyed.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/module.h"
#include "platform/math/random.h"
#include "platform/tween/tween.h"

namespace pd {

class Engine;

class TweenModule final : public EngineModule {
 public:
  explicit TweenModule(Engine& e) : engine_(e) {}

  TweenHandle add(std::shared_ptr<detail::TweenCore> core);
  void onTweens() override;

  // Tweens on `target` (all of them, or those of one property; "position"
  // also matches "position.y"). Return how many were stopped.
  int kill(const Object* target, bool complete = false);
  int kill(const Object* target, const std::string& property, bool complete = false);
  int kill(const Object* target, const char* property, bool complete = false) {
    return kill(target, std::string(property), complete);
  }
  int complete(const Object* target) { return kill(target, true); }
  // Kills the other tweens on the same target and property, keeping `h`.
  TweenHandle replace(TweenHandle h);

  size_t activeCount() const;
  // Shakes draw from their own stream so they never disturb game randomness.
  Random& shakeRandom() { return shakeRandom_; }

 private:
  template <class Pred>
  int stopWhere(Pred pred, bool complete);
  Engine& engine_;
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  uint64_t nextSeq_ = 1;
  Random shakeRandom_{0x5EED7733};
};

}  // namespace pd
