/*
 * Keeps one skin index per player and paints it on that player's pictures. The indices are loaded
 * from the store on enabling and again at start, and the arrow buttons change one of them through
 * step; both ways end in apply. step also stores the new index, so the next load finds it.
 */
#include "frontend/wardrobe/sejoystick.h"

#include "core/keys/store_keys.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/ui/graphic.h"

namespace pd {

namespace {

// Any number other than 1 counts as player 2, here and in apply and step.
const char* keyOf(int player) { return player == 1 ? keys::Player1JoystickP1 : keys::Player2JoystickP2; }

void paint(const Ref<Image>& image, const std::string& sprite) {
  if (image) image->sprite = sprite;
}

void paint(const Ref<Image>& image, const std::string& sprite, const Color& tint) {
  if (!image) return;
  image->sprite = sprite;
  image->color = tint;
}

}  // namespace

void sejoystick::registerMethods(MethodTable& m) {
  m.add("ShowNextImage", [this] { ShowNextImage(); });
  m.add("ShowPreviousImage", [this] { ShowPreviousImage(); });
  m.add("ShowNextImageP2", [this] { ShowNextImageP2(); });
  m.add("ShowPreviousImageP2", [this] { ShowPreviousImageP2(); });
}

void sejoystick::readStored() {
  for (int player : {1, 2}) {
    int k = prefs().getInt(keyOf(player));
    std::optional<int>& reported = reported_[static_cast<size_t>(player - 1)];
    // Enabling and starting both read the store, so the last bad value is remembered per player
    // and logged once; a different bad value is logged again.
    if ((k < 0 || k > skinCount()) && reported != k) {
      reported = k;
      log::warning("joystick", std::string("stored \"") + keyOf(player) + "\" " + std::to_string(k) +
                                   " is no joystick skin (0 to " + std::to_string(skinCount()) +
                                   "); the base look is shown");
    }
    // Only the index in memory falls back to 0; the stored value stays as it is until an arrow
    // button writes a new one.
    if (k < 0 || k > skinCount()) k = 0;
    (player == 1 ? currentImageIndexP1 : currentImageIndexP2) = k;
    apply(player);
  }
}

// Reading again here picks up a skin the wardrobe stored while this component was disabled.
void sejoystick::onEnable() { readStored(); }

void sejoystick::start() {
  readStored();
  log::debug("joystick", "SS İNDİX P1 " + std::to_string(currentImageIndexP1));
  log::debug("joystick", "SS İNDİX P2 " + std::to_string(currentImageIndexP2));
}

void sejoystick::apply(int player) {
  const bool first = player == 1;
  const int k = first ? currentImageIndexP1 : currentImageIndexP2;
  const std::vector<Color32>& tints = first ? JoystickColorP1 : JoystickColorP2;
  std::string knob = first ? imagesBaseP1 : imagesBaseP2, back = JoystickColorBaseSprite;
  Color tint = JoystickColorBase.toColor();
  // Skin 0 has no list entry, so skin k sits at k - 1: skin 3 uses images[2]. Skin 0 keeps the
  // base values set above.
  if (!images.empty() && k > 0 && k <= skinCount()) {
    const size_t i = static_cast<size_t>(k - 1);
    knob = images[i];
    // A list the scene left short keeps the base background for that skin.
    if (i < imagesBack.size()) back = imagesBack[i];
    if (i < tints.size()) tint = tints[i].toColor();
  }
  paint(first ? imageComponentp1 : imageComponentp2, knob);
  paint(first ? imageComponentp1eks : imageComponentp2eks, knob);
  paint(first ? imageComponentP1Back : imageComponentP2Back, back, tint);
  paint(first ? imageComponentP1Backeks : imageComponentP2Backeks, back, tint);
}

void sejoystick::step(int player, int by) {
  int& k = player == 1 ? currentImageIndexP1 : currentImageIndexP2;
  // There are n + 1 looks counting the base. With n = 4, forward from 4 gives 5 % 5 = 0 and back
  // from 0 gives 4 % 5 = 4. With no pictures the modulus is 1 and the index stays 0.
  const int n = skinCount();
  // One forward, or one back (0 wraps round to n).
  k = by > 0 ? (k + 1) % (n + 1) : (k + n) % (n + 1);
  apply(player);
  prefs().setInt(keyOf(player), k);
}

void sejoystick::ShowNextImage() { step(1, 1); }
void sejoystick::ShowPreviousImage() { step(1, -1); }
void sejoystick::ShowNextImageP2() { step(2, 1); }
void sejoystick::ShowPreviousImageP2() { step(2, -1); }

}  // namespace pd
