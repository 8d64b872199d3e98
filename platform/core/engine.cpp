/*
 * Runs the life of objects and components: creating and cloning them, waking and starting them,
 * calling them each frame, and destroying them. A new component enters the creation-ordered lists
 * at once, but its awake and onEnable wait while a build is open, and its start waits in a queue
 * that the frame flushes. Destruction has two stages: callbacks run and owners move to graveyards,
 * then the lists of raw pointers are purged before the memory is released. The epoch counters tell
 * caches elsewhere that the hierarchy or the set of components has changed.
 */
#include "platform/core/engine.h"

#include <algorithm>

#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/time/scheduler.h"

namespace pd {

namespace {
// Each thread has its own current engine, so engines on different threads do not displace one
// another.
thread_local Engine* g_current = nullptr;
}

Engine::Engine()
    : scenes_(std::make_unique<SceneManager>(*this)),
      routines_(std::make_unique<RoutineScheduler>(*this)),
      invoker_(std::make_unique<Invoker>(*this)) {
  // The engine that was current is remembered, so that destroying this one while it is current
  // hands the role back.
  previous_ = g_current;
  g_current = this;
}

Engine::~Engine() {
  // Modules go first: they hold pointers into components.
  modules_.clear();
  moduleIndex_.clear();
  moduleAt_.clear();
  routines_.reset();
  invoker_.reset();
  // These lists hold plain pointers, so they are emptied before objects_ lets go of the objects
  // that own the components.
  components_.clear();
  typeSearches_.clear();
  fixedUpdaters_.clear();
  updaters_.clear();
  lateUpdaters_.clear();
  startQueue_.clear();
  // Children before parents so transforms never point at freed parents.
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) (*it)->transform_ = nullptr;
  objects_.clear();
  if (g_current == this) g_current = previous_;
}

Engine& Engine::current() {
  if (!g_current) {
    log::error("engine", "no engine is running");
    std::abort();
  }
  return *g_current;
}
bool Engine::hasCurrent() { return g_current != nullptr; }
void Engine::setCurrent() { g_current = this; }

SettingsStore& Engine::store() {
  // Without a store set, the first use creates one in memory. A later setStore replaces it, which
  // ends any reference obtained here earlier.
  if (!store_) store_ = SettingsStore::inMemory();
  return *store_;
}
void Engine::setStore(std::unique_ptr<SettingsStore> s) { store_ = std::move(s); }
SettingsStore& prefs() { return Engine::current().store(); }

GameObject* Engine::createObject(const std::string& name, Transform* parent) {
  auto obj = std::make_shared<GameObject>(*this, name);
  GameObject* raw = obj.get();
  objects_.push_back(std::move(obj));
  beginBuild();  // the transform alone needs no lifecycle
  raw->addComponent<Transform>();
  if (parent) {
    raw->transform_->parent_ = parent;
    parent->children_.push_back(raw->transform_);
  }
  // Lowers the count directly instead of calling endBuild, which would run the lifecycle of
  // everything queued. Inside an outer build the object joins the queue; otherwise components
  // added afterwards wake as soon as they are registered.
  --building_;
  if (building_ > 0) builtDuringBuild_.push_back(raw);
  return raw;
}

void Engine::registerComponent(Component* c) {
  ++componentEpoch_;
  components_.push_back(c);
  const unsigned calls = c->frameCalls();
  if (calls & Component::FixedUpdateCall) fixedUpdaters_.push_back(c);
  if (calls & Component::UpdateCall) updaters_.push_back(c);
  if (calls & Component::LateUpdateCall) lateUpdaters_.push_back(c);
  // During a build the component is only listed, and endBuild wakes it. On an inactive object it
  // stays unawoken until activate reaches it.
  if (building_ > 0) return;
  GameObject& g = c->gameObject();
  if (!g.activeInHierarchy()) return;
  c->awoken_ = true;
  c->awake();
  // Checked after awake, because awake may have disabled the component or asked for its
  // destruction.
  if (c->enabled_ && !c->pendingDestroy_) {
    c->enableCalled_ = true;
    c->onEnable();
    queueStart(*c);
  }
}

