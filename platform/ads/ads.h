#pragma once
// The advertising SDK surface game code uses. Everything is simulated: no
// network, answers come from the AdBehaviour of each kind, and every
// completion and event arrives on the main loop.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/ad_event.h"
#include "platform/ads/ad_types.h"

namespace pd::ads {

class AdService;

// A loaded full-screen advert. It can be shown once; after it closed, failed
// to show or was destroyed it is spent.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  enum class State { Loaded, Showing, Spent };
  FullScreenAd(AdKind kind, std::string unitId) : kind_(kind), unitId_(std::move(unitId)) {}
  virtual ~FullScreenAd() = default;
  AdKind kind() const { return kind_; }
  const std::string& unitId() const { return unitId_; }
  State state() const { return state_; }
  bool canShow() const { return state_ == State::Loaded; }
  bool spent() const { return state_ == State::Spent; }
  void destroy() { state_ = State::Spent; }

  AdEvent<> opened, closed, impression, clicked;
  AdEvent<AdError> failedToShow;
  AdEvent<AdValue> paid;

 protected:
  // `owner`, when given, must still live for the reward to be delivered.
  void showWithReward(std::function<void(const Reward&)> onReward, Component* owner = nullptr);

 private:
  friend class AdService;
  AdKind kind_;
  std::string unitId_;
  State state_ = State::Loaded;
};

// The game's hold on a loaded advert: reads as absent once the advert is
// spent, so a closed or failed advert is never mistaken for a ready one.
template <class T>
class AdHandle {
 public:
  AdHandle() = default;
  explicit AdHandle(std::shared_ptr<T> ad) : ad_(std::move(ad)) {}
  explicit operator bool() const { return ad_ && !ad_->spent(); }
  T* operator->() const { return ad_.get(); }
  T* get() const { return ad_.get(); }
  void reset() { ad_.reset(); }

 private:
  std::shared_ptr<T> ad_;
};

template <class T>
using LoadCallback = std::function<void(AdHandle<T>, std::optional<AdError>)>;

class InterstitialAd : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  static void load(const std::string& unitId, const AdRequest& req, LoadCallback<InterstitialAd> done);
  void show() { showWithReward(nullptr); }
};

// The kinds that pay a reward when watched to the end.
class RewardingAd : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  void show(std::function<void(const Reward&)> onReward, Component* owner = nullptr) {
    showWithReward(std::move(onReward), owner);
  }
};

class RewardedAd : public RewardingAd {
 public:
  using RewardingAd::RewardingAd;
  static void load(const std::string& unitId, const AdRequest& req, LoadCallback<RewardedAd> done);
};

class RewardedInterstitialAd : public RewardingAd {
 public:
  using RewardingAd::RewardingAd;
  static void load(const std::string& unitId, const AdRequest& req, LoadCallback<RewardedInterstitialAd> done);
};

class AppOpenAd : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  static void load(const std::string& unitId, ScreenOrientation o, const AdRequest& req,
                   LoadCallback<AppOpenAd> done);
  void show() { showWithReward(nullptr); }
};

// A banner: created, loaded, destroyed; drawing it is the window's job.
class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  BannerView(std::string unitId, AdSize size, AdPosition pos) : unitId_(std::move(unitId)), size_(size), pos_(pos) {}
  static std::shared_ptr<BannerView> create(const std::string& unitId, AdSize size, AdPosition pos);
  void load(const AdRequest& req);
  void destroy() { destroyed_ = true; }
  bool loaded() const { return loaded_ && !destroyed_; }
  bool destroyed() const { return destroyed_; }
  const std::string& unitId() const { return unitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return pos_; }

  AdEvent<> loadedEvent, impression, clicked, opened, closed;
  AdEvent<AdError> loadFailed;
  AdEvent<AdValue> paid;

 private:
  friend class AdService;
  std::string unitId_;
  AdSize size_;
  AdPosition pos_;
  bool loaded_ = false;
  bool destroyed_ = false;
};

// SDK-wide calls.
namespace MobileAds {
void initialize(std::function<void(const InitializationStatus&)> done);
void setAppVolume(float v);
void setAppMuted(bool muted);
void setRequestConfiguration(const RequestConfiguration& c);
void setiOSPauseOnBackground(bool on);
void openAdInspector(std::function<void(std::optional<AdError>)> done);
// Runs `fn` on the main loop, in the next advert phase.
void runOnMainThread(std::function<void()> fn);
// Foreground and background changes of the app.
AdEvent<AppState>& appStateChanged();
}  // namespace MobileAds

// Test controls: end the shown advert of `kind` (with or without its
// reward), make it fail (or, with none shown, the next show of that kind),
// click it, or report an app-state change. All take effect on the main loop.
void finish(AdKind kind, bool rewarded);
void fail(AdKind kind);
void click(AdKind kind);
void setAppState(AppState s);

}  // namespace pd::ads
