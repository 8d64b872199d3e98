// The advertising consent scene: one dialog and a button back to the menu.
#include "frontend/ads/consent_dialog.h"
#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "scenes/menu/menu_ui.h"
#include "scenes/scene_builders.h"

namespace pd {

// The dialog component goes on the canvas root and is added before the button, because the click
// handler needs its pointer.
void buildConsentScene(Engine& e) {
  Canvas* canvas = ui::createCanvas(e, "ConsentRoot");
  GameObject& root = canvas->gameObject();
  auto* dialog = root.addComponent<ConsentDialog>();
  GameObject* panel = menu_ui::panel(e, "ConsentDialog", root, Color(0.1f, 0.1f, 0.12f, 0.95f));
  // The label and button rectangles share the panel's centre: title 150 up, text 20 up, button 180
  // down.
  menu_ui::label(e, "ConsentTitle", *panel, {{0.5f, 0.5f}, {0, 150}, {1200, 120}}, "ADVERT CONSENT", 72);
  menu_ui::label(e, "ConsentText", *panel, {{0.5f, 0.5f}, {0, 20}, {1400, 100}},
                 "ADVERTS IN THIS GAME ARE SIMULATED: NOTHING IS SENT", 40);
  const menu_ui::ButtonSounds quiet;
  // The handler names its method as text, so renaming BackToMenu means changing this string too.
  menu_ui::button(e, "ConsentBackButton", *panel, {{0.5f, 0.5f}, {0, -180}, {400, 140}}, "BACK",
                  Color(0.85f, 0.85f, 0.8f), {{dialog, "BackToMenu"}}, quiet);
}

}  // namespace pd
