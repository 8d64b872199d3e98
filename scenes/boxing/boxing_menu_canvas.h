#pragma once
// The boxing menu's interface: the menu panel (one or two players,
// settings, back to the party menu), the settings and go panels, the select
// panels for one and two players with their arrows, story switches, start
// and back buttons, the roulette's panels, the versus and loading panels
// and the shade the rooms change behind.
namespace pd {

class Engine;
class MenuControlBoxing;
class playerSelectControlBoxing;
class settingControl;

void buildBoxingMenuCanvas(Engine& e, MenuControlBoxing& menu, playerSelectControlBoxing& select,
                           settingControl& sound);

}  // namespace pd
