#pragma once
// Internal: narrow phase that rests with the pair. When two convex shapes
// have not moved against each other since their contacts were last
// computed (a box at rest on the floor, a body standing still), the contact
// manifold is only refreshed; box-box clipping and GJK run again once the
// pair has moved by more than 0.3 mm or turned by more than 0.3 mrad.
// A trigger pair only learns whether it overlaps: boxes, spheres and
// capsules by an exact test, other convex shapes by GJK without a search for
// the penetration depth.
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace pd {

class RestingPairs {
 public:
  // Replaces the box-box and convex-convex algorithms of `dispatcher`, and
  // the algorithms of trigger pairs of primitives.
  RestingPairs(btCollisionDispatcher& dispatcher, btDefaultCollisionConfiguration& config);
  ~RestingPairs();
  RestingPairs(const RestingPairs&) = delete;
  RestingPairs& operator=(const RestingPairs&) = delete;

 private:
  std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>> funcs_;
};

}  // namespace pd
