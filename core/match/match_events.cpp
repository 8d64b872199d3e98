/*
 * Keeps the listeners in a shared hub, keyed by id, and calls them directly from each
 * announcement. A subscription holds a weak pointer to the hub and its id, so dropping it removes
 * the listener while the hub lives and does nothing afterwards.
 */
#include "core/match/match_events.h"

#include <vector>

namespace pd {

struct MatchEvents::Subscription::Hub {
  // Ids count up from 1, so 0 can mark a subscription that holds nothing.
  int nextId = 1;
  std::map<int, Listener> listeners;
};

MatchEvents::MatchEvents(Engine&) : hub_(std::make_shared<Subscription::Hub>()) {}

MatchEvents::Subscription MatchEvents::subscribe(Listener listener) {
  const int id = hub_->nextId++;
  hub_->listeners.emplace(id, std::move(listener));
  return Subscription(hub_, id);
}

// Listeners may subscribe or leave while they are told, so each
// announcement goes to the listeners present when it began.
void MatchEvents::announce(const RoundCounted& round) {
  // These are copies, so a listener that leaves during the loop may still get this announcement.
  std::vector<std::function<void(const RoundCounted&)>> calls;
  for (const auto& [id, l] : hub_->listeners)
    if (l.roundCounted) calls.push_back(l.roundCounted);
  for (const auto& call : calls) call(round);
}

void MatchEvents::announce(const MatchEnded& match) {
  std::vector<std::function<void(const MatchEnded&)>> calls;
  for (const auto& [id, l] : hub_->listeners)
    if (l.matchEnded) calls.push_back(l.matchEnded);
  for (const auto& call : calls) call(match);
}

MatchEvents::Subscription::Subscription(Subscription&& o) noexcept : hub_(std::move(o.hub_)), id_(o.id_) {
  o.id_ = 0;
}

MatchEvents::Subscription& MatchEvents::Subscription::operator=(Subscription&& o) noexcept {
  if (this != &o) {
    // Leave the present listener first; once hub_ and id_ are overwritten nothing could remove it.
    cancel();
    hub_ = std::move(o.hub_);
    id_ = o.id_;
    o.id_ = 0;
  }
  return *this;
}

MatchEvents::Subscription::~Subscription() { cancel(); }

void MatchEvents::Subscription::cancel() {
  if (auto hub = hub_.lock()) hub->listeners.erase(id_);
  hub_.reset();
  id_ = 0;
}

}  // namespace pd
