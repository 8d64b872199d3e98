#pragma once
// The game select on a menu canvas: fourteen game cards, the roulette with
// its wheel, the info popup with its preview video and the tinted
// background. The menu and the party scenes' end room both carry it.
#include <string>

#include "platform/core/component.h"

namespace pd {

class Engine;
class GameObject;
class PlayerDressScript;

namespace menu_ui {
struct ButtonSounds;
}

// The preview file of each game-select index, inside the assets folder.
const std::string& previewFileOf(int index);

// Builds the panels on `canvas` (drawn over what the canvas holds so far)
// and wires them into `menu`. The caller adds the button that opens it.
void buildGameSelect(Engine& e, GameObject& canvas, PlayerDressScript& menu, const menu_ui::ButtonSounds& sounds);

// Builds the select on its own object (a canvas) the first time it is
// opened, then opens it: a party scene reloads every round, and its end
// room's select is opened at most once a match.
class GameSelectOnDemand : public ComponentOf<GameSelectOnDemand> {
 public:
  Ref<PlayerDressScript> menu;
  void registerMethods(MethodTable& m) override;
  void open();
};

}  // namespace pd
