/*
 * Builds tween cores and passes tween calls on to the current engine's tween module. makeCore
 * fills in target, property and duration, the caller then sets apply, and start registers the
 * core; one without apply is refused there. The module is looked up on each call, so a call acts
 * on whichever engine is current at that moment.
 */
#include "platform/tween/tween_to.h"

#include "platform/diag/log.h"

namespace pd::tween {

namespace {
TweenModule& tweens() { return Engine::current().module<TweenModule>(); }
}  // namespace

std::shared_ptr<detail::TweenCore> makeCore(Ref<Object> target, std::string property, float duration) {
  auto core = std::make_shared<detail::TweenCore>();
  core->hasTarget = true;
  core->target = target;
  // The plain address serves as a key for kill and replace to compare.
  core->targetKey = target.get();
  core->property = std::move(property);
  // Negated so that NaN, which fails every comparison, also becomes 0.
  if (!(duration >= 0)) {
    log::warning("tween", "tween duration must be >= 0; using 0");
    duration = 0;
  }
  core->duration = duration;
  return core;
}

TweenHandle start(std::shared_ptr<detail::TweenCore> core) { return tweens().add(std::move(core)); }

TweenHandle to(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  if (!get || !set) return start(nullptr);
  auto core = makeCore(Ref<Object>(), "value", duration);
  // makeCore marks the core as having a target; unmarked, the empty Ref is not taken for a
  // destroyed one.
  core->hasTarget = false;
  float from = get();
  // From 2 to 10, p = 0.25 sets 4.
  core->apply = [from, end, set = std::move(set)](float p) { set(lerpValue(from, end, p)); };
  return start(core);
}

int killTweens(const Object* target, bool complete) { return tweens().kill(target, complete); }
int killTweens(const Object* target, const std::string& property, bool complete) {
  return tweens().kill(target, property, complete);
}
int completeTweens(const Object* target) { return tweens().complete(target); }
TweenHandle replaceTween(TweenHandle h) { return tweens().replace(h); }

}  // namespace pd::tween
