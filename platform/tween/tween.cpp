/*
 * Advances a tween's clock, turns elapsed time into eased progress and ends the tween. step()
 * hands over to finish() at the natural end, and kill(true) goes there too, so completion has one
 * path. Handle calls that change a tween go through live(), which makes them no-ops once the
 * active flag has dropped.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>

namespace pd {

namespace detail {

void TweenCore::step(float dt) {
  if (!active) return;
  elapsed += dt;
  float t = elapsed - delay;
  if (t < 0) return;
  // A zero duration ends here even when looping forever, which also protects the division below.
  if (duration <= 0 || (loops >= 0 && t >= duration * static_cast<float>(std::max(loops, 1)))) {
    finish();
    return;
  }
  // With duration 2 and t = 3.5, cycle is 1 and local 0.75; a yoyo turns that into 0.25.
  float cycle = std::floor(t / duration);
  float local = (t - cycle * duration) / duration;
  if (loopType == LoopType::Yoyo && static_cast<int64_t>(cycle) % 2 == 1) local = 1 - local;
  apply(evaluateEase(ease, local));
}

void TweenCore::finish() {
  if (!active) return;
  // Cleared before the callbacks, so a kill or complete made from inside them finds nothing live
  // and cannot re-enter.
  active = false;
  // A yoyo with an even number of loops ends where it began.
  bool backAtStart = loopType == LoopType::Yoyo && loops > 1 && loops % 2 == 0;
  if (apply) apply(backAtStart ? 0.0f : 1.0f);
  if (onComplete) {
    auto fn = std::move(onComplete);
    onComplete = nullptr;
    fn();
  }
}

}  // namespace detail

std::shared_ptr<detail::TweenCore> TweenHandle::live() const {
  auto c = core_.lock();
  return c && c->active ? c : nullptr;
}

TweenHandle& TweenHandle::setEase(Ease e) {
  if (auto c = live()) c->ease = e;
  return *this;
}
TweenHandle& TweenHandle::setDelay(float seconds) {
  if (auto c = live()) c->delay = std::max(0.0f, seconds);
  return *this;
}
TweenHandle& TweenHandle::setLoops(int count, LoopType type) {
  if (auto c = live()) {
    // A count of 0 becomes one loop.
    c->loops = count < 0 ? -1 : std::max(count, 1);
    c->loopType = type;
  }
  return *this;
}
TweenHandle& TweenHandle::setUnscaled(bool on) {
  if (auto c = live()) c->unscaled = on;
  return *this;
}
TweenHandle& TweenHandle::onComplete(std::function<void()> fn) {
  if (auto c = live()) c->onComplete = std::move(fn);
  return *this;
}

void TweenHandle::kill(bool complete) {
  auto c = live();
  if (!c) return;
  // With the target gone, finish() would write through a dangling pointer, so the tween is only
  // switched off.
  if (complete && !c->targetGone())
    c->finish();
  else
    c->active = false;
}

bool TweenHandle::isActive() const {
  auto c = live();
  return c && !c->targetGone();
}
float TweenHandle::duration() const {
  auto c = core_.lock();
  return c ? c->duration : 0.0f;
}
float TweenHandle::elapsed() const {
  auto c = core_.lock();
  return c ? c->elapsed : 0.0f;
}
const Object* TweenHandle::target() const {
  auto c = core_.lock();
  return c ? c->targetKey : nullptr;
}

}  // namespace pd