void Engine::endBuild() {
  // Builds nest, and only the outermost end runs the lifecycle. With two open, the first endBuild
  // lowers the count to 1 and returns.
  if (--building_ > 0) return;
  // Lifecycle for everything built: awake and enable, in creation order.
  std::vector<GameObject*> built;
  // Taking the list away first lets an awake that opens a build of its own fill an empty one,
  // without disturbing this loop.
  built.swap(builtDuringBuild_);
  for (GameObject* g : built) {
    if (!g->activeInHierarchy()) continue;
    // Loops by index and reads the size each time, since awake or onEnable may add components.
    // Those added here were already awoken on registration, so the awoken_ test skips them.
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (c->awoken_ || c->pendingDestroy_ || !g->activeInHierarchy()) continue;
      c->awoken_ = true;
      c->awake();
      if (c->enabled_ && !c->enableCalled_ && g->activeInHierarchy()) {
        c->enableCalled_ = true;
        c->onEnable();
        queueStart(*c);
      }
    }
  }
}

void Engine::activate(GameObject& root) {
  if (building_ > 0) return;
  // Pre-order over the subtree that is now active.
  std::vector<GameObject*> order;
  // Collected before any callback runs, because callbacks may change the tree. That is also why
  // each object is tested again below: an earlier callback may have switched it off.
  root.visit(false, [&](const GameObject& g) {
    order.push_back(const_cast<GameObject*>(&g));
    return true;
  });
  for (GameObject* g : order) {
    if (!g->activeInHierarchy() || g->pendingDestroy_) continue;
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (c->pendingDestroy_) continue;
      if (!c->awoken_) {
        c->awoken_ = true;
        c->awake();
      }
      if (c->enabled_ && !c->enableCalled_ && g->activeInHierarchy()) {
        c->enableCalled_ = true;
        c->onEnable();
        // start runs once in a component's life, so switching an object off and on repeats
        // onEnable but not start.
        if (!c->started_) queueStart(*c);
      }
    }
  }
}

void Engine::deactivate(GameObject& root) {
  std::vector<GameObject*> order;
  // The subtree is already inactive, so walk it including inactive objects.
  root.visit(true, [&](const GameObject& g) {
    order.push_back(const_cast<GameObject*>(&g));
    return true;
  });
  for (GameObject* g : order) {
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      // Only components whose onEnable ran get onDisable, so those that were disabled already hear
      // nothing. awoken_ and started_ stay set for the next activation.
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->onDisable();
      }
    }
    // Deactivation ends the object's routines, while disabling a single component leaves them
    // running. Delayed calls are not cancelled here.
    routines_->stopAllOnObject(*g);
  }
}

