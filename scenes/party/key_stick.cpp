/*
 * Turns held keys into a direction and writes it to an on-screen joystick on update. The two steer
 * functions put a KeyStick on the stick's object, or reuse the one already there, and set either
 * the body or the car while clearing the other, so a stick follows one target at a time.
 */
#include "scenes/party/key_stick.h"

#include "core/avatar/apr_controller.h"
#include "core/links/car_link.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/input/joystick.h"

namespace pd {

namespace {

float axis(KeyCode minus, KeyCode plus) {
  return (Input::getKey(plus) ? 1.0f : 0.0f) - (Input::getKey(minus) ? 1.0f : 0.0f);
}

Vec2 pushOf(const StickKeys& k) { return Vec2(axis(k.left, k.right), axis(k.down, k.up)); }

constexpr StickKeys kLetters{KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D};
constexpr StickKeys kArrows{KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow};

KeyStick& keysOn(Joystick& stick) {
  KeyStick* keys = stick.gameObject().getComponent<KeyStick>();
  if (!keys) keys = stick.gameObject().addComponent<KeyStick>();
  keys->stick = &stick;
  return *keys;
}

}  // namespace

void KeyStick::update() {
  Joystick* js = stick.get();
  // A touch returns before held_ changes, so keys let go during a touch still centre the stick on
  // the first update after it ends.
  if (!js || js->touched()) return;
  Vec2 d(0, 0);
  if (APRController* b = body.get()) {
    d = pushOf({b->forward, b->backward, b->left, b->right});
    // Player 1 against the computer also answers the second key set.
    if (b->inBot) d += pushOf({b->forwardFor1p, b->backwardFor1p, b->leftFor1p, b->rightFor1p});
  } else if (CarLink* c = car.get()) {
    d = pushOf(carKeys);
    if (c->inBot && c->whatPlayer == 1) d += pushOf(carKeysFor1p);
  } else {
    return;
  }
  const bool held = d != Vec2(0, 0);
  if (held) {
    // Right and up give (1, 1), about 1.41 long, which becomes about (0.71, 0.71).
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
  KeyStick& keys = keysOn(stick);
  keys.body = &body;
  keys.car = nullptr;
}

void steerCarWith(Joystick& stick, CarLink& car, int side) {
  KeyStick& keys = keysOn(stick);
  keys.body = nullptr;
  keys.car = &car;
  keys.carKeys = side == 1 ? kLetters : kArrows;
  keys.carKeysFor1p = side == 1 ? kArrows : StickKeys{};
}

}  // namespace pd
