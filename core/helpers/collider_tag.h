#pragma once
// Tag test for a collider that callers can use without the collider header:
// the physics and render headers both declare a `Bounds`, so one file cannot
// include both.
#include <string>

namespace pd {

class Collider;
class GameObject;

bool colliderTagged(const Collider& c, const std::string& tag);
GameObject& colliderObject(const Collider& c);

}  // namespace pd
