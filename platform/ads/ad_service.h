#pragma once
// The simulated advertising network of one engine. Its work runs in the
// advert phase of each frame (the engine's tween phase, right after delayed
// calls and routines), so every completion, event and reward reaches game
// code on the main loop.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ads/ad_behaviour.h"
#include "platform/ads/ads.h"
#include "platform/core/module.h"
#include "platform/core/ref.h"

namespace pd {
class Engine;
}

namespace pd::ads {

class AdService final : public EngineModule {
 public:
  explicit AdService(Engine& e) : engine_(e) {}

  // Behaviour: from settings unless set here.
  AdBehaviour behaviour(AdKind kind) const;
  void setBehaviour(AdKind kind, const AdBehaviour& b) { overrides_[kind] = b; }
  void clearBehaviour() { overrides_.clear(); }

  // SDK operations.
  void post(std::function<void()> fn, int delayFrames = 0);
  using Made = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;
  void load(AdKind kind, const std::string& unitId, std::function<std::shared_ptr<FullScreenAd>()> make, Made done);
  void loadBanner(const std::shared_ptr<BannerView>& banner);
  void show(const std::shared_ptr<FullScreenAd>& ad, std::function<void(const Reward&)> onReward,
            Component* owner = nullptr);

  // Test controls.
  void finish(AdKind kind, bool rewarded);
  void fail(AdKind kind);
  void click(AdKind kind);
  bool isShowing(AdKind kind) const;

  // Recorded SDK state.
  float appVolume = 1;
  bool appMuted = false;
  bool iOSPauseOnBackground = false;
  RequestConfiguration requestConfiguration;
  int initializeCalls = 0;
  int loadRequests(AdKind k) const { return requests_[static_cast<int>(k)]; }
  AdEvent<AppState> appStateChanged;

  void onTweens() override;

 private:
  struct Task {
    uint64_t due;
    std::function<void()> fn;
  };
  struct Showing {
    std::shared_ptr<FullScreenAd> ad;
    std::function<void(const Reward&)> onReward;
    Ref<Component> owner;
    bool owned = false;
    bool opened = false;
    double closesAt = -1;  // real time; < 0: waits for a test control
    enum class End { None, Closed, Rewarded, Failed } end = End::None;
  };
  bool fills(AdKind kind);
  void open(Showing& s);
  void end(Showing& s);
  void broadcastPause(bool pause);
  Engine& engine_;
  std::map<AdKind, AdBehaviour> overrides_;
  std::vector<Task> tasks_;
  std::vector<Showing> showing_;
  bool failNext_[kAdKindCount] = {};
  int requests_[kAdKindCount] = {};
};

}  // namespace pd::ads
