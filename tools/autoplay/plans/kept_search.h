#pragma once
// A scene search a scripted player makes every frame (`findByName`,
// `findWithTag`, `findAllWithTag`), kept between frames: each search reads
// every object in the scene.
//
// The answer changes only when objects come or go (the engine's component
// epoch), switch on or off or change parent (its hierarchy epoch), or are
// marked for destruction; names and tags are set as objects are made. So
// the search runs again only after one of those, and a kept object marked
// for destruction drops out as the search would drop it.
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace pd {

class KeptSearch {
 public:
  GameObject* byName(Engine& e, const std::string& name) {
    return first(e, name, [&] { return e.findByName(name); });
  }
  GameObject* byTag(Engine& e, const std::string& tag) {
    return first(e, tag, [&] { return e.findWithTag(tag); });
  }
  const std::vector<GameObject*>& allWithTag(Engine& e, const std::string& tag) {
    if (stale(e, tag)) {
      found_.clear();
      for (GameObject* g : e.findAllWithTag(tag)) found_.emplace_back(g);
    }
    live_.clear();
    for (const Ref<GameObject>& g : found_)
      if (inPlay(g.get())) live_.push_back(g.get());
    return live_;
  }

 private:
  template <class Find>
  GameObject* first(Engine& e, const std::string& key, Find&& find) {
    // A later object may take the place of one marked for destruction.
    if (stale(e, key) || (!found_.empty() && !inPlay(found_.front().get()))) {
      found_.clear();
      if (GameObject* g = find()) found_.emplace_back(g);
    }
    return found_.empty() ? nullptr : found_.front().get();
  }
  bool stale(const Engine& e, const std::string& key) {
    if (searched_ && key == key_ && e.componentEpoch() == components_ && e.hierarchyEpoch() == hierarchy_)
      return false;
    searched_ = true;
    key_ = key;
    components_ = e.componentEpoch();
    hierarchy_ = e.hierarchyEpoch();
    return true;
  }
  // What the engine's searches count.
  static bool inPlay(const GameObject* g) { return g && !g->pendingDestroy() && g->activeInHierarchy(); }

  bool searched_ = false;
  std::string key_;
  uint64_t components_ = 0, hierarchy_ = 0;
  std::vector<Ref<GameObject>> found_;
  std::vector<GameObject*> live_;
};

}  // namespace pd
