/*
 * Runs two kinds of delayed work against the engine's clock. RoutineScheduler owns coroutine
 * handles: start runs a routine to its first wait, and resumeDue or resumeFixedWaiters continue it
 * later. Invoker keeps named method calls with due times, and runDue makes them in order. In both,
 * stopping or cancelling only sets a flag, and flagged entries are removed at the end of resumeDue
 * or runDue, so code being run may stop itself or others.
 */
#include "platform/time/scheduler.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/diag/log.h"

namespace pd {

RoutineScheduler::~RoutineScheduler() {
  for (Entry& e : entries_)
    if (e.h) e.h.destroy();
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine r) {
  // The scheduler owns the frame from here on, so each path must destroy it or put it in entries_.
  Routine::Handle h = r.release();
  if (!h) return {};
  if (!owner.gameObject().activeInHierarchy()) {
    log::debug("routine", "not started: '" + owner.gameObject().name + "' is inactive");
    h.destroy();
    return {};
  }
  uint64_t id = nextId_++;
  entries_.push_back(Entry{id, Ref<Component>(&owner), h});
  // Runs synchronously up to its first wait.
  resume(entries_.back());
  return RoutineHandle{id};
}

void RoutineScheduler::resume(Entry& entry) {
  // `entries_` may grow while the routine runs; work through the id.
  uint64_t id = entry.id;
  Routine::Handle h = entry.h;
  // Keeps sweep from destroying a frame that is executing and a nested pass from resuming it
  // again.
  entry.running = true;
  h.resume();
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == id; });
  if (it == entries_.end()) return;
  it->running = false;
  // A finished coroutine stays suspended at its end, so its frame is left for sweep to free.
  if (h.done()) it->stopped = true;
}

void RoutineScheduler::stop(uint64_t id) {
  for (Entry& e : entries_)
    if (e.id == id) e.stopped = true;
}

void RoutineScheduler::stopAll(const Component& owner) {
  for (Entry& e : entries_)
    if (e.owner.get() == &owner) e.stopped = true;
}

void RoutineScheduler::stopAllOnObject(const GameObject& obj) {
  for (Entry& e : entries_) {
    Component* c = e.owner.get();
    if (!c || &c->gameObject() == &obj) e.stopped = true;
  }
}

void RoutineScheduler::stopAllExceptPersistent() {
  for (Entry& e : entries_) {
    Component* c = e.owner.get();
    // Persistence is decided by the root object, so a routine on a child follows its root.
    if (!c || !c->gameObject().transform().root()->gameObject().isPersistent()) e.stopped = true;
  }
}

bool RoutineScheduler::isRunning(uint64_t id) const {
  for (const Entry& e : entries_)
    if (e.id == id) return !e.stopped;
  return false;
}

bool RoutineScheduler::ready(Entry& e) const {
  const TimeState& t = engine_.time();
  const WaitState& w = e.h.promise().wait;
  if (t.frameCount <= w.frame) return false;
  switch (w.kind) {
    case WaitState::Kind::None:
    case WaitState::Kind::NextFrame: return true;
    // The tolerance absorbs rounding in the clock: a wait due at 2.0 is ready at 1.9999999999.
    case WaitState::Kind::Seconds: return t.time >= w.until - 1e-9;
    case WaitState::Kind::RealSeconds: return t.unscaledTime >= w.until - 1e-9;
    case WaitState::Kind::Until: return !w.predicate || w.predicate();
    // A routine that finishes earlier in the same pass already counts as stopped, so a waiter
    // later in the list can resume in that pass.
    case WaitState::Kind::Routine: return !isRunning(w.routineId);
    // These are resumed by resumeFixedWaiters instead.
    case WaitState::Kind::FixedStep: return false;
  }
  return false;
}

