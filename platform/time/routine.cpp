/*
 * Builds the awaiters that a routine passes to co_await. A factory function records the kind of
 * wait and its parameter; await_suspend then stamps the current frame and any due time and moves
 * the state into the coroutine's promise, where the scheduler reads it.
 */
#include "platform/time/routine.h"

#include "platform/core/engine.h"

namespace pd {

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) {
  const TimeState& t = Engine::current().time();
  state.frame = t.frameCount;
  // The clock starts at co_await, not when the awaiter was made: waitSeconds(2) awaited at time 10
  // is due at 12.
  if (state.kind == WaitState::Kind::Seconds) state.until = t.time + state.seconds;
  if (state.kind == WaitState::Kind::RealSeconds) state.until = t.unscaledTime + state.seconds;
  h.promise().wait = std::move(state);
}
}  // namespace detail

namespace {
detail::WaitAwaiter make(WaitState::Kind k) {
  detail::WaitAwaiter a;
  a.state.kind = k;
  return a;
}
}  // namespace

detail::WaitAwaiter nextFrame() { return make(WaitState::Kind::NextFrame); }
detail::WaitAwaiter waitSeconds(float s) {
  auto a = make(WaitState::Kind::Seconds);
  a.state.seconds = s;
  return a;
}
detail::WaitAwaiter waitRealSeconds(float s) {
  auto a = make(WaitState::Kind::RealSeconds);
  a.state.seconds = s;
  return a;
}
detail::WaitAwaiter waitUntil(std::function<bool()> pred) {
  auto a = make(WaitState::Kind::Until);
  a.state.predicate = std::move(pred);
  return a;
}
detail::WaitAwaiter waitWhile(std::function<bool()> pred) {
  return waitUntil([p = std::move(pred)] { return !p(); });
}
detail::WaitAwaiter waitRoutine(RoutineHandle h) {
  auto a = make(WaitState::Kind::Routine);
  // The scheduler ends the wait once this id is stopped or no longer listed.
  a.state.routineId = h.id;
  return a;
}
detail::WaitAwaiter waitFixedStep() { return make(WaitState::Kind::FixedStep); }

}  // namespace pd
