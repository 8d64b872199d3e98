/*
 * Queues presses and keys, then works them off against the clock. pressAt() and keyAt() only store
 * an entry; afterFrame() moves it from Waiting to Held to Done, though a plain click or a miss
 * goes straight to Done. A path is looked up when its press falls due, so the object need not
 * exist when the press is queued.
 */
#include "tools/autoplay/input_script.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/input/input_system.h"
#include "platform/ui/button.h"
#include "platform/ui/events.h"
#include "platform/ui/toggle.h"
#include "tools/autoplay/ui_path.h"

namespace pd {

namespace {
// The clock's sums of frame times fall a hair short of round values.
constexpr double kSlack = 1e-6;

bool isButton(const GameObject& g) { return g.getComponent<Button>() || g.getComponent<Toggle>(); }

bool clickable(GameObject& g) {
  if (auto* b = g.getComponent<Button>()) return b->isInteractable();
  if (auto* t = g.getComponent<Toggle>()) return t->isInteractable();
  return false;
}

// Pressed and released by pointer events alone, like a game's hold button.
bool holdable(const GameObject& g) {
  // One enabled handler is enough; disabled ones do not count.
  for (const auto& c : g.components())
    if (dynamic_cast<const PointerHandler*>(c.get()) && c->enabled()) return true;
  return false;
}

std::string secondsText(double t) {
  char when[32];
  std::snprintf(when, sizeof when, "%.2f", t);
  return when;
}
}  // namespace

void InputScript::pressAt(const std::string& path, float seconds, std::optional<float> hold) {
  // Kept in time order, so presses due in one frame land in that order.
  auto later = std::upper_bound(presses_.begin(), presses_.end(), seconds,
                                [](float t, const Press& p) { return t < p.at; });
  Press p;
  p.path = path;
  p.at = seconds;
  p.hold = hold;
  // upper_bound lands behind equal times, so two presses set for 2 s keep the order in which they
  // were added.
  presses_.insert(later, std::move(p));
}

void InputScript::startPress(Press& p) {
  GameObject* target = findOnScreen(engine_, p.path);
  const bool button = target && isButton(*target);
  const bool pressable = target && (button ? clickable(*target) : holdable(*target));
  if (!pressable) {
    // A miss is Done as well, so it cannot keep done() from turning true.
    p.state = Press::State::Done;
    log::warning("autoplay", "press of '" + p.path + "': " +
                                 (target ? "it cannot be pressed" : "nothing showing there"));
    // Called while afterFrame() walks presses_, so the callback must not add a press: the vector
    // could move under the loop.
    if (onMissed) onMissed(p.path);
    return;
  }
  log::info("autoplay", "pressed '" + p.path + "' at " + secondsText(engine_.time().unscaledTime) + " s");
  // Only a button or toggle without a hold time is finished here. A hold button without one
  // becomes Held and lifts on the next call.
  if (button && !p.hold) {
    ui::click(*target);
    p.state = Press::State::Done;
    return;
  }
  ui::pointerDown(*target);
  p.target = target;
  p.state = Press::State::Held;
}

// A finger lifted over a button clicks it.
void InputScript::liftPress(Press& p) {
  p.state = Press::State::Done;
  GameObject* target = p.target.get();
  // The object may have been destroyed during the hold, for example by a scene load; then there is
  // nothing to lift.
  if (!target) return;
  ui::pointerUp(*target);
  // A button hidden during the hold gets its pointer up but no click.
  if (isButton(*target) && target->activeInHierarchy()) ui::click(*target);
}

void InputScript::keyAt(KeyCode key, float seconds, std::optional<float> hold) {
  keys_.push_back({key, seconds, hold});
}

void InputScript::afterFrame() {
  // With the slack, a clock at 1.9999995 already counts as 2.
  const double now = engine_.time().unscaledTime + kSlack;
  InputSystem& input = engine_.module<InputSystem>();
  // A hold is measured from the set time, not from the actual press: a key at 1 s for 0.5 s comes
  // up in the first frame at or after 1.5 s, even if it went down late.
  for (Key& k : keys_) {
    if (k.state == Key::State::Waiting && now >= k.at) {
      input.press(k.key);
      k.state = Key::State::Held;
    } else if (k.state == Key::State::Held && (!k.hold || now >= k.at + *k.hold)) {
      // Released no sooner than after one frame held.
      input.release(k.key);
      k.state = Key::State::Done;
    }
  }
  for (Press& p : presses_) {
    if (p.state == Press::State::Waiting && now >= p.at) {
      startPress(p);
    } else if (p.state == Press::State::Held && (!p.hold || now >= p.at + *p.hold)) {
      // Lifted no sooner than after one frame held.
      liftPress(p);
    }
  }
}

bool InputScript::done() const {
  for (const Press& p : presses_)
    if (p.state != Press::State::Done) return false;
  for (const Key& k : keys_)
    if (k.state != Key::State::Done) return false;
  return true;
}

}  // namespace pd
