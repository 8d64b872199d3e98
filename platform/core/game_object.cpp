#include "platform/core/game_object.h"

#include "platform/core/engine.h"

namespace pd {

GameObject::GameObject(Engine& engine, std::string n) : name(std::move(n)), engine_(&engine) {}
GameObject::~GameObject() = default;

// Asked for every component in every update and physics step, so the walk
// up the parents is cached until something switches on, off or moves.
bool GameObject::activeInHierarchy() const {
  const uint64_t epoch = engine_->hierarchyEpoch();
  if (activeEpoch_ == epoch) return activeCached_;
  const Transform* parent = transform_->parent();
  activeCached_ = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy());
  activeEpoch_ = epoch;
  return activeCached_;
}

void GameObject::setActive(bool on) {
  if (activeSelf_ == on) return;
  bool parentActive = !transform_->parent() || transform_->parent()->gameObject().activeInHierarchy();
  activeSelf_ = on;
  engine_->hierarchyChanged();
  if (!parentActive) return;
  if (on)
    engine_->activate(*this);
  else
    engine_->deactivate(*this);
}

void GameObject::attach(std::shared_ptr<Component> c) {
  c->gameObject_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  componentCalls_ |= raw->frameCalls();
  if (!transform_) transform_ = static_cast<Transform*>(raw);
  engine_->registerComponent(raw);
}

}  // namespace pd
