/*
 * Matches a path's first name against the engine's active objects, then looks up the rest beneath
 * the match.
 */
#include "tools/autoplay/ui_path.h"

#include "platform/core/engine.h"
#include "platform/core/transform.h"

namespace pd {

GameObject* findOnScreen(Engine& engine, const std::string& path) {
  const size_t slash = path.find('/');
  // With no slash, npos makes this the whole path.
  const std::string head = path.substr(0, slash);
  for (const auto& o : engine.objects()) {
    if (o->name != head || o->pendingDestroy() || !o->activeInHierarchy()) continue;
    if (slash == std::string::npos) return o.get();
    Transform* t = o->transform().find(path.substr(slash + 1));
    // A missing or hidden child doesn't end the search: another object may share the head name.
    if (t && t->gameObject().activeInHierarchy() && !t->gameObject().pendingDestroy()) return &t->gameObject();
  }
  return nullptr;
}

}  // namespace pd
