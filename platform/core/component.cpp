/*
 * Gives a component its links to the object and engine that own it, and guards the pairing of its
 * enable and disable calls. The lifecycle flags set here are shared with the engine, which wakes
 * and starts the component. Named methods are looked up in a table built on first use, which
 * serves both messages and delayed calls; routines and delayed calls are handed to the engine's
 * schedulers.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/diag/log.h"
#include "platform/time/scheduler.h"

namespace pd {

// Only the enabled flag is copied: the clone begins unattached, not awoken and not started, with
// no method table, so its own lifecycle runs from the beginning.
Component::Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::compareTag(const std::string& t) const { return gameObject_->tag == t; }
Engine& Component::engine() const { return gameObject_->engine(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before awake, or on an inactive object, only the flag changes; the engine reads it when it
  // later wakes or activates the object.
  if (!gameObject_ || !awoken_ || !gameObject_->activeInHierarchy() || pendingDestroy_) return;
  if (on && !enableCalled_) {
    // Set before the callback, so that disabling the component from inside onEnable still gets its
    // onDisable.
    enableCalled_ = true;
    onEnable();
    if (!started_) engine().queueStart(*this);
  } else if (!on && enableCalled_) {
    enableCalled_ = false;
    onDisable();
  }
}

const std::function<void(const MethodArg&)>* Component::findMethod(const std::string& name) {
  if (!methods_) {
    methods_ = std::make_unique<MethodTable>();
    registerMethods(*methods_);
  }
  return methods_->find(name);
}

bool Component::callMethod(const std::string& name, const MethodArg& arg) {
  auto* fn = findMethod(name);
  if (!fn) return false;
  (*fn)(arg);
  return true;
}

RoutineHandle Component::startRoutine(Routine r) { return engine().routines().start(*this, std::move(r)); }
void Component::stopRoutine(RoutineHandle& h) {
  if (h) engine().routines().stop(h.id);
  h = {};
}
void Component::stopAllRoutines() { engine().routines().stopAll(*this); }

void Component::invoke(const std::string& method, float delay) {
  if (!findMethod(method)) {
    log::error("invoke", "no method '" + method + "' on '" + gameObject_->name + "'");
    return;
  }
  engine().invoker().schedule(*this, method, delay, 0);
}
void Component::invokeRepeating(const std::string& method, float delay, float rate) {
  if (!findMethod(method)) {
    log::error("invoke", "no method '" + method + "' on '" + gameObject_->name + "'");
    return;
  }
  engine().invoker().schedule(*this, method, delay, rate);
}
void Component::cancelInvoke(const std::string& method) { engine().invoker().cancel(*this, method); }
void Component::cancelInvoke() { engine().invoker().cancelAll(*this); }
bool Component::isInvoking(const std::string& method) const { return engine().invoker().isInvoking(*this, method); }
bool Component::isInvoking() const { return engine().invoker().isInvoking(*this); }

void sendMessage(GameObject* obj, const std::string& name, const MethodArg& arg, bool requireReceiver) {
  if (!obj) return;
  bool any = false;
  // Copy: a receiver may add components.
  auto comps = obj->components();
  // Disabled components receive messages too; only those marked for destruction are passed over.
  for (auto& c : comps)
    if (!c->pendingDestroy() && c->callMethod(name, arg)) any = true;
  if (!any && requireReceiver) log::warning("message", "'" + name + "' has no receiver on '" + obj->name + "'");
}

}  // namespace pd
