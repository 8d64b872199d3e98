#include "platform/render/render_module.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"

namespace pd {

namespace {
template <class T>
void addOnce(std::vector<Ref<T>>& list, T& item) {
  for (auto& r : list)
    if (r.get() == &item) return;
  list.emplace_back(&item);
}
template <class T>
void sweep(std::vector<Ref<T>>& list) {
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}
}  // namespace

void RenderModule::setScreenSize(int w, int h) {
  if (w <= 0 || h <= 0) {
    log::warning("render", "screen size must be positive; kept " + std::to_string(width_) + "x" +
                               std::to_string(height_));
    return;
  }
  width_ = w;
  height_ = h;
}

void RenderModule::track(Camera& c) {
  sweep(cameras_);
  addOnce(cameras_, c);
  // Creation order, whatever order they were first enabled in.
  std::stable_sort(cameras_.begin(), cameras_.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
    return a->instanceId() < b->instanceId();
  });
}
// Renderers are many and re-enabled often: each keeps its own mark rather
// than the list being searched.
void RenderModule::track(Renderer& r) {
  if (r.tracked_) return;
  r.tracked_ = true;
  renderers_.emplace_back(&r);
  relist_ = true;
}
void RenderModule::track(ParticleSystem& p) { addOnce(particles_, p); }

std::vector<Camera*> RenderModule::cameras() {
  sweep(cameras_);
  std::vector<Camera*> out;
  for (auto& c : cameras_) out.push_back(c.get());
  return out;
}

void RenderModule::onAnimation() {
  sweep(particles_);
  float dt = engine_.time().deltaTime;
  for (auto& p : particles_)
    if (p) p->advance(dt);
}

void RenderModule::frustums(std::vector<Camera::Frustum>& out) {
  out.clear();
  for (Camera* c : cameras())
    if (c->isActiveAndEnabled() && !c->pendingDestroy()) out.push_back(c->frustum());
}

bool RenderModule::seenBy(const Renderer& r, const std::vector<Camera::Frustum>& cameras) {
  if (!r.isActiveAndEnabled()) return false;
  Bounds box = r.bounds();
  for (const Camera::Frustum& c : cameras)
    if (c.sees(box)) return true;
  return false;
}

bool RenderModule::seenNow(const Renderer& r) {
  std::vector<Camera::Frustum> now;
  frustums(now);
  return seenBy(r, now);
}

namespace {

bool listenedTo(const Renderer& r) {
  for (const auto& c : r.gameObject().components())
    if (c->frameCalls() & Component::VisibilityCall) return true;
  return false;
}

}  // namespace

void RenderModule::relist() {
  sweep(renderers_);
  listened_.clear();
  for (size_t i = 0; i < renderers_.size(); ++i) {
    Renderer* r = renderers_[i].get();
    if (!r || r->pendingDestroy()) continue;
    if (listenedTo(*r))
      listened_.push_back(i);
    else
      r->visibilityKept_ = false;
  }
  listedAt_ = engine_.componentEpoch();
  relist_ = false;
}

void RenderModule::onVisibility() {
  if (relist_ || listedAt_ != engine_.componentEpoch()) relist();
  // Each camera's planes once per frame, not once per renderer.
  frustums(seeing_);
  const size_t known = renderers_.size();
  size_t from = known;  // the walk over every renderer starts here
  for (size_t i : listened_) {
    if (listedAt_ != engine_.componentEpoch()) break;
    visit(renderers_[i].get());
    from = i + 1;
  }
  // A callback added or removed components: every renderer after the last
  // one visited is asked afresh, as are those a callback enabled.
  if (listedAt_ == engine_.componentEpoch()) from = known;
  for (size_t i = from; i < renderers_.size(); ++i) visit(renderers_[i].get());
}

void RenderModule::visit(Renderer* r) {
  if (!r || r->pendingDestroy()) return;
  if (!listenedTo(*r)) {
    r->visibilityKept_ = false;
    return;
  }
  bool now = seenBy(*r, seeing_);
  if (!r->visibilityKept_) {
    // A listener just joined: it hears from the next change on.
    r->visibilityKept_ = true;
    r->visible_ = now;
    return;
  }
  if (now == r->visible_) return;
  r->visible_ = now;
  Ref<Renderer> keep(r);
  auto comps = r->gameObject().components();  // a callback may add components
  for (auto& comp : comps) {
    if (!keep) break;
    if (comp->pendingDestroy()) continue;
    now ? comp->onBecameVisible() : comp->onBecameInvisible();
  }
}

namespace Screen {
int width() { return Engine::current().module<RenderModule>().screenWidth(); }
int height() { return Engine::current().module<RenderModule>().screenHeight(); }
void setSize(int w, int h) { Engine::current().module<RenderModule>().setScreenSize(w, h); }
}  // namespace Screen

}  // namespace pd
