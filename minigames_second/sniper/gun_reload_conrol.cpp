/*
 * Ties the reload clip to the gun: its events reach these two methods by their registered names,
 * and the gun counts as loaded only once gunReload has run.
 */
#include "minigames_second/sniper/gun_reload_conrol.h"

#include "minigames_second/sniper/gun_press_control.h"
#include "platform/audio/audio_source.h"

namespace pd {

void gunReloadConrol::registerMethods(MethodTable& t) {
  t.add("gunReloadSound", [this] { gunReloadSound(); });
  t.add("gunReload", [this] { gunReload(); });
}

void gunReloadConrol::gunReloadSound() {
  if (AudioSource* s = reloadSound.get()) s->play();
}

void gunReloadConrol::gunReload() {
  if (pd::gunPressControl* gun = gunPressControl.get()) gun->gunReloadControl();
}

}  // namespace pd
