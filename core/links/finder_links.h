#pragma once
// What the party avatar asks of the finder: its computer opponent follows the
// carried shape and the knock-downs and reads the speed pickups change; a
// shape's mover fits or frees it; a base slot takes a delivered shape.
#include "platform/core/component.h"

namespace pd {

class FinderBotLink : public Component {
 public:
  float moveSpeed = 5;  // changed by the speed pickups
  virtual void shapeOnHand(Transform* whatShape) = 0;
  virtual void shapeOffHand() = 0;
  virtual void shapeFree(Transform* whatShape) = 0;
  virtual void bombRagdoll() = 0;
  virtual void awakeRagdoll() = 0;
};

class ShapeMoverLink : public Component {
 public:
  virtual void shapeFit() = 0;
  virtual void shapeFree() = 0;
};

class ShapeSlotLink : public Component {
 public:
  virtual void setShape(Transform* whatShapes) = 0;
};

}  // namespace pd