void RoutineScheduler::resumeDue() {
  // Routines started during this pass wait for a later frame by construction.
  std::vector<uint64_t> ids;
  ids.reserve(entries_.size());
  for (const Entry& e : entries_) ids.push_back(e.id);
  for (uint64_t id : ids) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == id; });
    if (it == entries_.end() || it->stopped || it->running) continue;
    if (!it->owner) {
      it->stopped = true;
      continue;
    }
    if (ready(*it)) resume(*it);
  }
  sweep();
}

void RoutineScheduler::resumeFixedWaiters() {
  // Collected first, so a routine that waits for another fixed step when resumed here runs again
  // only in the next call.
  std::vector<uint64_t> ids;
  for (const Entry& e : entries_)
    if (!e.stopped && !e.running && e.h.promise().wait.kind == WaitState::Kind::FixedStep) ids.push_back(e.id);
  for (uint64_t id : ids) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == id; });
    if (it == entries_.end() || it->stopped || !it->owner) continue;
    resume(*it);
  }
}

void RoutineScheduler::sweep() {
  for (Entry& e : entries_)
    if (e.stopped && !e.running && e.h) {
      e.h.destroy();
      e.h = {};
    }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.h; }),
                 entries_.end());
}

void Invoker::schedule(Component& target, const std::string& method, float delay, float repeatRate) {
  calls_.push_back(Call{nextSeq_++, Ref<Component>(&target), &target, method, engine_.time().time + delay,
                        repeatRate});
}

void Invoker::cancel(const Component& target, const std::string& method) {
  for (Call& c : calls_)
    if (c.targetKey == &target && c.method == method) c.cancelled = true;
}

void Invoker::cancelAll(const Component& target) {
  for (Call& c : calls_)
    if (c.targetKey == &target) c.cancelled = true;
}

void Invoker::cancelAllExceptPersistent() {
  for (Call& c : calls_) {
    Component* t = c.target.get();
    if (!t || !t->gameObject().transform().root()->gameObject().isPersistent()) c.cancelled = true;
  }
}

bool Invoker::isInvoking(const Component& target, const std::string& method) const {
  for (const Call& c : calls_)
    if (!c.cancelled && c.targetKey == &target && c.method == method) return true;
  return false;
}

bool Invoker::isInvoking(const Component& target) const {
  for (const Call& c : calls_)
    if (!c.cancelled && c.targetKey == &target) return true;
  return false;
}

void Invoker::runDue() {
  const double now = engine_.time().time;
  std::vector<uint64_t> due;
  for (const Call& c : calls_)
    if (!c.cancelled && c.due <= now + 1e-9) due.push_back(c.seq);
  std::vector<const Call*> order;
  // Called methods may schedule more calls and reallocate calls_, so entries are looked up by
  // sequence number rather than held by pointer.
  auto bySeq = [&](uint64_t seq) -> Call* {
    for (Call& c : calls_)
      if (c.seq == seq) return &c;
    return nullptr;
  };
  std::vector<std::pair<double, uint64_t>> keyed;
  for (uint64_t s : due) keyed.emplace_back(bySeq(s)->due, s);
  // Sorts by due time, then by scheduling order: (1.0, 5), (1.0, 3), (0.5, 9) run as 9, 3, 5.
  std::sort(keyed.begin(), keyed.end());
  for (auto& [when, seq] : keyed) {
    Call* c = bySeq(seq);
    // An earlier call in this pass may have cancelled this one.
    if (!c || c->cancelled) continue;
    Component* target = c->target.get();
    if (!target) {
      c->cancelled = true;
      continue;
    }
    // What is needed from c is read and updated before the call, because the method may schedule
    // more and leave c dangling.
    std::string method = c->method;
    // The next time builds on the old due time, not on now, so a repeat does not drift: due 1.0,
    // repeat 0.5, run at 1.02 gives 1.5.
    if (c->repeat > 0)
      c->due += c->repeat;
    else
      c->cancelled = true;
    if (!target->callMethod(method))
      log::error("invoke", "no method '" + method + "' on '" + target->gameObject().name + "'");
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled; }),
               calls_.end());
}

}  // namespace pd
