/*
 * Turns a plan's wishes, which may be repeated every frame, into single down and up events.
 * Fingers and keys now down are kept in two lists; pressing what is already listed or releasing
 * what is not does nothing. A hold button released in the frame of its press stays listed as
 * lifting until afterFrame() runs in a later frame, so that call has to come every frame.
 */
#include "tools/autoplay/person_controls.h"

#include <algorithm>
#include <string>

#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/input/joystick.h"
#include "platform/ui/button.h"
#include "platform/ui/events.h"
#include "platform/ui/toggle.h"

namespace pd {

Joystick* PersonControls::joystick() const {
  GameObject* g = engine_.findByName("GameControlJoystickPlayer" + std::to_string(side_));
  return g ? g->getComponent<Joystick>() : nullptr;
}

void PersonControls::stick(Vec2 axes) {
  // The reference goes empty when its scene is unloaded, which brings on a new search. In a scene
  // without a joystick the search repeats on each call.
  if (!stick_) stick_ = joystick();
  if (Joystick* js = stick_.get(); js && js->gameObject().activeInHierarchy()) js->setAxes(axes.x, axes.y);
}

namespace {
bool clicks(const GameObject& g) { return g.getComponent<Button>() || g.getComponent<Toggle>(); }
}  // namespace

std::vector<PersonControls::Finger>::iterator PersonControls::fingerOn(const GameObject& button) {
  return std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.on.get() == &button; });
}

bool PersonControls::holding(const GameObject& button) const {
  return std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.on.get() == &button; });
}

void PersonControls::press(GameObject& button) {
  // Buttons of an earlier scene load are gone with it.
  std::erase_if(fingers_, [](const Finger& f) { return !f.on; });
  // This also covers a finger that is waiting to lift, so a second press in that time is dropped.
  if (fingerOn(button) != fingers_.end()) return;
  fingers_.push_back({Ref<GameObject>(&button), engine_.time().frameCount});
  ui::pointerDown(button);
}

void PersonControls::release(GameObject& button) {
  auto it = fingerOn(button);
  if (it == fingers_.end() || it->lifting) return;
  // Buttons and toggles skip the wait because they act on the click, not on being held through a
  // frame.
  if (!clicks(button) && it->since == engine_.time().frameCount) {
    it->lifting = true;
    return;
  }
  fingers_.erase(it);
  ui::pointerUp(button);
  if (clicks(button)) ui::click(button);
}

void PersonControls::tap(GameObject& button) {
  press(button);
  release(button);
}

void PersonControls::afterFrame() {
  const uint64_t now = engine_.time().frameCount;
  for (auto it = fingers_.begin(); it != fingers_.end();) {
    // A tap made in frame 10 is left alone while the count is still 10 and lifts in the call at
    // 11.
    if (!it->lifting || it->since == now) {
      ++it;
      continue;
    }
    // If the button went away with its scene, the finger is just dropped.
    if (GameObject* g = it->on.get()) ui::pointerUp(*g);
    it = fingers_.erase(it);
  }
}

void PersonControls::holdKey(KeyCode k) {
  if (std::find(keys_.begin(), keys_.end(), k) != keys_.end()) return;
  keys_.push_back(k);
  engine_.module<InputSystem>().press(k);
}

void PersonControls::releaseKey(KeyCode k) {
  auto it = std::find(keys_.begin(), keys_.end(), k);
  if (it == keys_.end()) return;
  keys_.erase(it);
  engine_.module<InputSystem>().release(k);
}

// Fine to call every frame, as Plan::idle does: once the lists are empty only the stick is set
// again.
void PersonControls::releaseAll() {
  stick(Vec2(0, 0));
  for (Finger& f : fingers_)
    if (GameObject* g = f.on.get()) ui::pointerUp(*g);
  fingers_.clear();
  for (KeyCode k : keys_) engine_.module<InputSystem>().release(k);
  keys_.clear();
}

}  // namespace pd
