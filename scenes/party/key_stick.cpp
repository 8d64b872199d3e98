#include "scenes/party/key_stick.h"

#include "core/avatar/apr_controller.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/input/joystick.h"

namespace pd {

namespace {

float axis(KeyCode minus, KeyCode plus) {
  return (Input::getKey(plus) ? 1.0f : 0.0f) - (Input::getKey(minus) ? 1.0f : 0.0f);
}

}  // namespace

void KeyStick::update() {
  Joystick* js = stick.get();
  APRController* b = body.get();
  if (!js || !b || js->touched()) return;
  Vec2 d(axis(b->left, b->right), axis(b->backward, b->forward));
  // Player 1 against the computer also answers the second key set.
  if (b->inBot) d += Vec2(axis(b->leftFor1p, b->rightFor1p), axis(b->backwardFor1p, b->forwardFor1p));
  const bool held = d != Vec2(0, 0);
  if (held) {
    const float m = magnitude(d);
    if (m > 1) d /= m;  // a diagonal is no faster than a straight push
    js->setAxes(d.x, d.y);
  } else if (held_) {
    js->setAxes(0, 0);
  }
  held_ = held;
}

void steerWith(Joystick& stick, APRController& body) {
  body.joystick = &stick;
  KeyStick* keys = stick.gameObject().getComponent<KeyStick>();
  if (!keys) keys = stick.gameObject().addComponent<KeyStick>();
  keys->stick = &stick;
  keys->body = &body;
}

}  // namespace pd
