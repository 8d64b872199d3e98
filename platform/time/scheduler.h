/*
 * Declares two per-engine queues of waiting work: one holds suspended routine handles, the other
 * calls to a method by name at a due time. Each item is tied to a component through a Ref and
 * carries a flag, so it can be marked stopped or cancelled while it still sits in its vector. Both
 * classes keep the engine by reference, so it must outlive them.
 */
#pragma once
// Runs waiting routines and delayed calls for one engine.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/game_object.h"
#include "platform/time/routine.h"

namespace pd {

class Component;
class Engine;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Engine& e) : engine_(e) {}
  ~RoutineScheduler();
  RoutineHandle start(Component& owner, Routine r);
  void stop(uint64_t id);
  void stopAll(const Component& owner);
  void stopAllOnObject(const GameObject& obj);
  void stopAllExceptPersistent();
  bool isRunning(uint64_t id) const;
  // Routine phase of the frame.
  void resumeDue();
  // After each physics step.
  void resumeFixedWaiters();
  // Includes entries flagged stopped for as long as they stay in the vector.
  size_t count() const { return entries_.size(); }

 private:
  struct Entry {
    uint64_t id;
    Ref<Component> owner;
    Routine::Handle h;
    bool running = false;
    bool stopped = false;
  };
  bool ready(Entry& e) const;
  void resume(Entry& e);
  void sweep();
  Engine& engine_;
  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
};

class Invoker {
 public:
  explicit Invoker(Engine& e) : engine_(e) {}
  void schedule(Component& target, const std::string& method, float delay, float repeatRate);
  void cancel(const Component& target, const std::string& method);
  void cancelAll(const Component& target);
  void cancelAllExceptPersistent();
  bool isInvoking(const Component& target, const std::string& method) const;
  bool isInvoking(const Component& target) const;
  // Delayed-call phase of the frame.
  void runDue();
  size_t count() const { return calls_.size(); }

 private:
  struct Call {
    uint64_t seq;
    Ref<Component> target;
    // Plain address for comparing identity; it keeps its value after the target is destroyed, so
    // it must not be dereferenced.
    const Component* targetKey;
    std::string method;
    double due;
    float repeat;  // <= 0: once
    bool cancelled = false;
  };
  Engine& engine_;
  std::vector<Call> calls_;
  uint64_t nextSeq_ = 1;
};

}  // namespace pd
