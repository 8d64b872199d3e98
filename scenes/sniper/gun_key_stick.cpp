/*
 * Feeds a gun's steering keys into its on-screen stick: tiltWithKeys attaches the component and
 * links both, then update writes the axes while keys are held and the stick is untouched.
 */
#include "scenes/sniper/gun_key_stick.h"

#include "minigames_second/sniper/gun_press_control.h"
#include "platform/core/game_object.h"
#include "platform/input/input_system.h"
#include "platform/input/joystick.h"

namespace pd {

namespace {

float axis(KeyCode minus, KeyCode plus) {
  return (Input::getKey(plus) ? 1.0f : 0.0f) - (Input::getKey(minus) ? 1.0f : 0.0f);
}

}  // namespace

void GunKeyStick::update() {
  Joystick* js = stick.get();
  const gunPressControl* g = gun.get();
  if (!js || !g || js->touched()) return;
  Vec2 d(axis(g->leftKeycode, g->rightKeycode), axis(g->downKeycode, g->upKeycode));
  if (g->withBot) d += Vec2(axis(g->leftKeycodeWithBot, g->rightKeycodeWithBot),
                            axis(g->downKeycodeWithBot, g->upKeycodeWithBot));
  const bool held = d != Vec2(0, 0);
  if (held) {
    js->setAxes(d.x, d.y);  // the stick clamps each axis; only the direction counts
  } else if (held_) {
    // Runs once per release, so an idle keyboard leaves the stick alone. The early return during a
    // touch keeps held_, so keys released meanwhile still centre it afterwards.
    js->setAxes(0, 0);
  }
  held_ = held;
}

void tiltWithKeys(Joystick& stick, gunPressControl& gun) {
  GunKeyStick* keys = stick.gameObject().getComponent<GunKeyStick>();
  if (!keys) keys = stick.gameObject().addComponent<GunKeyStick>();
  keys->stick = &stick;
  keys->gun = &gun;
}

}  // namespace pd
