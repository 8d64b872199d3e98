#pragma once
// A player's wardrobe panel in the menu: the shop that dresses their
// character, its browse, buy, select and advert buttons, the price and
// advert counters, the no-money panel, the joystick skin arrows with a
// picture of the joystick, and the back button.
//
// The buttons a press can name carry the player's number: "DressLeftP1",
// "DressRightP1", "BuyP1", "SelectP1", "RewardedP1", "CoinsP1",
// "JoystickPreviousP1", "JoystickNextP1", and the P2 twins.
#include <array>

#include "scenes/joystick_skins.h"

namespace pd {

class Engine;
class GameObject;
class GoogleAdMobController;
class PlayerDressScript;
class Text;
class WardrobeShop;
struct MenuFigure;

namespace menu_ui {
struct ButtonSounds;
}

// Adverts needed for costumes 0 to 5 and coin prices of skins 7 to 22, by
// look; the plain look (6) is free.
inline constexpr std::array<int, 23> kWardrobeCosts = {3,   2,   3,   4,   4,   5,   0,   100,  150,  200,  250,  300,
                                                        350, 400, 450, 500, 600, 700, 800, 900, 1000, 1200, 1500};

struct WardrobeSpec {
  int player = 1;
  GameObject* canvas = nullptr;
  PlayerDressScript* menu = nullptr;
  MenuFigure* figure = nullptr;
  GoogleAdMobController* ads = nullptr;
  Text* wallet = nullptr;              // the coin display's number
  JoystickPictures settingsPreview;   // the same player's joystick on the settings panel
};

struct Wardrobe {
  GameObject* panel = nullptr;  // shown by the player's wardrobe button; starts hidden
  WardrobeShop* shop = nullptr;
};

Wardrobe buildWardrobePanel(Engine& e, const WardrobeSpec& spec, const menu_ui::ButtonSounds& sounds);

// Hides the panels once every shop has set itself up.
void hideWhenStarted(Engine& e, GameObject& canvas, std::initializer_list<GameObject*> panels);

}  // namespace pd
