/*
 * Offers one method by name, which loads the menu scene; the dialog itself stores no answer.
 */
#include "frontend/ads/consent_dialog.h"

#include "core/match/scene_names.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_manager.h"

namespace pd {

void ConsentDialog::registerMethods(MethodTable& m) { m.add("BackToMenu", [this] { BackToMenu(); }); }

void ConsentDialog::BackToMenu() { engine().scenes().loadScene(scene_names::Menu); }

}  // namespace pd
