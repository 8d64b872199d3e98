#pragma once
// Shape, mass and joint of each part of the party body. The body is 1.75 m
// tall and 37 kg. Feet of 2 kg and the stiff root keep the rig well
// conditioned for the solver at 50 steps per second.
#include <array>

#include "core/avatar/body_parts.h"
#include "platform/math/vec.h"

namespace pd::avatar_rig {

enum class Shape { Box, Sphere, Capsule };

struct PartLayout {
  int parent;       // body-part index of the connected body; -1: the world
  float mass;
  Vec3 position;    // part centre, from the point between the feet
  Shape shape;
  Vec3 size;        // box size; sphere (r); capsule (r, height)
  Vec3 jointAnchor; // joint anchor in the part's frame
  // Angular limits in degrees; a zero range leaves the axis free.
  float lowX, highX, limitY, limitZ;
};

using namespace body_part;

// Joint x is the body's right axis, so a positive x target tips a limb
// backward and a negative one swings it forward (legs step with that).
inline const std::array<PartLayout, Count> parts = {{
    /* Root          */ {-1, 5.0f, {0, 1.00f, 0}, Shape::Box, {0.30f, 0.18f, 0.18f}, {0, 0, 0}, 0, 0, 0, 0},
    /* Body          */ {Root, 8.0f, {0, 1.29f, 0}, Shape::Box, {0.34f, 0.40f, 0.20f}, {0, -0.20f, 0}, -30, 30, 25, 20},
    /* Head          */ {Body, 3.0f, {0, 1.63f, 0}, Shape::Sphere, {0.13f, 0, 0}, {0, -0.14f, 0}, -40, 40, 45, 20},
    /* UpperRightArm */ {Body, 1.5f, {0.25f, 1.31f, 0}, Shape::Capsule, {0.05f, 0.30f, 0}, {0, 0.15f, 0}, -120, 60, 60, 80},
    /* LowerRightArm */ {UpperRightArm, 1.0f, {0.25f, 1.01f, 0}, Shape::Capsule, {0.045f, 0.30f, 0}, {0, 0.15f, 0}, -130, 5, 10, 10},
    /* UpperLeftArm  */ {Body, 1.5f, {-0.25f, 1.31f, 0}, Shape::Capsule, {0.05f, 0.30f, 0}, {0, 0.15f, 0}, -120, 60, 60, 80},
    /* LowerLeftArm  */ {UpperLeftArm, 1.0f, {-0.25f, 1.01f, 0}, Shape::Capsule, {0.045f, 0.30f, 0}, {0, 0.15f, 0}, -130, 5, 10, 10},
    /* UpperRightLeg */ {Root, 3.5f, {0.10f, 0.71f, 0}, Shape::Capsule, {0.07f, 0.42f, 0}, {0, 0.21f, 0}, -100, 45, 10, 25},
    /* LowerRightLeg */ {UpperRightLeg, 2.5f, {0.10f, 0.29f, 0}, Shape::Capsule, {0.06f, 0.42f, 0}, {0, 0.21f, 0}, -5, 130, 5, 5},
    /* UpperLeftLeg  */ {Root, 3.5f, {-0.10f, 0.71f, 0}, Shape::Capsule, {0.07f, 0.42f, 0}, {0, 0.21f, 0}, -100, 45, 10, 25},
    /* LowerLeftLeg  */ {UpperLeftLeg, 2.5f, {-0.10f, 0.29f, 0}, Shape::Capsule, {0.06f, 0.42f, 0}, {0, 0.21f, 0}, -5, 130, 5, 5},
    /* RightFoot     */ {LowerRightLeg, 2.0f, {0.10f, 0.04f, 0.04f}, Shape::Box, {0.12f, 0.08f, 0.24f}, {0, 0.04f, -0.04f}, -35, 35, 10, 10},
    /* LeftFoot      */ {LowerLeftLeg, 2.0f, {-0.10f, 0.04f, 0.04f}, Shape::Box, {0.12f, 0.08f, 0.24f}, {0, 0.04f, -0.04f}, -35, 35, 10, 10},
}};

}  // namespace pd::avatar_rig
