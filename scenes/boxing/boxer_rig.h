#pragma once
// Shape, mass and joint of each part of a boxer, built facing +z with its
// right along +x. The legs stand on the floor and are held in the boxer's
// plane; the main body leans on them through the hinge at the hips; the
// head and the two-part arms hang from the main body on driven joints, the
// arms in a guard (upper arm down, forearm forward). 1.92 m, 15.3 kg, and
// light above the hips so the jump's kick lifts the whole boxer only a
// little.
#include <array>

#include "platform/math/vec.h"
#include "scenes/avatar/avatar_rig.h"

namespace pd::boxer_rig {

using Shape = avatar_rig::Shape;

enum Part { Legs, Body, Head, UpperLeftArm, LowerLeftArm, UpperRightArm, LowerRightArm, Count };

struct PartLayout {
  const char* name;
  int parent;         // part index of the connected body; -1: none (the legs hang from the world)
  float mass;         // kg
  Vec3 position;      // part centre, from the point between the feet (m)
  Shape shape;
  Vec3 size;          // box size; sphere (r); capsule (r, height)
  int capsuleAxis;    // 1 up, 2 forward
  Vec3 jointAnchor;   // in the part's frame (m)
  bool hittable;      // tagged with the side, with a relay for blows
};

inline const std::array<PartLayout, Count> parts = {{
    {"Legs", -1, 6.0f, {0, 0.30f, 0}, Shape::Box, {0.36f, 0.60f, 0.30f}, 1, {0, 0, 0}, true},
    {"Body", Legs, 5.0f, {0, 1.05f, 0}, Shape::Capsule, {0.26f, 0.90f, 0}, 1, {0, -0.45f, 0}, true},
    {"Head", Body, 1.5f, {0, 1.72f, 0}, Shape::Sphere, {0.20f, 0, 0}, 1, {0, -0.20f, 0}, true},
    {"UpperLeftArm", Body, 0.8f, {-0.35f, 1.16f, 0}, Shape::Capsule, {0.07f, 0.36f, 0}, 1, {0, 0.18f, 0}, false},
    {"LowerLeftArm", UpperLeftArm, 0.6f, {-0.35f, 0.98f, 0.15f}, Shape::Capsule, {0.06f, 0.30f, 0}, 2, {0, 0, -0.15f}, false},
    {"UpperRightArm", Body, 0.8f, {0.35f, 1.16f, 0}, Shape::Capsule, {0.07f, 0.36f, 0}, 1, {0, 0.18f, 0}, false},
    {"LowerRightArm", UpperRightArm, 0.6f, {0.35f, 0.98f, 0.15f}, Shape::Capsule, {0.06f, 0.30f, 0}, 2, {0, 0, -0.15f}, false},
}};

// The gloves: a sphere at the fist end of each forearm, in its frame.
inline constexpr float gloveRadius = 0.12f;
inline constexpr Vec3 gloveOffset{0, 0, 0.17f};

}  // namespace pd::boxer_rig
