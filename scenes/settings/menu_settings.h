#pragma once
// The menu's own sound, language and rating settings: the sound and music
// switches with their icons, the flag picker and the flag it shows beside
// the settings button, the title logo per language, and the rate-us stars
// with their store and mail buttons.
namespace pd {

class Engine;
class GameObject;
class settingControl;
namespace menu_ui {
struct ButtonSounds;
}

struct MenuSettingsPlaces {
  GameObject& canvas;  // the menu's interface
  GameObject& panel;   // its settings panel, hidden until opened
  GameObject& logo;    // where the title shows
};

// Only the sound and music switches, on a settings panel of another scene.
void buildSoundSwitches(Engine& e, GameObject& panel, settingControl& sound, const menu_ui::ButtonSounds& sounds);

void buildMenuSettings(Engine& e, const MenuSettingsPlaces& at, settingControl& sound,
                       const menu_ui::ButtonSounds& sounds);

}  // namespace pd
