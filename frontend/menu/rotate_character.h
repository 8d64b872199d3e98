#pragma once
// Drag a menu character to turn it about the world's up axis; left alone
// for a while, it eases back to its rest pose. A drag counts only when the
// press starts on the character itself.
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class Camera;

class RotateCharacter : public ComponentOf<RotateCharacter> {
 public:
  float rotSpeed = 50;  // degrees per pixel per second
  bool isRotating = false;
  Vec3 lastMousePos{0};
  Ref<Camera> cameraMain;  // casts the pick ray
  float idleTimeThreshold = 10;  // seconds
  float idleTime = 0;
  Vec3 resetRot{0};  // local Euler angles of the rest pose, degrees

  void update() override;
  void registerMethods(MethodTable& m) override;
  void ResetRot();

 private:
  bool pressedOnMe(Vec2 pointer) const;
};

}  // namespace pd
