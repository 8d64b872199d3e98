/*
 * Keeps the two layout settings in fields and in the settings store. start() loads them, update()
 * shows the fields on the toggles, and the two registered methods flip a field and save it at
 * once.
 */
#include "core/controls/joystick_settings.h"

#include "core/controls/joystick_ekstra.h"
#include "core/keys/store_keys.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/toggle.h"

namespace pd {

namespace {
const char* flagText(bool on) { return on ? "True" : "False"; }
}  // namespace

void JoystickSettings::registerMethods(MethodTable& m) {
  m.add("fixedJoystickToogle", [this] { fixedJoystickToogle(); });
  m.add("JoystickLeftRightToogle", [this] { JoystickLeftRightToogle(); });
}

void JoystickSettings::start() {
  SettingsStore& s = prefs();
  // A zero marks a first run; setting it to 1 keeps later starts from overwriting the choices. The
  // "False" texts must be written, since storedFlag takes other text as set.
  if (s.getInt(keys::JoystickRightLeftSelect) == 0) {
    s.setInt(keys::JoystickRightLeftSelect, 1);
    s.setString(keys::JoystickLeftRightSC, "False");
    s.setString(keys::FixedJoystickSC, "False");
  }
  FixedJoystick = storedFlag(keys::FixedJoystickSC);
  JoystickLeftRight = storedFlag(keys::JoystickLeftRightSC);
}

void JoystickSettings::update() {
  // Showing the state must not count as a press.
  if (FixedJoystickToogle) FixedJoystickToogle->setIsOnWithoutNotify(FixedJoystick);
  if (JoystickLeftRightToogles) JoystickLeftRightToogles->setIsOnWithoutNotify(JoystickLeftRight);
}

// Flips the field without reading the toggle, so each press must call this exactly once.
void JoystickSettings::fixedJoystickToogle() {
  FixedJoystick = !FixedJoystick;
  prefs().setString(keys::FixedJoystickSC, flagText(FixedJoystick));
}

void JoystickSettings::JoystickLeftRightToogle() {
  JoystickLeftRight = !JoystickLeftRight;
  prefs().setString(keys::JoystickLeftRightSC, flagText(JoystickLeftRight));
}

}  // namespace pd
