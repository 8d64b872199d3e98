/*
 * Applies a stored switch to a list of buttons five seconds after start, and separately hides one
 * image as its object starts.
 */
#include "frontend/menu/menu_extras.h"

#include "core/keys/store_keys.h"
#include "frontend/menu/menu_refs.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"

namespace pd {

namespace {
constexpr float kEkstraDelay = 5;
}

void buttonChangeShow::registerMethods(MethodTable& m) {
  m.add("Ekstra", [this] { Ekstra(); });
  m.add("onbutton", [this] { onbutton(); });
  m.add("offbutton", [this] { offbutton(); });
  m.add("EkstraOff", [this] { EkstraOff(); });
}

// The name has to match the one registered above.
void buttonChangeShow::start() { invoke("Ekstra", kEkstraDelay); }

// A missing key reads as 0 and so hides the buttons.
void buttonChangeShow::Ekstra() {
  const int shown = prefs().getInt(keys::setint, 0);
  if (shown == 1 || shown == 0) menu::showAll(Buttonss, shown == 1);
}

void buttonChangeShow::onbutton() { prefs().setInt(keys::setint, 1); }
void buttonChangeShow::offbutton() { prefs().setInt(keys::setint, 0); }

// Unlike offbutton, this hides the buttons at once instead of waiting for the next Ekstra.
void buttonChangeShow::EkstraOff() {
  prefs().setInt(keys::setint, 0);
  menu::showAll(Buttonss, false);
}

void HideImage::start() { menu::show(controlsImage, false); }

}  // namespace pd
