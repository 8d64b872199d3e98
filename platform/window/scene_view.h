#pragma once
// What the 3D scene looks like this frame: the main camera's matrices, one
// directional light, a lit primitive or model for every enabled mesh
// renderer on an active object (skinned bodies as a piece on each bone),
// flat sprites, lines and trails as ribbons, and particles as billboards.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/engine.h"
#include "platform/math/color.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/window/particle_emitters.h"
#include "platform/window/ribbon.h"
#include "platform/window/trail_history.h"

namespace pd::window {

struct Solid {
  MeshShape shape = MeshShape::Box;
  std::shared_ptr<const Mesh> mesh;  // drawn instead of `shape` when set
  glm::mat4 model{1};
  Color color;
  // Materials with a texture, or a moved texture offset, show a check
  // pattern shifted by that offset.
  bool patterned = false;
  Vec2 textureOffset{0, 0};
};

struct Sprite {
  glm::mat4 model{1};  // of a unit quad
  Color color;
};

struct Billboard {
  Vec3 position;
  float size;
  Color color;
};

struct SceneView {
  bool hasCamera = false;
  glm::mat4 view{1}, projection{1};
  Vec3 eye{0, 0, 0};
  Vec3 towardLight{0.3f, 0.9f, -0.3f};  // world direction, normalised
  Color lightColor{1, 1, 1, 1};
  Color ambient{0.42f, 0.42f, 0.45f, 1};
  Color background{0.55f, 0.55f, 0.5f, 1};
  std::vector<Solid> solids;
  std::vector<Sprite> sprites;
  std::vector<std::vector<RibbonVertex>> ribbons;  // triangle strips
  std::vector<Billboard> particles;
};

MeshShape shapeOf(PrimitiveKind kind);

// Reads the engine's renderers each frame. It keeps what the engine does not:
// the trails' past points and the particles, both advanced by the game's
// scaled time between two calls.
class SceneCollector {
 public:
  // `aspect` is the drawable's width over height.
  SceneView collect(Engine& engine, float aspect);
  size_t particleCount() const { return particles_.count(); }

 private:
  TrailHistory trails_;
  ParticleEmitters particles_;
  double lastTime_ = -1;
};

}  // namespace pd::window
