/*
 * Forwards tag and object queries, so callers need only a forward declaration of Collider.
 */
#include "core/helpers/collider_tag.h"

#include "platform/physics/collider.h"

namespace pd {

bool colliderTagged(const Collider& c, const std::string& tag) { return c.compareTag(tag); }
GameObject& colliderObject(const Collider& c) { return c.gameObject(); }

}  // namespace pd
