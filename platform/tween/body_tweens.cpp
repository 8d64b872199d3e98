/*
 * Moves a rigid body along a straight line with hops added on y.
 */
#include "platform/tween/body_tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"

namespace pd::tween {

TweenHandle jump(Rigidbody& body, const Vec3& end, float power, int numJumps, float duration) {
  auto core = makeCore(Ref<Object>(&body), "position", duration);
  Rigidbody* rb = &body;
  const Vec3 from = body.position();
  const float hops = static_cast<float>(std::max(numJumps, 1));
  core->apply = [rb, from, end, power, hops](float p) {
    // With 2 hops, p = 0.25 gives sin(pi/2), the full power. The end is pinned because float
    // sin(pi) is not exactly 0.
    const float arc = p >= 1 ? 0 : std::fabs(std::sin(p * hops * mathf::PI)) * power;
    rb->movePosition(lerpValue(from, end, p) + Vec3(0, arc, 0));
  };
  return start(core);
}

}  // namespace pd::tween
