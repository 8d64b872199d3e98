#pragma once
// Waiting routines on C++20 coroutines. A routine runs at once up to its first
// wait, then resumes in the routine phase of a later frame; no wait ever
// completes in the frame it began.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace pd {

struct WaitState {
  enum class Kind { None, NextFrame, Seconds, RealSeconds, Until, Routine, FixedStep };
  Kind kind = Kind::None;
  double until = 0;  // due time (scaled or real)
  float seconds = 0;
  std::function<bool()> predicate;
  uint64_t routineId = 0;
  uint64_t frame = 0;  // frame the wait began
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = o.h_;
      o.h_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  Handle h_;
};

// A started routine; empty when nothing was started. Stopping an empty or
// finished handle does nothing.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
struct WaitAwaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace detail

// Awaitables.
detail::WaitAwaiter nextFrame();
detail::WaitAwaiter waitSeconds(float s);      // scaled time
detail::WaitAwaiter waitRealSeconds(float s);  // unscaled time
detail::WaitAwaiter waitUntil(std::function<bool()> pred);
detail::WaitAwaiter waitWhile(std::function<bool()> pred);
detail::WaitAwaiter waitRoutine(RoutineHandle h);
detail::WaitAwaiter waitFixedStep();

}  // namespace pd