void Engine::queueStart(Component& c) {
  if (c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  startQueue_.push_back(&c);
}

void Engine::flushStarts() {
  // Components queued during the flush start in the same flush.
  while (startHead_ < startQueue_.size()) {
    Component* c = startQueue_[startHead_++];
    c->startQueued_ = false;
    // Conditions may have changed since queueing. A component now disabled or inactive is dropped
    // with startQueued_ cleared, so that enabling it again can queue it anew.
    if (c->started_ || c->pendingDestroy_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->start();
  }
  startQueue_.clear();
  startHead_ = 0;
}

bool Engine::findable(const Component& c) const {
  // An object waiting for a delayed destroy is still found, because its pending mark is not set
  // until the destroy is due or has no delay.
  return !c.pendingDestroy_ && !c.gameObject().pendingDestroy_ && c.gameObject().activeInHierarchy();
}

GameObject* Engine::findByName(const std::string& name) const {
  for (const auto& o : objects_)
    if (o->name == name && !o->pendingDestroy_ && o->activeInHierarchy()) return o.get();
  return nullptr;
}

GameObject* Engine::findWithTag(const std::string& tag) const {
  for (const auto& o : objects_)
    if (o->tag == tag && !o->pendingDestroy_ && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (o->tag == tag && !o->pendingDestroy_ && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

template <class F>
void Engine::dispatch(std::vector<Component*>& list, F&& call) {
  // Components created during the pass wait for the next one.
  size_t n = list.size();
  // The second bound covers a list that shrinks during the pass. Components that have not started
  // are skipped, so start comes before any per-frame call.
  for (size_t i = 0; i < n && i < list.size(); ++i) {
    Component* c = list[i];
    if (c->started_ && !c->pendingDestroy_ && c->isActiveAndEnabled()) call(*c);
  }
}

void Engine::runFixedStep() {
  time_.inFixedStep = true;
  time_.fixedTime += time_.fixedDeltaTime;
  time_.fixedStepCount++;
  // Components act first, then the modules step, so routines waiting on the fixed step resume
  // after both.
  dispatch(fixedUpdaters_, [](Component& c) { c.fixedUpdate(); });
  for (auto& m : modules_) m->onPhysicsStep(time_.fixedDeltaTime);
  routines_->resumeFixedWaiters();
  time_.inFixedStep = false;
}

void Engine::frame(float realDelta) {
  setCurrent();
  TimeState& t = time_;
  t.frameCount++;
  t.unscaledDeltaTime = realDelta;
  t.unscaledTime += realDelta;
  // Long frames are capped before scaling. With a cap of 0.1, a real delta of 0.5 at time scale 2
  // gives 0.2. At scale 0 no time accumulates, yet update still runs.
  t.deltaTime = std::min(realDelta, t.maximumDeltaTime) * t.timeScale;
  t.time += t.deltaTime;

  for (auto& m : modules_) m->onInputSnapshot();
  flushStarts();
  t.accumulator += t.deltaTime;
  // Runs as many fixed steps as the time covers: with a step of 0.02 and 0.05 accumulated, two run
  // and 0.01 is carried over. The tolerance keeps rounding from delaying a step that is due, and
  // can leave a tiny negative remainder, which is cleared below.
  while (t.accumulator >= t.fixedDeltaTime - 1e-7) {
    t.accumulator -= t.fixedDeltaTime;
    runFixedStep();
    flushStarts();
  }
  if (t.accumulator < 0) t.accumulator = 0;
  flushStarts();
  dispatch(updaters_, [](Component& c) { c.update(); });
  invoker_->runDue();
  routines_->resumeDue();
  for (auto& m : modules_) m->onTweens();
  for (auto& m : modules_) m->onNavigation();
  for (auto& m : modules_) m->onAnimation();
  dispatch(lateUpdaters_, [](Component& c) { c.lateUpdate(); });
  for (auto& m : modules_) m->onVisibility();
  for (auto& m : modules_) m->onRender();
  // Destruction waits until the modules have rendered, and comes before a pending scene load, so
  // the load does not meet objects already due to go.
  processDestroys();
  scenes_->applyPendingLoad();
  for (auto& m : modules_) m->onEndOfFrame();
}

void Engine::destroy(GameObject* obj, float delay) {
  if (!obj) return;
  destroys_.push_back(PendingDestroy{RefBase(obj), true, time_.time + delay});
  // An immediate request marks the target now, which hides it from searches and updates for the
  // rest of the frame. With a delay it carries on as normal: requested at time 10 with delay 2, it
  // is due at 12.
  if (delay <= 0) obj->pendingDestroy_ = true;
}

void Engine::destroy(Component* c, float delay) {
  if (!c) return;
  if (dynamic_cast<Transform*>(c)) {
    log::error("engine", "a transform cannot be destroyed on its own; destroy the object");
    return;
  }
  destroys_.push_back(PendingDestroy{RefBase(c), false, time_.time + delay});
  if (delay <= 0) c->pendingDestroy_ = true;
}

void Engine::dontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  // The mark goes on the root because unloadScene looks only at roots; the whole tree therefore
  // survives.
  obj->transform().root()->gameObject().persistent_ = true;
}

void Engine::processDestroys() {
  // Destroys requested while destroying run in the same pass.
  for (size_t i = 0; i < destroys_.size(); ++i) {
    // Copied, since callbacks may request more destroys and make the vector reallocate.
    PendingDestroy d = destroys_[i];
    Object* target = d.target.object();
    if (!target) continue;
    if (d.due > time_.time + 1e-9) continue;
    if (d.isObject)
      destroyNow(*static_cast<GameObject*>(target));
    else
      destroyComponentNow(*static_cast<Component*>(target));
  }
  destroys_.erase(std::remove_if(destroys_.begin(), destroys_.end(),
                                 [&](const PendingDestroy& d) {
                                   return !d.target.object() || d.due <= time_.time + 1e-9;
                                 }),
                  destroys_.end());
  buryTheDead();
}

void Engine::destroyComponentNow(Component& c) {
  if (!c.gameObject_ || c.destroyed_) return;
  c.pendingDestroy_ = true;
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    c.onDisable();
  }
  // onDestroy goes only to components that were awoken, and runs while gameObject_ is still set so
  // the callback can reach its object.
  if (c.awoken_) c.onDestroy();
  routines_->stopAll(c);
  invoker_->cancelAll(c);
  GameObject* g = c.gameObject_;
  // The null pointer is the mark by which buryTheDead recognises the dead.
  c.gameObject_ = nullptr;
  c.destroyed_ = true;
  ++componentEpoch_;
  auto& list = g->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    // Ownership moves to the graveyard because the update lists and the start queue still point at
    // the component.
    graveyard_.push_back(std::move(*it));
    list.erase(it);
  }
}

void Engine::destroyNow(GameObject& root) {
  if (root.destroyed_ || !root.transform_) return;
  std::vector<GameObject*> order;
  root.visit(true, [&](const GameObject& g) {
    order.push_back(const_cast<GameObject*>(&g));
    return true;
  });
  // The whole subtree is marked before any callback, and every onDisable runs before the first
  // onDestroy, while all the objects are still attached.
  for (GameObject* g : order) g->pendingDestroy_ = true;
  for (GameObject* g : order)
    for (auto& c : g->components_) {
      c->pendingDestroy_ = true;
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->onDisable();
      }
    }
  for (GameObject* g : order)
    for (auto& c : g->components_) {
      if (c->awoken_) c->onDestroy();
      routines_->stopAll(*c);
      invoker_->cancelAll(*c);
    }
  if (Transform* p = root.transform().parent()) {
    auto& sib = p->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &root.transform()), sib.end());
    root.transform().carryPhysics(-1);  // what never unregistered
    root.transform().parent_ = nullptr;
    hierarchyChanged();
  }
  // Detach deepest first; memory is freed once no list points at it.
  ++componentEpoch_;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject* g = *it;
    for (auto& c : g->components_) {
      c->destroyed_ = true;
      c->gameObject_ = nullptr;
      graveyard_.push_back(std::move(c));
    }
    g->components_.clear();
    g->transform_ = nullptr;
    g->destroyed_ = true;
  }
  // One pass for the whole subtree: looking each object up and erasing it
  // made unloading a scene quadratic.
  size_t kept = 0;
  // Closes the gaps while keeping creation order. For A, dead, C: A stays, the dead one moves to
  // the graveyard, C moves from slot 2 to slot 1, and kept ends at 2.
  for (size_t i = 0; i < objects_.size(); ++i) {
    if (objects_[i]->destroyed_)
      objectGraveyard_.push_back(std::move(objects_[i]));
    else if (kept++ != i)
      objects_[kept - 1] = std::move(objects_[i]);
  }
  objects_.resize(kept);
}

