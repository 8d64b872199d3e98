#pragma once
// Lines and trails are recorded only: their points and whether they show.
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
  int clearCount = 0;
  void clear() { ++clearCount; }
};

}  // namespace pd
