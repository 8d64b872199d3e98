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

bool clickable(GameObject& g) {
  if (auto* b = g.getComponent<Button>()) return b->isInteractable();
  if (auto* t = g.getComponent<Toggle>()) return t->isInteractable();
  return false;
}
}  // namespace

void InputScript::pressAt(const std::string& path, float seconds) {
  // Kept in time order, so presses due in one frame land in that order.
  auto later = std::upper_bound(presses_.begin(), presses_.end(), seconds,
                                [](float t, const Press& p) { return t < p.at; });
  presses_.insert(later, Press{path, seconds});
}

void InputScript::keyAt(KeyCode key, float seconds, std::optional<float> hold) {
  keys_.push_back({key, seconds, hold});
}

void InputScript::afterFrame() {
  const double now = engine_.time().unscaledTime + kSlack;
  InputSystem& input = engine_.module<InputSystem>();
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
    if (p.done || now < p.at) continue;
    p.done = true;
    GameObject* target = findOnScreen(engine_, p.path);
    if (target && clickable(*target)) {
      ui::click(*target);
      char when[32];
      std::snprintf(when, sizeof when, "%.2f", engine_.time().unscaledTime);
      log::info("autoplay", "pressed '" + p.path + "' at " + when + " s");
      continue;
    }
    log::warning("autoplay", "press of '" + p.path + "': " + (target ? "it cannot be clicked" : "nothing showing there"));
    if (onMissed) onMissed(p.path);
  }
}

bool InputScript::done() const {
  for (const Press& p : presses_)
    if (!p.done) return false;
  for (const Key& k : keys_)
    if (k.state != Key::State::Done) return false;
  return true;
}

}  // namespace pd
