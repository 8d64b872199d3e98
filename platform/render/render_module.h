#pragma once
// The rendering state of one engine: the headless screen, the cameras, the
// renderers' visibility (tested after lateUpdate) and particle time.
#include <vector>

#include "platform/core/module.h"
#include "platform/core/ref.h"
#include "platform/render/camera.h"

namespace pd {

class Engine;
class Camera;
class Renderer;
class ParticleSystem;

class RenderModule final : public EngineModule {
 public:
  explicit RenderModule(Engine& e) : engine_(e) {}

  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  void setScreenSize(int w, int h);

  // Components join on first enable; destroyed ones drop out.
  void track(Camera& c);
  void track(Renderer& r);
  void track(ParticleSystem& p);
  // Every live camera in creation order (enabled or not).
  std::vector<Camera*> cameras();

  void onAnimation() override;   // particle time
  void onVisibility() override;  // visibility transitions
  // Whether an active camera sees the renderer as things stand.
  bool seenNow(const Renderer& r);

 private:
  void frustums(std::vector<Camera::Frustum>& out);
  void relist();
  void visit(Renderer* r);
  static bool seenBy(const Renderer& r, const std::vector<Camera::Frustum>& cameras);
  Engine& engine_;
  int width_ = 1920;
  int height_ = 1080;
  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<Renderer>> renderers_;
  // Which renderers have a listener changes only with components joining
  // and leaving objects: indices into renderers_, made at the engine's
  // component epoch `listedAt_`, or again once a renderer joins.
  std::vector<size_t> listened_;
  uint64_t listedAt_ = 0;
  bool relist_ = true;
  std::vector<Camera::Frustum> seeing_;  // reused each frame
  std::vector<Ref<ParticleSystem>> particles_;
};

// The current engine's screen, in pixels.
namespace Screen {
int width();
int height();
void setSize(int w, int h);
}  // namespace Screen

}  // namespace pd
