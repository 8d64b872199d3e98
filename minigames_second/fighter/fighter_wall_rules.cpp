// Two capsules on one wall are kept apart: a capsule that sticks low climbs
// to the floor border (lifting one that already climbed there), and a close
// pair in the upper half steps down, in the lower half up.
#include "minigames_second/fighter/fighter_control.h"
#include "minigames_second/fighter/figth_capsule_control.h"

namespace pd {

void fighterControl::wallcloseCheck() {
  figthCapsuleControl* one = capsule(1);
  figthCapsuleControl* two = capsule(2);
  if (!one || !two || one->whatWall != two->whatWall) return;
  const float h1 = one->localHeight(), h2 = two->localHeight();
  const float mean = (h1 + h2) / 2;
  const bool close = distance(one->transform().position(), two->transform().position()) < wallCloseDiff;
  if (mean > 0 && close) (h1 <= h2 ? one : two)->setWallHeightDown();
  if (mean < 0 && close) (h2 >= h1 ? two : one)->setWallHeightUp();
}

void fighterControl::sameHeightCheck1() { sameHeightCheck(1); }
void fighterControl::sameHeightCheck2() { sameHeightCheck(2); }

// The capsule of `side` sat at the floor border after a climb, and the
// other one now sticks low on the same wall: it moves up out of the way.
void fighterControl::sameHeightCheck(int side) {
  figthCapsuleControl* self = capsule(side);
  figthCapsuleControl* other = capsule(3 - side);
  if (!self || !other || self->whatWall != other->whatWall || !self->wasHeightReset) return;
  writeTimeScale(resetTime);
  inCloseCheck = inCloseSound = false;
  self->makeUpperHeight();
}

}  // namespace pd
