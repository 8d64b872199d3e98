#pragma once
// How the party core reaches a component of a mini-game, the front end or
// boxing without including its header. Each such component derives from a
// small abstract base in this folder, its link, that holds exactly what the
// core asks of it:
//
//   class carController : public ComponentOf<carController, CarLink> { ... };
//
// A core field keeps the component's own class, so game code and scenes see
// the whole component, and names the link the core calls through:
//
//   LinkRef<pd::carController, CarLink> carController;  // carController.link()->inBot = true;
//
// Assigning a component that does not derive from the field's link is a
// compile error.
#include <cstddef>
#include <type_traits>

#include "platform/core/ref.h"

namespace pd {

// The link `L` of whatever `ref` points at; none when the reference is empty,
// its target destroyed, or the target has no such link.
template <class L>
L* linkOf(const RefBase& ref) {
  return dynamic_cast<L*>(ref.object());
}

template <class T, class L>
class LinkRef : public Ref<T> {
 public:
  LinkRef() = default;
  LinkRef(std::nullptr_t) {}
  LinkRef(T* p) : Ref<T>(p) { static_assert(std::is_base_of_v<L, T>, "the component must derive from its link"); }
  LinkRef(const Ref<T>& r) : Ref<T>(r) {}
  LinkRef& operator=(T* p) {
    static_assert(std::is_base_of_v<L, T>, "the component must derive from its link");
    Ref<T>::operator=(p);
    return *this;
  }
  LinkRef& operator=(std::nullptr_t) {
    this->reset(nullptr);
    return *this;
  }
  LinkRef& operator=(const Ref<T>& r) {
    Ref<T>::operator=(r);
    return *this;
  }
  // What the core may ask of the target; none when the reference is empty.
  L* link() const { return linkOf<L>(*this); }
};

}  // namespace pd
