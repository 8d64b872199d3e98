/*
 * Maps scene names to builder functions and swaps the active scene through them. A request by name
 * or index is only recorded; applyPendingLoad later passes it to build, which unloads the old
 * scene, runs the new builder between the engine's begin and end calls, and then notifies.
 * loadImmediately skips the recording and builds on the spot.
 */
#include "platform/scene/scene_manager.h"

#include "platform/core/engine.h"
#include "platform/diag/log.h"

namespace pd {

void SceneManager::add(const std::string& name, int buildIndex, Builder builder) {
  scenes_[name] = Entry{buildIndex, std::move(builder)};
}

bool SceneManager::has(const std::string& name) const { return scenes_.count(name) > 0; }

bool SceneManager::loadScene(const std::string& name) {
  if (!has(name)) {
    log::error("scene", "unknown scene '" + name + "'; staying in '" + active_.name + "'");
    return false;
  }
  if (pending_) log::warning("scene", "load of '" + *pending_ + "' replaced by '" + name + "'");
  pending_ = name;
  return true;
}

bool SceneManager::loadScene(int buildIndex) {
  // If two scenes share an index, the first name in map order wins.
  for (const auto& [name, e] : scenes_)
    if (e.buildIndex == buildIndex) return loadScene(name);
  log::error("scene", "no scene has build index " + std::to_string(buildIndex));
  return false;
}

bool SceneManager::loadImmediately(const std::string& name) {
  if (!has(name)) {
    log::error("scene", "unknown scene '" + name + "'");
    return false;
  }
  // Otherwise an earlier request would replace this scene at the next applyPendingLoad.
  pending_.reset();
  build(name);
  return true;
}

void SceneManager::applyPendingLoad() {
  if (!pending_) return;
  std::string name = *pending_;
  // Cleared before building, so a load requested by the builder or onLoaded survives until the
  // next call.
  pending_.reset();
  build(name);
}

void SceneManager::build(const std::string& name) {
  engine_.unloadScene();
  const Entry& e = scenes_.at(name);
  active_ = SceneInfo{name, e.buildIndex};
  ++loadCount_;
  log::info("scene", "loaded '" + name + "'");
  engine_.beginBuild();
  e.builder(engine_);
  engine_.endBuild();
  // Destroys asked for during awake are done before the first start.
  engine_.processDestroys();
  engine_.notifySceneLoaded();
  if (onLoaded) onLoaded(active_);
}

std::vector<std::string> SceneManager::names() const {
  std::vector<std::string> out;
  for (const auto& [n, e] : scenes_) out.push_back(n);
  return out;
}

}  // namespace pd
