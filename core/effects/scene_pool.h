#pragma once
// A pool of ready-made scene objects: the scene fills it, a user takes the
// first element and the element gives itself back at the end of the line.
// An empty pool hands out nothing (logged once) and the caller skips what
// needed it; giving back an element already in the pool changes nothing.
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/diag/log.h"

namespace pd {

template <class T>
class ScenePool {
 public:
  explicit ScenePool(std::string name) : name_(std::move(name)) {}

  // Scene filling.
  void add(T* element) {
    if (element) items_.push_back(Ref<T>(element));
  }
  const std::vector<Ref<T>>& items() const { return items_; }
  int size() const { return static_cast<int>(items_.size()); }
  bool contains(const T* element) const {
    return element && std::any_of(items_.begin(), items_.end(), [&](const Ref<T>& r) { return r.get() == element; });
  }
  const std::string& name() const { return name_; }

  // Removes and returns the first live element and notes it in `lastTaken`.
  T* take(Ref<T>& lastTaken) {
    // Elements destroyed while idle would otherwise block the line.
    while (!items_.empty() && !items_.front()) items_.erase(items_.begin());
    if (items_.empty()) {
      if (!warnedEmpty_) log::warning("pool", "'" + name_ + "' is empty; the effect is skipped");
      warnedEmpty_ = true;
      lastTaken = nullptr;
      return nullptr;
    }
    T* e = items_.front().get();
    items_.erase(items_.begin());
    lastTaken = e;
    return e;
  }

  // Appends `element`. Its own pending delayed calls die with the play it
  // came back from, so a stale one cannot fire on the next user's play.
  void giveBack(T* element) {
    if (!element) {
      log::debug("pool", "nothing given back to '" + name_ + "'");
      return;
    }
    if (contains(element)) return;
    if constexpr (std::is_same_v<T, GameObject>) {
      for (const auto& c : element->components()) c->cancelInvoke();
    } else {
      element->cancelInvoke();
    }
    items_.push_back(Ref<T>(element));
  }

 private:
  std::string name_;
  std::vector<Ref<T>> items_;
  bool warnedEmpty_ = false;
};

}  // namespace pd
