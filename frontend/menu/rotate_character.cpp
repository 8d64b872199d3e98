/*
 * Turns a character by a horizontal drag and eases it back once it has been left alone. Each
 * update is in one of two states, told apart by isRotating: idle frames add up time until ResetRot
 * is due, and drag frames turn the object by the pointer's movement since the last frame.
 */
#include "frontend/menu/rotate_character.h"

#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/world.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"

namespace pd {

namespace {
constexpr int kPrimary = 0;
constexpr float kBackSeconds = 1;
}  // namespace

void RotateCharacter::registerMethods(MethodTable& m) { m.add("ResetRot", [this] { ResetRot(); }); }

bool RotateCharacter::pressedOnMe(Vec2 pointer) const {
  Camera* cam = cameraMain.get();
  if (!cam) return false;
  Ray ray = cam->screenPointToRay(Vec3(pointer.x, pointer.y, 0));
  auto hit = engine().module<PhysicsWorld>().raycast(ray.origin, ray.direction);
  // The collider must sit on this very object; a hit on another one starts no drag.
  return hit && hit->collider && &hit->collider->gameObject() == &gameObject();
}

void RotateCharacter::update() {
  const Vec2 pointer = Input::mousePosition();
  const float dt = Time::deltaTime();
  if (Input::getMouseButtonDown(kPrimary) && pressedOnMe(pointer)) {
    isRotating = true;
    // Starting from the press point makes the first frame's movement zero, so the character
    // doesn't jump.
    lastMousePos = Vec3(pointer.x, pointer.y, 0);
  }
  if (!isRotating) {
    idleTime += dt;
    // Started every idle frame: the new glide replaces the last.
    if (idleTime >= idleTimeThreshold) ResetRot();
    return;
  }
  // The minus sign makes a drag to the right a negative angle: 10 pixels in a 0.02 s frame at
  // speed 50 give -10 degrees.
  transform().rotate(vec3::up, -(pointer.x - lastMousePos.x) * rotSpeed * dt, Space::World);
  lastMousePos = Vec3(pointer.x, pointer.y, 0);
  // Checked after the turn, so the last frame's movement still counts. Idle time restarts at the
  // release.
  if (Input::getMouseButtonUp(kPrimary)) {
    isRotating = false;
    idleTime = 0;
  }
}

void RotateCharacter::ResetRot() { tween::replaceTween(tween::localRotate(transform(), resetRot, kBackSeconds)); }

}  // namespace pd
