#pragma once
// Callback lists for UI events. A listener is a callable, or a component
// method bound by name (through Component::callMethod) with the argument the
// scene chose. Listeners whose target or owner is gone are skipped.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/methods.h"

namespace pd::ui {

namespace detail {
class Listeners {
 public:
  void addCall(std::function<void(const MethodArg&)> call, Component* owner);
  void addMethod(Component* target, std::string method, std::optional<MethodArg> fixedArg);
  void clear() { list_.clear(); }
  size_t size() const { return list_.size(); }
  bool empty() const { return list_.empty(); }
  // `value` goes to listeners without an argument of their own.
  void invoke(const MethodArg& value) const;

 private:
  struct Listener {
    std::function<void(const MethodArg&)> call;
    Ref<Component> target;  // owner of a call, or receiver of a method
    bool hasTarget = false;
    std::string method;
    std::optional<MethodArg> fixedArg;
  };
  std::vector<Listener> list_;
};
}  // namespace detail

// A plain event: onClick, pointer events.
class Action : public detail::Listeners {
 public:
  // `owner`, when given, must still live for the call to run.
  void add(std::function<void()> fn, Component* owner = nullptr) {
    addCall([f = std::move(fn)](const MethodArg&) { f(); }, owner);
  }
  void add(std::function<void(const MethodArg&)> fn, MethodArg arg, Component* owner = nullptr) {
    addCall([f = std::move(fn), arg = std::move(arg)](const MethodArg&) { f(arg); }, owner);
  }
  void bind(Component* target, std::string method, MethodArg arg = {}) {
    addMethod(target, std::move(method), std::move(arg));
  }
  void invoke() const { Listeners::invoke({}); }
};

// An event carrying a value: onValueChanged of sliders and toggles.
template <class T>
class ValueAction : public detail::Listeners {
 public:
  void add(std::function<void(T)> fn, Component* owner = nullptr) {
    addCall([f = std::move(fn)](const MethodArg& v) { f(std::get<T>(v)); }, owner);
  }
  // The method receives the new value.
  void bind(Component* target, std::string method) { addMethod(target, std::move(method), std::nullopt); }
  // The method receives the scene's argument instead.
  void bindStatic(Component* target, std::string method, MethodArg arg) {
    addMethod(target, std::move(method), std::move(arg));
  }
  void invoke(T value) const { Listeners::invoke(MethodArg(value)); }
};

}  // namespace pd::ui
