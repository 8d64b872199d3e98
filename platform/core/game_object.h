/*
 * Holds an object's components and answers lookups by type on the object itself, its descendants
 * and its ancestors. Components enter through addComponent, which passes them to attach; the first
 * one attached is cast to the transform, so a Transform has to come first. Downward searches share
 * visit, which follows the transform's children, while the upward search climbs the parent links.
 */
#pragma once
// Scene objects: a name, tag and layer, an active flag, a transform and the
// components that give them behaviour.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/component_cast.h"
#include "platform/core/transform.h"

namespace pd {

class Engine;

class GameObject final : public Object {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  bool compareTag(const std::string& t) const { return tag == t; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool on);
  Transform& transform() const { return *transform_; }
  Engine& engine() const { return *engine_; }
  bool isPersistent() const { return persistent_; }

  template <class T, class... A>
  T* addComponent(A&&... args) {
    // The constructor runs before attach sets gameObject_, so it cannot rely on the owning object.
    auto c = std::make_shared<T>(std::forward<A>(args)...);
    // Taken before the move empties c; components_ then keeps the object alive behind this
    // pointer.
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  template <class T>
  T* getComponent() const {
    // With several matches, the one attached first is returned.
    for (const auto& c : components_)
      if (auto* t = componentAs<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = componentAs<T>(c.get())) out.push_back(t);
    return out;
  }
  // Self first, then descendants depth first; inactive objects are skipped
  // unless asked for.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    visit(includeInactive, [&](const GameObject& g) {
      if (!found) found = g.getComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    visit(includeInactive, [&](const GameObject& g) {
      for (T* t : g.getComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
      // The starting object is searched even when inactive. An inactive ancestor is passed over,
      // but the climb goes on above it.
      if (!t->gameObject().activeInHierarchy() && t != transform_) continue;
      if (T* c = t->gameObject().getComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  // Every `Component::FrameCall` any component ever attached here makes.
  unsigned componentCalls() const { return componentCalls_; }

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;
  void attach(std::shared_ptr<Component> c);
  // Depth first; f returns false to stop the walk.
  template <class F>
  bool visit(bool includeInactive, F&& f) const {
    // Returning true skips this object and its whole subtree, yet lets the caller go on to the
    // next sibling.
    if (!includeInactive && !activeInHierarchy()) return true;
    if (!f(*this)) return false;
    for (Transform* child : transform_->children())
      if (!child->gameObject().visit(includeInactive, f)) return false;
    return true;
  }
  Engine* engine_;
  bool activeSelf_ = true;
  // activeInHierarchy() as of the engine's hierarchy epoch `activeEpoch_`.
  mutable uint64_t activeEpoch_ = 0;
  mutable bool activeCached_ = false;
  bool persistent_ = false;
  // Set by the first attach; components_ holds the owning pointer.
  Transform* transform_ = nullptr;
  std::vector<std::shared_ptr<Component>> components_;
  unsigned componentCalls_ = 0;
};

}  // namespace pd
