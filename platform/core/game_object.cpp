#include "platform/core/game_object.h"

#include "platform/core/engine.h"

namespace pd {

GameObject::GameObject(Engine& engine, std::string n) : name(std::move(n)), engine_(&engine) {}
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::setActive(bool on) {
  if (activeSelf_ == on) return;
  bool parentActive = !transform_->parent() || transform_->parent()->gameObject().activeInHierarchy();
  activeSelf_ = on;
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
  if (!transform_) transform_ = static_cast<Transform*>(raw);
  engine_->registerComponent(raw);
}

}  // namespace pd
