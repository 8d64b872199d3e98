#pragma once
// A polyline as a flat strip facing the camera: two vertices a point, set
// off either side of the line by half the point's width.
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace pd::window {

struct RibbonPoint {
  Vec3 position;
  float width;
  Color color;
};

struct RibbonVertex {
  Vec3 position;
  Color color;
};

// Triangle-strip vertices; empty for fewer than two distinct points.
std::vector<RibbonVertex> buildRibbon(const std::vector<RibbonPoint>& points, const Vec3& eye);

}  // namespace pd::window
