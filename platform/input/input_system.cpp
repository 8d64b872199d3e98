/*
 * Gathers injected key and mouse input and turns it into one steady state per frame. press,
 * release and mouse only fill pending fields. onInputSnapshot first runs the timeline steps that
 * have come due, which may fill those same fields, and then folds them into the key sets and mouse
 * values that the getters read. The free functions at the end forward to the current engine's
 * system, so game code and scripts share that state.
 */
#include "platform/input/input_system.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/diag/log.h"

namespace pd {

InputTimeline& InputTimeline::at(float seconds, Step step) {
  entries_.push_back({seconds, std::move(step)});
  return *this;
}
InputTimeline& InputTimeline::press(float s, KeyCode k) {
  return at(s, [k](InputSystem& in) { in.press(k); });
}
InputTimeline& InputTimeline::release(float s, KeyCode k) {
  return at(s, [k](InputSystem& in) { in.release(k); });
}
// A tap at 1 with hold 0.5 releases at 1.5. If both steps fall into one snapshot, the key reports
// down and up in that frame without ever reading as held.
InputTimeline& InputTimeline::tap(float s, KeyCode k, float hold) { return press(s, k).release(s + hold, k); }
InputTimeline& InputTimeline::mouse(float s, Vec2 pos, int buttons) {
  return at(s, [pos, buttons](InputSystem& in) { in.mouse(pos, buttons); });
}

size_t InputSystem::index(KeyCode k) {
  auto i = static_cast<size_t>(k);
  // Codes outside the enum share slot 0, which the snapshot never sets, so they read as not
  // pressed.
  return i < kKeyCodeCount ? i : 0;
}

void InputSystem::press(KeyCode k) { pending_.push_back({k, true}); }
void InputSystem::release(KeyCode k) { pending_.push_back({k, false}); }
void InputSystem::mouse(Vec2 pos, int buttons) {
  pendingPos_ = pos;
  pendingButtons_ = buttons;
}

void InputSystem::play(InputTimeline timeline) {
  // Replaces a timeline still running; its remaining steps are dropped.
  timeline_ = std::move(timeline.entries_);
  // The snapshot takes due steps from the front, so the list must be sorted. Stable, so steps with
  // equal times run in the order they were added.
  std::stable_sort(timeline_.begin(), timeline_.end(), [](auto& a, auto& b) { return a.at < b.at; });
  timelineStart_ = engine_.time().unscaledTime;
}

void InputSystem::onInputSnapshot() {
  double elapsed = engine_.time().unscaledTime - timelineStart_;
  // The small margin absorbs rounding: a step at 0.5 still runs when the elapsed time reads
  // 0.4999995.
  size_t due = 0;
  while (due < timeline_.size() && timeline_[due].at <= elapsed + 1e-6) ++due;
  // Due steps are moved out before they run, because a step may call play and replace timeline_
  // during the loop.
  std::vector<InputTimeline::Entry> run(std::make_move_iterator(timeline_.begin()),
                                        std::make_move_iterator(timeline_.begin() + static_cast<long>(due)));
  timeline_.erase(timeline_.begin(), timeline_.begin() + static_cast<long>(due));
  for (auto& e : run) e.step(*this);

  down_.reset();
  up_.reset();
  for (const KeyEvent& e : pending_) {
    size_t i = index(e.key);
    if (i == 0) continue;
    // Edges compare with the held state, so a second press without a release between gives no new
    // down edge. held_ is updated after each event, so the order of events counts.
    if (e.pressed && !held_.test(i)) down_.set(i);
    if (!e.pressed && held_.test(i)) up_.set(i);
    held_.set(i, e.pressed);
  }
  pending_.clear();

  // Needs the old position, so it comes before the overwrite: from (10, 5) to (14, 5) gives (4,
  // 0). The button masks below are shifted in the same way.
  mouseDelta_ = pendingPos_ - mousePos_;
  mousePos_ = pendingPos_;
  mousePrev_ = mouseHeld_;
  mouseHeld_ = pendingButtons_;
}

float InputSystem::getAxis(const std::string& name) const {
  auto pair = [this](KeyCode neg1, KeyCode neg2, KeyCode pos1, KeyCode pos2) {
    // Opposite directions cancel to 0, and two keys for the same direction still give 1, not 2.
    return (getKey(pos1) || getKey(pos2) ? 1.0f : 0.0f) - (getKey(neg1) || getKey(neg2) ? 1.0f : 0.0f);
  };
  if (name == "Mouse X") return mouseDelta_.x * mouseSensitivity;
  if (name == "Mouse Y") return mouseDelta_.y * mouseSensitivity;
  if (name == "Horizontal") return pair(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
  if (name == "Vertical") return pair(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
  log::warning("input", "unknown axis '" + name + "'");
  return 0;
}

namespace {
InputSystem& sys() { return Engine::current().module<InputSystem>(); }
}  // namespace

bool Input::getKey(KeyCode k) { return sys().getKey(k); }
bool Input::getKeyDown(KeyCode k) { return sys().getKeyDown(k); }
bool Input::getKeyUp(KeyCode k) { return sys().getKeyUp(k); }
bool Input::getMouseButton(int b) { return sys().getMouseButton(b); }
bool Input::getMouseButtonDown(int b) { return sys().getMouseButtonDown(b); }
bool Input::getMouseButtonUp(int b) { return sys().getMouseButtonUp(b); }
Vec2 Input::mousePosition() { return sys().mousePosition(); }
float Input::getAxis(const std::string& name) { return sys().getAxis(name); }
void Input::setCursorLock(CursorLockMode mode) { sys().cursorLock = mode; }

void input::press(KeyCode k) { sys().press(k); }
void input::release(KeyCode k) { sys().release(k); }
void input::mouse(Vec2 pos, int buttons) { sys().mouse(pos, buttons); }
void input::play(InputTimeline timeline) { sys().play(std::move(timeline)); }

}  // namespace pd
