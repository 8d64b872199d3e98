#pragma once
// Scene references the match controller uses without testing them. One that
// the scene does not provide (or that has been destroyed) is skipped with one
// log line per name, so a half-built scene plays on instead of crashing.
#include <set>
#include <string>
#include <type_traits>
#include <utility>

#include "core/links/link_ref.h"
#include "platform/core/ref.h"

namespace pd {

class MissingRefs {
 public:
  // Calls `f(target)` when the reference is set; otherwise notes `name`.
  template <class T, class F>
  bool with(const Ref<T>& ref, const char* name, F&& f) {
    if (T* target = ref.get()) {
      std::forward<F>(f)(*target);
      return true;
    }
    note(name);
    return false;
  }
  // The same for a linked reference: `f` takes the link (in the core) or,
  // where the component's header is known, the component itself.
  template <class T, class L, class F>
  bool with(const LinkRef<T, L>& ref, const char* name, F&& f) {
    if constexpr (std::is_invocable_v<F, L&>) {
      if (L* target = ref.link()) {
        std::forward<F>(f)(*target);
        return true;
      }
    } else {
      if (T* target = ref.get()) {
        std::forward<F>(f)(*target);
        return true;
      }
    }
    note(name);
    return false;
  }
  // Logs the first miss of `name` only.
  void note(const std::string& name);
  bool wasMissing(const std::string& name) const { return logged_.count(name) > 0; }
  const std::set<std::string>& names() const { return logged_; }

 private:
  std::set<std::string> logged_;
};

// Passes a member reference together with its name: with(PD_REF(gamePanel), ...).
#define PD_REF(field) field, #field
// The same for a member of another object: gc.with(PD_FIELD(gc, hammerBot), ...).
#define PD_FIELD(owner, field) (owner).field, #field

}  // namespace pd
