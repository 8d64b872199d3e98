#pragma once
// The menu's interface canvas over the room: logo, coins, the play, game,
// boxing, settings and more-games buttons, player 2's switch, the wardrobe
// panels, and the loading panel and curtain. It carries the main-menu
// controller and wires it and the menu controller to what they drive.
namespace pd {

class Engine;
class MenuControl;
class PlayerDressScript;
struct MenuRoom;
namespace menu_ui {
struct ButtonSounds;
}

PlayerDressScript* buildMenuCanvas(Engine& e, MenuRoom& room, MenuControl& control, const menu_ui::ButtonSounds& sounds);

}  // namespace pd
