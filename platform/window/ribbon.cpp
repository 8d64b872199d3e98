#include "platform/window/ribbon.h"

namespace pd::window {

std::vector<RibbonVertex> buildRibbon(const std::vector<RibbonPoint>& points, const Vec3& eye) {
  std::vector<RibbonVertex> strip;
  const size_t n = points.size();
  if (n < 2) return strip;
  strip.reserve(2 * n);
  Vec3 side(0);
  for (size_t i = 0; i < n; ++i) {
    Vec3 along = points[i + 1 < n ? i + 1 : i].position - points[i > 0 ? i - 1 : 0].position;
    Vec3 s = cross(along, eye - points[i].position);
    float len = magnitude(s);
    // Keep the last good side where the line doubles back or points at the eye.
    if (len > 1e-6f) side = s / len;
    const RibbonPoint& p = points[i];
    strip.push_back({p.position + side * (p.width * 0.5f), p.color});
    strip.push_back({p.position - side * (p.width * 0.5f), p.color});
  }
  if (side == Vec3(0)) strip.clear();
  return strip;
}

}  // namespace pd::window
