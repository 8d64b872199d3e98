#pragma once
// Camera maths for a left-handed, y-up frame looking along its +z. Viewport
// points run (0,0) bottom left to (1,1) top right, z = depth along the view;
// screen points are viewport points in pixels of the (headless) screen.
#include "platform/core/component.h"
#include "platform/math/bounds.h"

namespace pd {

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};
  Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

class Camera final : public ComponentOf<Camera> {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half height, for orthographic cameras
  // Width / height; 0 follows the screen.
  float aspectOverride = 0;
  float aspect() const;
  void setAspect(float a) { aspectOverride = a; }
  void resetAspect() { aspectOverride = 0; }

  // The first enabled camera on an active object tagged "MainCamera", or none.
  static Camera* main();

  Vec3 worldToViewportPoint(const Vec3& world) const;
  Vec3 worldToScreenPoint(const Vec3& world) const;
  Vec3 viewportToWorldPoint(const Vec3& viewport) const;
  Vec3 screenToWorldPoint(const Vec3& screen) const;
  Ray viewportPointToRay(const Vec3& viewport) const;
  Ray screenPointToRay(const Vec3& screen) const;
  // True when any part of the box is inside the view volume.
  bool sees(const Bounds& worldBox) const { return frustum().sees(worldBox); }
  // The view volume's six inward planes, worked out once to test many boxes.
  struct Frustum {
    struct Plane {
      Vec3 n;
      float d;
    };
    Plane planes[6];
    bool sees(const Bounds& worldBox) const;
  };
  Frustum frustum() const;

  void onEnable() override;

 private:
  Vec3 viewToWorld(const Vec3& view) const;
  Vec3 screenSize() const;
};

}  // namespace pd
