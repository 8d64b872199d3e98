#pragma once
// What the 3D scene looks like this frame: the main camera's matrices, one
// directional light and a flat-coloured primitive for every enabled renderer
// on an active object.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/engine.h"
#include "platform/math/color.h"
#include "platform/window/primitive_mesh.h"

namespace pd::window {

struct Solid {
  Shape shape;
  glm::mat4 model;
  Color color;
};

struct SceneView {
  bool hasCamera = false;
  glm::mat4 view{1}, projection{1};
  Vec3 towardLight{0.3f, 0.9f, -0.3f};  // world direction, normalised
  Color lightColor{1, 1, 1, 1};
  Color ambient{0.42f, 0.42f, 0.45f, 1};
  Color background{0.55f, 0.55f, 0.5f, 1};
  std::vector<Solid> solids;
};

// `aspect` is the drawable's width over height.
SceneView collectScene(Engine& engine, float aspect);

}  // namespace pd::window
