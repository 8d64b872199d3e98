#pragma once
// Advert events. The SDK delivers them on the main loop; a listener with an
// owner component is skipped once that component is gone.
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace pd::ads {

template <class... A>
class AdEvent {
 public:
  void add(std::function<void(A...)> fn, Component* owner = nullptr) {
    list_.push_back({std::move(fn), Ref<Component>(owner), owner != nullptr});
  }
  void clear() { list_.clear(); }
  bool empty() const { return list_.empty(); }
  void fire(const A&... args) const {
    auto now = list_;
    for (auto& l : now)
      if (!l.owned || l.owner) l.fn(args...);
  }

 private:
  struct Listener {
    std::function<void(A...)> fn;
    Ref<Component> owner;
    bool owned;
  };
  std::vector<Listener> list_;
};

}  // namespace pd::ads
