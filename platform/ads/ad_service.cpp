/*
 * Simulates an advert network on the main loop. Loads and failed shows become tasks that wait for
 * a frame, and accepted shows wait in showing_; onTweens runs the due tasks, then opens, times and
 * ends the shows. finish and fail just mark a waiting or open advert, and the next pass carries
 * that out. Listeners are thus told of results from onTweens and not from inside the call that
 * caused them.
 */
#include "platform/ads/ad_service.h"

#include <algorithm>

#include "platform/ads/ad_hooks.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"

namespace pd::ads {

// An override replaces the settings of its kind as a whole. Without one the settings are read anew
// on each call, so a change takes effect at the next load or show.
AdBehaviour AdService::behaviour(AdKind kind) const {
  auto it = overrides_.find(kind);
  return it != overrides_.end() ? it->second : behaviourFromSettings(engine_.store(), kind);
}

// A negative delay counts as 0. Even then the task waits for onTweens, and one posted by a running
// task waits for the pass after that.
void AdService::post(std::function<void()> fn, int delayFrames) {
  tasks_.push_back({engine_.time().frameCount + static_cast<uint64_t>(std::max(0, delayFrames)), std::move(fn)});
}

bool AdService::fills(AdKind kind) {
  // Requests are counted per kind, filled or not. With fillEvery 3, loads 1 and 2 fail and load 3
  // fills.
  int n = ++requests_[static_cast<int>(kind)];
  int every = behaviour(kind).fillEvery;
  return every > 0 && n % every == 0;
}

void AdService::load(AdKind kind, const std::string& unitId, std::function<std::shared_ptr<FullScreenAd>()> make,
                     Made done) {
  // Decided at the request and not at the answer, so a behaviour changed in between does not alter
  // this load.
  bool filled = fills(kind);
  log::debug("ads", std::string("load ") + kindName(kind) + " '" + unitId + "'");
  post(
      [filled, make = std::move(make), done = std::move(done), kind] {
        if (filled) {
          // The advert is made just when a filled load answers; a failed one passes null and an
          // error instead.
          done(make(), std::nullopt);
        } else {
          log::info("ads", std::string(kindName(kind)) + " load failed: no fill");
          done(nullptr, AdError{"No fill"});
        }
      },
      behaviour(kind).loadDelayFrames);
}

void AdService::loadBanner(const std::shared_ptr<BannerView>& banner) {
  bool filled = fills(AdKind::Banner);
  // A waiting load must not keep the banner alive. If it is gone or destroyed by the time of the
  // answer, no event fires.
  std::weak_ptr<BannerView> weak = banner;
  post(
      [filled, weak] {
        auto b = weak.lock();
        if (!b || b->destroyed()) return;
        if (!filled) {
          b->loadFailed.fire(AdError{"No fill"});
          return;
        }
        // Set before the events, so a listener already finds the banner loaded.
        b->loaded_ = true;
        b->loadedEvent.fire();
        b->impression.fire();
        b->paid.fire(AdValue{});
      },
      behaviour(AdKind::Banner).loadDelayFrames);
}

void AdService::show(const std::shared_ptr<FullScreenAd>& ad, std::function<void(const Reward&)> onReward,
                     Component* owner) {
  AdKind kind = ad->kind();
  // A show that fails before it opens still pauses first, so the brokers,
  // which ignore a resume without a pause, hand play back through their go
  // panels. While another advert of the kind is up, that one's close does.
  auto failWith = [this, ad](std::string why, bool brokersToo = true) {
    // Posted, so the caller has returned from show before its listeners hear of the failure. The
    // task holds the advert and keeps it alive until then.
    post([this, ad, why, brokersToo] {
      log::info("ads", std::string(kindName(ad->kind())) + " failed to show: " + why);
      if (brokersToo) broadcastPause(true);
      ad->failedToShow.fire(AdError{why});
      if (brokersToo) broadcastPause(false);
    });
  };
  if (!ad->canShow()) {
    failWith("the advert is not ready");
    return;
  }
  if (isShowing(kind)) {
    failWith("another advert of this kind is on screen", false);
    return;
  }
  ad->state_ = FullScreenAd::State::Showing;
  // A reference, so that clearing it below uses up the failure armed by fail: it hits one show,
  // not the following ones.
  bool& armed = failNext_[static_cast<int>(kind)];
  if (behaviour(kind).failToShow || armed) {
    armed = false;
    ad->state_ = FullScreenAd::State::Spent;
    failWith("simulated show failure");
    return;
  }
  // Only queued here; the next pass of onTweens opens it. From now on isShowing counts it, so a
  // second show of the kind is turned down even before this one opens.
  showing_.push_back({ad, std::move(onReward), Ref<Component>(owner), owner != nullptr});
}

void AdService::open(Showing& s) {
  s.opened = true;
  float seconds = behaviour(s.ad->kind()).openSeconds;
  // Unscaled time keeps running when the game sets its time scale to 0, so a paused game cannot
  // hold the advert open.
  if (seconds > 0) s.closesAt = engine_.time().unscaledTime + seconds;
  s.ad->opened.fire();
  broadcastPause(true);
  s.ad->impression.fire();
  s.ad->paid.fire(AdValue{});
}

// A failed advert reports failedToShow and gives neither reward nor closed. Otherwise the reward
// comes before closed, so a closed handler can already count on it. The game resumes last, after
// the listeners are done.
void AdService::end(Showing& s) {
  FullScreenAd& ad = *s.ad;
  ad.state_ = FullScreenAd::State::Spent;
  if (s.end == Showing::End::Failed) {
    ad.failedToShow.fire(AdError{"simulated show failure"});
  } else {
    // A reward callback with an owner is dropped once that owner is gone; one without an owner
    // still runs.
    bool ownerLives = !s.owned || s.owner;
    if (s.end == Showing::End::Rewarded && isRewardedKind(ad.kind()) && s.onReward && ownerLives) s.onReward(Reward{});
    ad.closed.fire();
  }
  broadcastPause(false);
}

void AdService::onTweens() {
  uint64_t frame = engine_.time().frameCount;
  std::vector<Task> due;
  // Due tasks are moved out before any of them runs, because a task may post another and so change
  // tasks_ during the loop.
  std::erase_if(tasks_, [&](Task& t) {
    if (t.due > frame) return false;
    due.push_back(std::move(t));
    return true;
  });
  for (Task& t : due) t.fn();

  double now = engine_.time().unscaledTime;
  // Handlers may show again; work on this frame's list and keep new shows.
  std::vector<Showing> current = std::move(showing_);
  showing_.clear();
  for (Showing& s : current) {
    if (!s.opened) {
      open(s);
    } else if (s.end == Showing::End::None && s.closesAt >= 0 && now >= s.closesAt - 1e-9) {
      s.end = Showing::End::Rewarded;  // the demo viewer always watches to the end
    }
    // An advert marked by finish or fail before its first pass is opened above and ended here in
    // the same pass, so each pause still gets its resume.
    if (s.end != Showing::End::None && s.opened) {
      end(s);
      continue;
    }
    showing_.push_back(std::move(s));
  }
}

void AdService::broadcastPause(bool pause) {
  // Collected first and called afterwards, since a hook may create or remove objects and so change
  // the list being walked. Sorting by instance id gives creation order across objects.
  std::vector<std::pair<uint64_t, AdPauseHooks*>> hooks;
  for (const auto& obj : engine_.objects()) {
    if (obj->pendingDestroy() || obj->destroyed()) continue;
    for (const auto& c : obj->components())
      if (auto* h = dynamic_cast<AdPauseHooks*>(c.get()); h && !c->pendingDestroy())
        hooks.push_back({c->instanceId(), h});
  }
  std::sort(hooks.begin(), hooks.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [id, h] : hooks) pause ? h->OnPauseGame() : h->OnResumeGame();
}

bool AdService::isShowing(AdKind kind) const {
  return std::any_of(showing_.begin(), showing_.end(), [&](const Showing& s) { return s.ad->kind() == kind; });
}

// Marks the first advert of the kind that has no ending yet, so a second call cannot change the
// ending already chosen.
void AdService::finish(AdKind kind, bool rewarded) {
  for (Showing& s : showing_)
    if (s.ad->kind() == kind && s.end == Showing::End::None) {
      s.end = rewarded ? Showing::End::Rewarded : Showing::End::Closed;
      return;
    }
  log::warning("ads", std::string("finish: no ") + kindName(kind) + " advert is on screen");
}

void AdService::fail(AdKind kind) {
  for (Showing& s : showing_)
    if (s.ad->kind() == kind && s.end == Showing::End::None) {
      s.end = Showing::End::Failed;
      return;
    }
  // With no advert to mark, the failure is kept for the next show of this kind.
  failNext_[static_cast<int>(kind)] = true;
}

// Needs an opened advert; otherwise the click has no effect. The event is posted with its own hold
// on the advert, which may have ended by the time it fires.
void AdService::click(AdKind kind) {
  for (Showing& s : showing_)
    if (s.ad->kind() == kind && s.opened) {
      auto ad = s.ad;
      post([ad] { ad->clicked.fire(); });
      return;
    }
}

}  // namespace pd::ads