void Engine::buryTheDead() {
  if (graveyard_.empty() && objectGraveyard_.empty()) return;
  auto dead = [](Component* c) { return c->gameObject_ == nullptr; };
  // Kept type searches lose their dead and keep their place; a fresh
  // search is a dynamic cast of every component.
  if (!typeSearches_.empty()) {
    // livingBefore[i] counts the living among the first i components, which turns an old scan
    // position into the new one. For A, dead, C, D with three scanned, the position becomes 2, and
    // D, now at index 2, is the next to search.
    std::vector<size_t> livingBefore(components_.size() + 1, 0);
    for (size_t i = 0; i < components_.size(); ++i) livingBefore[i + 1] = livingBefore[i] + !dead(components_[i]);
    for (auto& [type, search] : typeSearches_) {
      search.scanned = livingBefore[std::min(search.scanned, components_.size())];
      std::erase_if(search.found, [&](const Found& f) { return dead(f.component); });
    }
  }
  for (auto* list : {&components_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
    list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
  // Entries before startHead_ have already been taken by the flush and are not read again, so only
  // the rest is filtered.
  startQueue_.erase(std::remove_if(startQueue_.begin() + static_cast<long>(startHead_), startQueue_.end(), dead),
                    startQueue_.end());
  // Released last, since the test for the dead reads the components themselves.
  graveyard_.clear();
  objectGraveyard_.clear();
}

void Engine::unloadScene() {
  for (auto& m : modules_) m->onSceneUnloading();
  routines_->stopAllExceptPersistent();
  invoker_->cancelAllExceptPersistent();
  // Roots are gathered first because destroyNow rearranges objects_ as it goes.
  std::vector<GameObject*> roots;
  for (const auto& o : objects_)
    if (!o->transform().parent() && !o->persistent_) roots.push_back(o.get());
  for (GameObject* r : roots) destroyNow(*r);
  destroys_.erase(std::remove_if(destroys_.begin(), destroys_.end(),
                                 [](const PendingDestroy& d) { return !d.target.object(); }),
                  destroys_.end());
  buryTheDead();
}

void Engine::notifySceneLoaded() {
  for (auto& m : modules_) m->onSceneLoaded();
}

GameObject* Engine::cloneTree(const GameObject& src, Transform* parent,
                              std::vector<std::pair<Object*, Object*>>& map) {
  GameObject* dst = createObject(src.name, parent);
  dst->tag = src.tag;
  dst->layer = src.layer;
  // Written directly, so no activation is triggered; hierarchyChanged then makes cached active
  // states refresh.
  dst->activeSelf_ = src.activeSelf_;
  hierarchyChanged();
  map.emplace_back(const_cast<GameObject*>(&src), dst);
  for (const auto& c : src.components_) {
    // createObject already made the clone's transform, so its local values are copied across and
    // no second one is attached.
    if (c.get() == src.transform_) {
      Transform& t = *dst->transform_;
      t.localPosition_ = src.transform_->localPosition_;
      t.localRotation_ = src.transform_->localRotation_;
      t.localScale_ = src.transform_->localScale_;
      t.touched();
      map.emplace_back(src.transform_, dst->transform_);
      continue;
    }
    auto copy = c->cloneComponent();
    Component* raw = copy.get();
    dst->attach(std::move(copy));
    map.emplace_back(c.get(), raw);
  }
  for (Transform* child : src.transform_->children()) cloneTree(child->gameObject(), dst->transform_, map);
  return dst;
}

GameObject* Engine::instantiate(const GameObject& original, Transform* parent) {
  return instantiateWithPose(original, parent, nullptr, nullptr);
}

GameObject* Engine::instantiate(const GameObject& original, const Vec3& pos, const Quat& rot, Transform* parent) {
  return instantiateWithPose(original, parent, &pos, &rot);
}

GameObject* Engine::instantiateWithPose(const GameObject& original, Transform* parent, const Vec3* pos,
                                        const Quat* rot) {
  std::vector<std::pair<Object*, Object*>> map;
  std::vector<RefBase*> copiedRefs;
  // While this log is installed, references copied by the component clones are recorded in it. The
  // outer log is put back afterwards, so one instantiate can run inside another.
  auto*& refLog = detail::cloneRefLog();
  auto* outer = refLog;
  refLog = &copiedRefs;
  beginBuild();
  GameObject* clone = cloneTree(original, parent, map);
  refLog = outer;
  // References into the original's tree now point at the clone's copies.
  for (RefBase* r : copiedRefs) {
    Object* target = r->object();
    if (!target) continue;
    // A target outside the original's tree has no entry in the map, so that reference goes on
    // pointing at the same object as the original's.
    for (auto& [from, to] : map)
      if (from == target) {
        r->reset(to);
        break;
      }
  }
  // The pose is in world space even under a parent, and is set before awake.
  if (pos) clone->transform().setPosition(*pos);
  if (rot) clone->transform().setRotation(*rot);
  // Wakes the clone unless a larger build is still open, in which case it is returned before its
  // awake has run.
  endBuild();
  return clone;
}

}  // namespace pd
