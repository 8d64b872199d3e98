#include "platform/render/renderer.h"

#include "platform/core/engine.h"
#include "platform/render/render_module.h"

namespace pd {

Renderer::Renderer(const Renderer& o) : Component(o), localBounds(o.localBounds) {
  // A clone shares the assets; instances of the original stay its own, so the
  // clone's are copies of them (as the clone's first access would make).
  for (size_t i = 0; i < o.slots_.size(); ++i) {
    bool own = o.ownInstance_[i] && o.slots_[i];
    slots_.push_back(own ? std::make_shared<Material>(*o.slots_[i]) : o.slots_[i]);
    ownInstance_.push_back(own);
  }
}

Bounds Renderer::bounds() const { return localBounds.transformed(transform().localToWorldMatrix()); }

bool Renderer::isVisible() const {
  return visibilityKept_ ? visible_ : engine().module<RenderModule>().seenNow(*this);
}

MaterialPtr Renderer::instanceAt(size_t i) {
  if (i >= slots_.size() || !slots_[i]) return nullptr;
  if (!ownInstance_[i]) {
    auto copy = std::make_shared<Material>(*slots_[i]);
    copy->name += " (Instance)";
    slots_[i] = copy;
    ownInstance_[i] = true;
  }
  return slots_[i];
}

MaterialPtr Renderer::material() {
  if (slots_.empty()) {
    // Nothing assigned: a fresh default so tints still have somewhere to go.
    slots_.push_back(Material::create("Default-Material"));
    ownInstance_.push_back(true);
  }
  return instanceAt(0);
}

std::vector<MaterialPtr> Renderer::materials() {
  for (size_t i = 0; i < slots_.size(); ++i) instanceAt(i);
  return slots_;
}

void Renderer::setMaterial(MaterialPtr m) {
  if (slots_.empty()) {
    slots_.push_back(std::move(m));
    ownInstance_.push_back(false);
    return;
  }
  if (m == slots_[0]) return;
  slots_[0] = std::move(m);
  ownInstance_[0] = false;
}

void Renderer::setMaterials(std::vector<MaterialPtr> list) {
  // Our own instances handed back (read, edit, write back) stay ours, so
  // anything holding them keeps tinting this renderer.
  std::vector<bool> own(list.size(), false);
  for (size_t i = 0; i < list.size(); ++i)
    for (size_t j = 0; j < slots_.size(); ++j)
      if (list[i] && list[i] == slots_[j] && ownInstance_[j]) own[i] = true;
  slots_ = std::move(list);
  ownInstance_ = std::move(own);
}

MaterialPtr Renderer::sharedMaterial() const { return slots_.empty() ? nullptr : slots_[0]; }

void Renderer::onEnable() { engine().module<RenderModule>().track(*this); }

}  // namespace pd
