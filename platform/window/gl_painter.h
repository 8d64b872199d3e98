#pragma once
// Draws a frame with fixed-function OpenGL (a compatibility context, which
// Mesa's software renderer offers under Xvfb): the scene's lit primitives
// and models from display lists, then, unlit and blended over them, sprites,
// ribbons and particles; then each UI layer in its canvas's pixels on top.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/png_writer.h"
#include "platform/window/scene_view.h"
#include "platform/window/text_textures.h"
#include "platform/window/ui_draw_list.h"

namespace pd::window {

class GlPainter {
 public:
  explicit GlPainter(const std::string& fontPath);  // needs a current GL context
  ~GlPainter();
  GlPainter(const GlPainter&) = delete;
  GlPainter& operator=(const GlPainter&) = delete;

  void draw(const SceneView& scene, const std::vector<UiLayer>& ui, int width, int height);
  // The back buffer as drawn, rows top to bottom.
  RgbImage readPixels(int width, int height) const;

 private:
  void drawScene(const SceneView& scene);
  void drawSolids(const SceneView& scene);
  void drawSprites(const SceneView& scene);
  void drawParticles(const SceneView& scene);
  void drawUi(const UiLayer& layer, int height);
  void drawText(const UiShape& s, float pixelsPerUnit);
  unsigned listFor(const std::shared_ptr<const Mesh>& mesh);
  unsigned primitiveList(const Solid& s) const;
  static constexpr float kSmallSolid = 0.6f;  // metres across
  std::array<unsigned, kMeshShapeCount> lists_{}, coarse_{};
  unsigned disc_ = 0;
  unsigned checks_ = 0, puff_ = 0;  // textures
  struct ModelList {
    std::weak_ptr<const Mesh> mesh;
    unsigned list;
  };
  std::map<const Mesh*, ModelList> models_;
  TextTextures texts_;
};

}  // namespace pd::window
