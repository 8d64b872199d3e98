#pragma once
// Where every trail's object has been: a point each time it moves at least
// the trail's vertex distance, dropped once older than the trail's time.
// The newest point is always the object's current place. A clear() empties
// the trail; a trail that stops emitting keeps fading without new points.
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "platform/core/ref.h"
#include "platform/render/line_renderer.h"

namespace pd::window {

class TrailHistory {
 public:
  struct Point {
    Vec3 position;
    double time;
  };
  // The trails on active objects at `now`, the game's scaled time; trails
  // left out are forgotten.
  void update(const std::vector<TrailRenderer*>& trails, double now);
  // Oldest first; empty for an unknown trail.
  const std::deque<Point>& points(const TrailRenderer& trail) const;

 private:
  struct Trail {
    std::deque<Point> points;
    int clearCount = 0;
    bool seen = false;
  };
  std::map<uint64_t, Trail> trails_;
};

}  // namespace pd::window
