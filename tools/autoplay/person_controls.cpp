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
  if (!stick_) stick_ = joystick();
  if (Joystick* js = stick_.get(); js && js->gameObject().activeInHierarchy()) js->setAxes(axes.x, axes.y);
}

void PersonControls::press(GameObject& button) {
  if (std::find(pressed_.begin(), pressed_.end(), Ref<GameObject>(&button)) != pressed_.end()) return;
  pressed_.emplace_back(&button);
  ui::pointerDown(button);
}

void PersonControls::release(GameObject& button) {
  auto it = std::find(pressed_.begin(), pressed_.end(), Ref<GameObject>(&button));
  if (it == pressed_.end()) return;
  pressed_.erase(it);
  ui::pointerUp(button);
  if (button.getComponent<Button>() || button.getComponent<Toggle>()) ui::click(button);
}

void PersonControls::tap(GameObject& button) {
  press(button);
  release(button);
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

void PersonControls::releaseAll() {
  stick(Vec2(0, 0));
  for (Ref<GameObject>& b : pressed_)
    if (GameObject* g = b.get()) ui::pointerUp(*g);
  pressed_.clear();
  for (KeyCode k : keys_) engine_.module<InputSystem>().release(k);
  keys_.clear();
}

}  // namespace pd
