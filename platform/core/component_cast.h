#pragma once
// componentAs<T>(c): dynamic_cast<T*>(c), asked of each dynamic type once.
//
// A failed dynamic cast walks the whole class tree and compares type names
// as strings. Searches for one type over a scene's components (or an
// object's) are mostly failures: a scene load paid a few thousand of them for
// every type the new objects look up.
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/component.h"

namespace pd {

template <class T>
T* componentAs(Component* c) {
  if (!c) return nullptr;
  // Facts about the program's classes, the same for every engine and never
  // stale; per thread, so engines on other threads need no lock.
  static thread_local std::unordered_map<const std::type_info*, bool> isT;
  auto [it, fresh] = isT.try_emplace(&typeid(*c), false);
  if (fresh) it->second = dynamic_cast<T*>(c) != nullptr;
  if (!it->second) return nullptr;
  if constexpr (requires { static_cast<T*>(c); })
    return static_cast<T*>(c);  // c is known to be a T
  else
    return dynamic_cast<T*>(c);  // a cross cast to an interface
}

}  // namespace pd
