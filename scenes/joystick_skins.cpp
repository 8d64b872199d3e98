/*
 * Draws joysticks as a background image with a smaller knob centred on it, and fills the
 * wardrobe's skin lists. A live stick and a still picture share the same knob builder, but only
 * the live one gets a component that ties the knob to the stick. The skin lists are filled in
 * step, so one index picks a knob, a background and a tint for either player.
 */
#include "scenes/joystick_skins.h"

#include <array>
#include <string>

#include "core/controls/joystick_knob.h"
#include "frontend/wardrobe/sejoystick.h"
#include "platform/core/engine.h"
#include "platform/input/joystick.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace pd {

namespace {

constexpr int kSkins = 7;
constexpr float kKnobShare = 0.45f;  // of the ring's width
const Color kKnobColour(1, 1, 1, 0.55f);

// Background tints by skin: unicorn, bear, robot, dinosaur, plumber, cube,
// then the plain look in the player's side colour.
constexpr std::array<Color32, kSkins - 1> kCostumeTints = {{
    {250, 170, 225, 110}, {140, 90, 50, 120}, {150, 200, 215, 110}, {90, 190, 80, 110},
    {230, 60, 50, 110},   {245, 150, 40, 110},
}};
constexpr Color32 kPlainP1{75, 125, 255, 110}, kPlainP2{255, 90, 75, 110};
constexpr Color32 kBaseTint{255, 255, 255, 50};

Image* knobOver(Engine& e, GameObject& parent, float width) {
  // The knob is sized from the ring: a stick of radius 100 is 200 wide and gets a knob of 90.
  RectTransform* r = ui::createElement(e, "Knob", parent.transform(), Vec2(width * kKnobShare));
  r->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->setAnchoredPosition({0, 0});
  auto* knob = r->gameObject().addComponent<Image>();
  knob->color = kKnobColour;
  // The knob is only a picture and must not catch touches.
  knob->raycastTarget = false;
  return knob;
}

}  // namespace

JoystickPictures addStickPictures(Engine& e, Joystick& stick) {
  JoystickPictures p;
  p.back = stick.gameObject().addComponent<Image>();
  p.back->raycastTarget = false;
  p.knob = knobOver(e, stick.gameObject(), 2 * stick.radius);
  p.knob->gameObject().addComponent<JoystickKnob>()->stick = &stick;
  return p;
}

JoystickPictures addJoystickPicture(Engine& e, GameObject& element) {
  JoystickPictures p;
  p.back = element.addComponent<Image>();
  p.back->raycastTarget = false;
  const auto* r = element.getComponent<RectTransform>();
  // An element without a RectTransform is taken to be 100 wide.
  p.knob = knobOver(e, element, r ? r->sizeDelta().x : 100);
  return p;
}

void fillJoystickSkins(sejoystick& s) {
  // Clearing first lets a repeated call rebuild the lists instead of doubling them.
  s.images.clear();
  s.imagesBack.clear();
  s.JoystickColorP1.clear();
  s.JoystickColorP2.clear();
  for (int k = 1; k <= kSkins; ++k) {
    s.images.push_back("joystickKnob" + std::to_string(k));
    s.imagesBack.push_back("joystickBack" + std::to_string(k));
    // Sprite names count from 1 and tints from 0. Skin 6 takes tint 5, the last; skin 7 has no
    // costume tint and takes the side's colour.
    const bool plain = k == kSkins;
    s.JoystickColorP1.push_back(plain ? kPlainP1 : kCostumeTints[static_cast<size_t>(k - 1)]);
    s.JoystickColorP2.push_back(plain ? kPlainP2 : kCostumeTints[static_cast<size_t>(k - 1)]);
  }
  s.imagesBaseP1 = "joystickKnobP1";
  s.imagesBaseP2 = "joystickKnobP2";
  s.JoystickColorBaseSprite = "joystickBack";
  s.JoystickColorBase = kBaseTint;
}

}  // namespace pd
