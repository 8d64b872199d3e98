#pragma once
// Components carry the game's behaviour; the engine calls their lifecycle
// methods in creation order.
#include <concepts>
#include <memory>
#include <string>

#include "platform/core/methods.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace pd {

class GameObject;
class Transform;
class Engine;
struct Collision;
class Collider;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& o);
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool compareTag(const std::string& t) const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  // Lifecycle.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  // Contacts (delivered by the physics layer).
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionStay(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  // Visibility (delivered by the rendering state).
  virtual void onBecameVisible() {}
  virtual void onBecameInvisible() {}
  // Joint break (delivered by the physics layer).
  virtual void onJointBreak(float /*force*/) {}

  // The per-frame methods this component's type overrides, as a set of
  // `FrameCall`s: the engine makes only those calls, tests visibility only
  // for renderers someone on their object listens to, and reports a pair
  // that stays in touch only to objects with a stay handler. A type that
  // cannot tell gets them all.
  enum FrameCall : unsigned {
    FixedUpdateCall = 1,
    UpdateCall = 2,
    LateUpdateCall = 4,
    VisibilityCall = 8,  // onBecameVisible or onBecameInvisible
    TriggerStayCall = 16,
    CollisionStayCall = 32,
    EveryCall = 63
  };
  virtual unsigned frameCalls() const { return EveryCall; }

  // Names callable by delayed calls, animation events and messages.
  virtual void registerMethods(MethodTable&) {}
  const std::function<void(const MethodArg&)>* findMethod(const std::string& name);
  bool callMethod(const std::string& name, const MethodArg& arg = {});

  // Makes a copy for instantiate; references inside it are remapped after.
  virtual std::shared_ptr<Component> cloneComponent() const = 0;

  // Routines owned by this component.
  RoutineHandle startRoutine(Routine r);
  void stopRoutine(RoutineHandle& h);
  void stopAllRoutines();

  // Delayed calls by name, in scaled time.
  void invoke(const std::string& method, float delay);
  void invokeRepeating(const std::string& method, float delay, float rate);
  void cancelInvoke(const std::string& method);
  void cancelInvoke();
  bool isInvoking(const std::string& method) const;
  bool isInvoking() const;

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // onEnable ran without a matching onDisable
  bool started_ = false;
  bool startQueued_ = false;
  std::unique_ptr<MethodTable> methods_;
};

namespace detail {
// `&T::m` names Component's own method only when no class between them
// declares one; a private, protected or overloaded `m` fails the test and
// counts as overridden.
template <class T>
concept plainFixedUpdate = requires {
  { &T::fixedUpdate } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept plainUpdate = requires {
  { &T::update } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept plainLateUpdate = requires {
  { &T::lateUpdate } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept plainVisibility = requires {
  { &T::onBecameVisible } -> std::same_as<void (Component::*)()>;
  { &T::onBecameInvisible } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept plainTriggerStay = requires {
  { &T::onTriggerStay } -> std::same_as<void (Component::*)(Collider&)>;
};
template <class T>
concept plainCollisionStay = requires {
  { &T::onCollisionStay } -> std::same_as<void (Component::*)(const Collision&)>;
};
}  // namespace detail

// Gives a component type its copy for instantiate, and tells the engine
// which per-frame methods it has.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  std::shared_ptr<Component> cloneComponent() const override {
    return std::make_shared<Derived>(static_cast<const Derived&>(*this));
  }
  unsigned frameCalls() const override {
    return (detail::plainFixedUpdate<Derived> ? 0u : Component::FixedUpdateCall) |
           (detail::plainUpdate<Derived> ? 0u : Component::UpdateCall) |
           (detail::plainLateUpdate<Derived> ? 0u : Component::LateUpdateCall) |
           (detail::plainVisibility<Derived> ? 0u : Component::VisibilityCall) |
           (detail::plainTriggerStay<Derived> ? 0u : Component::TriggerStayCall) |
           (detail::plainCollisionStay<Derived> ? 0u : Component::CollisionStayCall);
  }
};

}  // namespace pd
