/*
 * Keeps a line's points in a list whose length is set first and whose entries are then written by
 * index.
 */
#include "platform/render/line_renderer.h"

#include <string>

#include "platform/diag/log.h"

namespace pd {

void LineRenderer::setPositionCount(int n) {
  if (n < 0) {
    log::warning("render", "line position count " + std::to_string(n) + " < 0; using 0");
    n = 0;
  }
  // Growing keeps the existing points and puts new ones at the origin; shrinking drops points from
  // the end.
  positions_.resize(static_cast<size_t>(n), Vec3(0));
}

void LineRenderer::setPosition(int index, const Vec3& p) {
  if (index < 0 || index >= positionCount()) {
    log::warning("render", "line position " + std::to_string(index) + " out of range (count " +
                               std::to_string(positionCount()) + ")");
    return;
  }
  positions_[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::getPosition(int index) const {
  // Unlike setPosition, a bad index is not logged.
  if (index < 0 || index >= positionCount()) return Vec3(0);
  return positions_[static_cast<size_t>(index)];
}

}  // namespace pd
