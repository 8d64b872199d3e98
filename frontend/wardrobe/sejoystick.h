#pragma once
// The skins of the two players' on-screen joysticks. Skin 0 is the base
// look; skins 1 to n come from the picture lists (n is the length of
// `images`). Each player's skin is stored and applied to the knob and
// background pictures whenever the component is enabled and when its
// object starts; the arrow buttons step through the skins, wrapping round.
// Choosing a costume or the plain look in the wardrobe stores the skin that
// goes with it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/color.h"

namespace pd {

class Image;

// A colour in 8-bit channels, as the scene gives the tints.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  Color toColor() const { return Color::fromBytes(r, g, b, a); }
};

class sejoystick : public ComponentOf<sejoystick> {
 public:
  std::vector<std::string> images;      // knobs of skins 1 to n
  std::vector<std::string> imagesBack;  // their backgrounds
  std::string imagesBaseP1, imagesBaseP2;  // each player's knob for skin 0
  Color32 JoystickColorBase;
  std::string JoystickColorBaseSprite;
  std::vector<Color32> JoystickColorP1, JoystickColorP2;  // background tints of skins 1 to n

  Ref<Image> imageComponentp1, imageComponentp2;          // the knobs
  Ref<Image> imageComponentP1Back, imageComponentP2Back;  // the backgrounds
  // Second pictures of the same joysticks, changed only when set.
  Ref<Image> imageComponentp1eks, imageComponentp2eks, imageComponentP1Backeks, imageComponentP2Backeks;

  int currentImageIndexP1 = 0, currentImageIndexP2 = 0;

  void onEnable() override;
  void start() override;
  void registerMethods(MethodTable& m) override;

  void ShowNextImage();
  void ShowPreviousImage();
  void ShowNextImageP2();
  void ShowPreviousImageP2();

  int skinCount() const { return static_cast<int>(images.size()); }

 private:
  void readStored();
  void apply(int player);
  void step(int player, int by);
  std::array<std::optional<int>, 2> reported_;  // the bad stored value last logged, per player
};

}  // namespace pd
