#pragma once
// The engine: objects in creation order, the frame loop, routines, delayed
// calls, scenes, the settings store and the random stream. Game code reaches
// the running engine through Engine::current(), as the engine model requires.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/module.h"
#include "platform/math/random.h"
#include "platform/time/time.h"

namespace pd {

class SettingsStore;
class SceneManager;
class RoutineScheduler;
class Invoker;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool hasCurrent();

  // Objects.
  GameObject* createObject(const std::string& name, Transform* parent = nullptr);
  GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject* instantiate(const GameObject& original, const Vec3& pos, const Quat& rot, Transform* parent = nullptr);
  void destroy(GameObject* obj, float delay = 0);
  void destroy(Component* c, float delay = 0);
  void dontDestroyOnLoad(GameObject* obj);
  GameObject* findByName(const std::string& name) const;
  GameObject* findWithTag(const std::string& tag) const;
  std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
  template <class T>
  T* findObjectOfType() const {
    for (const Found& f : ofType<T>())
      if (findable(*f.component)) return static_cast<T*>(f.typed);
    return nullptr;
  }
  template <class T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> out;
    for (const Found& f : ofType<T>())
      if (findable(*f.component)) out.push_back(static_cast<T*>(f.typed));
    return out;
  }
  const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }

  // The frame. `realDelta` is the real time since the last frame.
  void frame(float realDelta);
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  int targetFrameRate = -1;
  int forcedCollections = 0;
  void forceGC() { ++forcedCollections; }

  // Grows whenever an object is switched on or off or moves to another
  // parent, so objects can cache whether they are active in the hierarchy.
  uint64_t hierarchyEpoch() const { return hierarchyEpoch_; }
  void hierarchyChanged() { ++hierarchyEpoch_; }
  // Grows whenever a transform with a collider or body on it or below moves.
  uint64_t physicsPoseEpoch() const { return physicsPoseEpoch_; }
  void physicsPosesMoved() { ++physicsPoseEpoch_; }
  // Grows whenever a component joins an object or leaves it.
  uint64_t componentEpoch() const { return componentEpoch_; }

  // Services.
  Random& random() { return random_; }
  SettingsStore& store();
  void setStore(std::unique_ptr<SettingsStore> s);
  SceneManager& scenes() { return *scenes_; }
  RoutineScheduler& routines() { return *routines_; }
  Invoker& invoker() { return *invoker_; }

  template <class M>
  M& module() {
    if (M* m = findModule<M>()) return *m;
    modules_.push_back(std::make_unique<M>(*this));
    moduleIndex_[typeid(M)] = modules_.size() - 1;
    return static_cast<M&>(*modules_.back());
  }
  template <class M>
  M* findModule() {
    // By the type's address first: comparing type_index compares names.
    auto seen = moduleAt_.find(&typeid(M));
    if (seen != moduleAt_.end()) return static_cast<M*>(modules_[seen->second].get());
    auto it = moduleIndex_.find(typeid(M));
    if (it == moduleIndex_.end()) return nullptr;
    moduleAt_.emplace(&typeid(M), it->second);
    return static_cast<M*>(modules_[it->second].get());
  }

  // While a scene is being built, lifecycle calls wait for the build to end.
  bool building() const { return building_ > 0; }
  void beginBuild() { ++building_; }
  void endBuild();

  // Internal, used by GameObject and the scene manager.
  void registerComponent(Component* c);
  void activate(GameObject& root);  // lifecycle for a subtree that became active
  void deactivate(GameObject& root);
  void queueStart(Component& c);
  void flushStarts();
  void processDestroys();
  void unloadScene();
  void notifySceneLoaded();
  void setCurrent();
  // Called by the scheduler so fixed-step waits resume after the step.
  std::function<void()> afterFixedStep;

 private:
  // The components of one type, found once and then kept up with the new
  // ones and the buried: the search is a dynamic cast of every component.
  struct Found {
    Component* component;
    void* typed;  // the same, as the searched type
  };
  struct TypeSearch {
    size_t scanned = 0;  // of components_
    std::vector<Found> found;
  };
  template <class T>
  const std::vector<Found>& ofType() const {
    TypeSearch& s = typeSearches_[&typeid(T)];
    for (; s.scanned < components_.size(); ++s.scanned)
      if (auto* t = componentAs<T>(components_[s.scanned])) s.found.push_back({components_[s.scanned], t});
    return s.found;
  }
  uint64_t hierarchyEpoch_ = 1;
  uint64_t physicsPoseEpoch_ = 1;
  uint64_t componentEpoch_ = 1;
  bool findable(const Component& c) const;
  void runFixedStep();
  template <class F>
  void dispatch(std::vector<Component*>& list, F&& call);
  void destroyNow(GameObject& obj);
  void buryTheDead();
  void destroyComponentNow(Component& c);
  GameObject* instantiateWithPose(const GameObject& original, Transform* parent, const Vec3* pos, const Quat* rot);
  GameObject* cloneTree(const GameObject& src, Transform* parent, std::vector<std::pair<Object*, Object*>>& map);

  TimeState time_;
  Random random_;
  std::vector<std::shared_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order
  // Those with a fixed update, an update, a late update; creation order.
  std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
  // By the type's address: a type seen at two addresses only searches twice.
  mutable std::unordered_map<const std::type_info*, TypeSearch> typeSearches_;
  std::vector<Component*> startQueue_;
  size_t startHead_ = 0;
  struct PendingDestroy {
    RefBase target;
    bool isObject;
    double due;
  };
  std::vector<PendingDestroy> destroys_;
  std::vector<std::shared_ptr<Component>> graveyard_;
  std::vector<std::shared_ptr<GameObject>> objectGraveyard_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<Invoker> invoker_;
  std::vector<std::unique_ptr<EngineModule>> modules_;
  std::map<std::type_index, size_t> moduleIndex_;
  std::unordered_map<const std::type_info*, size_t> moduleAt_;
  int building_ = 0;
  std::vector<GameObject*> builtDuringBuild_;
  Engine* previous_ = nullptr;
};

// Shorthands for game code.
inline GameObject* instantiate(const GameObject& o, const Vec3& p, const Quat& r, Transform* parent = nullptr) {
  return Engine::current().instantiate(o, p, r, parent);
}
inline GameObject* instantiate(const GameObject& o, Transform* parent = nullptr) {
  return Engine::current().instantiate(o, parent);
}
inline void destroy(GameObject* o, float delay = 0) { Engine::current().destroy(o, delay); }
inline void destroy(Component* c, float delay = 0) { Engine::current().destroy(c, delay); }
inline Random& rnd() { return Engine::current().random(); }
SettingsStore& prefs();

}  // namespace pd
