#pragma once
// Scenes are built in code by registered builders. A load is single-mode and
// takes effect at the end of the frame.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pd {

class Engine;

struct SceneInfo {
  std::string name;
  int buildIndex = -1;
};

class SceneManager {
 public:
  using Builder = std::function<void(Engine&)>;
  explicit SceneManager(Engine& e) : engine_(e) {}

  void add(const std::string& name, int buildIndex, Builder builder);
  bool has(const std::string& name) const;
  // Unknown names are logged and the current scene stays.
  bool loadScene(const std::string& name);
  bool loadScene(int buildIndex);
  // Builds a scene at once (start-up and tests).
  bool loadImmediately(const std::string& name);
  const SceneInfo& activeScene() const { return active_; }
  int loadCount() const { return loadCount_; }
  // End of frame.
  void applyPendingLoad();
  std::vector<std::string> names() const;
  // Called after every load with the new scene's name.
  std::function<void(const SceneInfo&)> onLoaded;

 private:
  struct Entry {
    int buildIndex;
    Builder builder;
  };
  void build(const std::string& name);
  Engine& engine_;
  std::map<std::string, Entry> scenes_;
  SceneInfo active_;
  std::optional<std::string> pending_;
  int loadCount_ = 0;
};

}  // namespace pd
