#pragma once
// Lines and trails: their points, widths and colours, which a window draws
// as ribbons facing the camera. A trail's points are where its object has
// been over the last `time` seconds.
#include <vector>

#include "platform/core/component.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace pd {

class LineRenderer final : public ComponentOf<LineRenderer> {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  void setPositionCount(int n);
  // Out of range indices are logged and ignored.
  void setPosition(int index, const Vec3& p);
  Vec3 getPosition(int index) const;
  void setPositions(const std::vector<Vec3>& ps) { positions_ = ps; }
  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::white();
  Color endColor = Color::white();

 private:
  std::vector<Vec3> positions_;
};

class TrailRenderer final : public ComponentOf<TrailRenderer> {
 public:
  bool emitting = true;
  float time = 5;
  float startWidth = 0.2f;  // at the object; the end is the oldest point
  float endWidth = 0;
  Color startColor = Color::white();
  Color endColor = Color(1, 1, 1, 0);
  float minVertexDistance = 0.1f;
  int clearCount = 0;
  void clear() { ++clearCount; }
};

}  // namespace pd
