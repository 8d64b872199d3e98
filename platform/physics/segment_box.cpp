/*
 * Finds how near a straight segment passes to a box centred on the origin. The search cuts the
 * segment at the face planes, solves each piece's quadratic, and measures each candidate with the
 * same distance function callers use.
 */
#include "platform/physics/segment_box.h"

#include <algorithm>
#include <cmath>

namespace pd {

btScalar boxDistance2(const btVector3& a, const btVector3& d, btScalar t, const btVector3& h) {
  btScalar sum = 0;
  for (int i = 0; i < 3; ++i) {
    const btScalar out = std::fabs(a[i] + d[i] * t) - h[i];
    if (out > 0) sum += out * out;
  }
  return sum;
}

btScalar nearestOnSegment(const btVector3& a, const btVector3& d, const btVector3& h, btScalar enough) {
  btScalar cuts[8];
  int n = 0;
  cuts[n++] = 0;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0) continue;
    for (btScalar side : {-h[i], h[i]}) {
      const btScalar t = (side - a[i]) / d[i];
      if (!(t > 0 && t < 1)) continue;
      int k = n++;
      // Insertion keeps the cuts sorted; the leading 0 stops the loop because t is above it.
      for (; cuts[k - 1] > t; --k) cuts[k] = cuts[k - 1];
      cuts[k] = t;
    }
  }
  cuts[n++] = 1;
  btScalar best = 0, bestDistance = SIMD_INFINITY;
  for (int k = 0; k + 1 < n; ++k) {
    const btScalar t0 = cuts[k], t1 = cuts[k + 1];
    const btScalar mid = (t0 + t1) / 2;
    // The piece's quadratic: A t^2 + B t + ..., from the axes outside the box.
    btScalar qa = 0, qb = 0;
    for (int i = 0; i < 3; ++i) {
      const btScalar v = a[i] + d[i] * mid;
      // No face plane is crossed inside a piece, so its midpoint tells which axes count. With a =
      // -3, d = 4, h = 1, the piece 0 to 0.5 has o = -2 and its least at 0.5.
      if (std::fabs(v) <= h[i]) continue;
      const btScalar o = a[i] - (v > 0 ? h[i] : -h[i]);
      qa += d[i] * d[i];
      qb += 2 * d[i] * o;
    }
    const btScalar t = qa > 0 ? std::clamp(-qb / (2 * qa), t0, t1) : t0;
    const btScalar dist = boxDistance2(a, d, t, h);
    if (dist < bestDistance) {
      bestDistance = dist;
      best = t;
    }
    if (enough >= 0 && dist <= enough) break;
  }
  return best;
}

}  // namespace pd
