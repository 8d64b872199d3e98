/*
 * Decides whether a control accepts input by combining its own flags with the canvas groups on its
 * object and on its ancestors, walking from the object up to the root.
 */
#include "platform/ui/selectable.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"

namespace pd {

bool Selectable::isInteractable() const {
  return interactable_ && isActiveAndEnabled() && ui::groupsAllow(gameObject());
}

bool ui::groupsAllow(const GameObject& obj, bool raycasts) {
  for (const Transform* t = &obj.transform(); t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject().getComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!(raycasts ? g->blocksRaycasts : g->interactable)) return false;
      // This group's own refusal was tested first, so ignoring parents spares only the groups
      // higher up.
      if (g->ignoreParentGroups) return true;
    }
  }
  return true;
}

}  // namespace pd
