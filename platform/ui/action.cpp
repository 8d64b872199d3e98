/*
 * Keeps listeners in the order they were added and calls them in that order. Both ways of adding
 * fill the same record: a non-empty call is run directly, otherwise the method name is looked up
 * on the target.
 */
#include "platform/ui/action.h"

#include "platform/diag/log.h"

namespace pd::ui::detail {

void Listeners::addCall(std::function<void(const MethodArg&)> call, Component* owner) {
  Listener l;
  l.call = std::move(call);
  // Lets invoke tell a call that never had an owner, which still runs, from one whose owner is
  // gone.
  l.hasTarget = owner != nullptr;
  l.target = owner;
  list_.push_back(std::move(l));
}

void Listeners::addMethod(Component* target, std::string method, std::optional<MethodArg> fixedArg) {
  // invoke uses the target of a method listener without a null test of its own, relying on this
  // refusal and on hasTarget.
  if (!target) {
    log::warning("ui", "listener '" + method + "' bound to no component; ignored");
    return;
  }
  Listener l;
  l.target = target;
  l.hasTarget = true;
  l.method = std::move(method);
  l.fixedArg = std::move(fixedArg);
  list_.push_back(std::move(l));
}

void Listeners::invoke(const MethodArg& value) const {
  // A listener may add or remove listeners; this call runs the ones it began with.
  std::vector<Listener> now = list_;
  for (const Listener& l : now) {
    // Resolved at each listener's turn, so a component destroyed by an earlier listener is
    // skipped.
    Component* target = l.target.get();
    if (l.hasTarget && !target) {
      log::debug("ui", "listener skipped: its component is gone");
      continue;
    }
    if (l.call) {
      l.call(value);
    } else if (!target->callMethod(l.method, l.fixedArg ? *l.fixedArg : value)) {
      log::warning("ui", "listener method '" + l.method + "' not found on " + target->name());
    }
  }
}

}  // namespace pd::ui::detail
