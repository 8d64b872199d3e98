#pragma once
// The match controller's announcements: a round has been counted, a match has
// been won. The reporter, the tools, benchmarks and tests listen here instead
// of watching the stored round counters. It lives with the engine, so a
// subscription holds across the scene loads that rebuild the controller
// every round.
#include <functional>
#include <map>
#include <memory>

#include "core/match/game_table.h"
#include "platform/core/module.h"

namespace pd {

class Engine;

// A counted round: the side that won it (1 or 2) and both sides' rounds won
// in this match, the new one included.
struct RoundCounted {
  GameId game;
  int winner;
  int p1Rounds, p2Rounds;
};

// A won match, announced right after the round that won it.
struct MatchEnded {
  GameId game;
  int winner;
  int p1Rounds, p2Rounds;
};

class MatchEvents : public EngineModule {
 public:
  struct Listener {
    std::function<void(const RoundCounted&)> roundCounted;
    std::function<void(const MatchEnded&)> matchEnded;
  };

  // Listens until it is destroyed; safe to outlive the engine.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&& o) noexcept;
    Subscription& operator=(Subscription&& o) noexcept;
    ~Subscription();

   private:
    friend class MatchEvents;
    struct Hub;
    Subscription(std::weak_ptr<Hub> hub, int id) : hub_(std::move(hub)), id_(id) {}
    void cancel();
    std::weak_ptr<Hub> hub_;
    int id_ = 0;
  };

  explicit MatchEvents(Engine&);
  [[nodiscard]] Subscription subscribe(Listener listener);

  // Called by the match controller.
  void announce(const RoundCounted& round);
  void announce(const MatchEnded& match);

 private:
  std::shared_ptr<Subscription::Hub> hub_;
};

}  // namespace pd
