/*
 * Keeps a queue of timed points for each trail, keyed by instance id: update ages, restarts or
 * extends the queues, and points hands one out. The seen flag marks the trails passed in, and the
 * rest are erased at the end of update.
 */
#include "platform/window/trail_history.h"

#include "platform/core/game_object.h"

namespace pd::window {

void TrailHistory::update(const std::vector<TrailRenderer*>& trails, double now) {
  for (auto& [id, t] : trails_) t.seen = false;
  for (TrailRenderer* r : trails) {
    auto [it, fresh] = trails_.try_emplace(r->instanceId());
    Trail& t = it->second;
    t.seen = true;
    // A count that differs from the stored one means the trail was cleared since the last update.
    if (fresh || r->clearCount != t.clearCount) {
      t.clearCount = r->clearCount;
      t.points.clear();
    }
    while (!t.points.empty() && now - t.points.front().time > r->time) t.points.pop_front();
    if (!r->emitting) continue;
    // With a vertex distance of 1 and points at 0 and 0.9, moving to 0.95 rewrites the last point,
    // while moving to 1.2 appends a third.
    Vec3 here = r->transform().position();
    // The head follows the object; it is left behind as a point once far enough
    // from the one before it.
    if (t.points.size() >= 2 && distance(t.points[t.points.size() - 2].position, here) < r->minVertexDistance)
      t.points.back() = {here, now};
    else
      t.points.push_back({here, now});
  }
  std::erase_if(trails_, [](const auto& kv) { return !kv.second.seen; });
}

const std::deque<TrailHistory::Point>& TrailHistory::points(const TrailRenderer& trail) const {
  // Shared, so an unknown trail can also be answered with a reference.
  static const std::deque<Point> none;
  auto it = trails_.find(trail.instanceId());
  return it == trails_.end() ? none : it->second.points;
}

}  // namespace pd::window
