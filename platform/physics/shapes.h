#pragma once
// Internal: Bullet shapes for colliders at a given world scale.
#include "platform/physics/bullet_scene.h"

namespace pd {

// `scale` is the collider's absolute world scale. `forBody` asks for a shape
// a moving body can use (triangle meshes become convex hulls).
ShapePart buildShape(const Collider& c, const Vec3& scale, bool forBody);

}  // namespace pd
