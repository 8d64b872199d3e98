#pragma once
// The boxing scenes' advert pause broker. While a full-screen advert is up
// it holds the game (time scale 0, the listener paused); when the advert
// closes it shows the match controller's go panel, whose button resumes
// play. It outlives scene loads and the first one wins; each boxing match
// controller registers itself with it when its scene starts. The rewarded-
// advert bookkeeping comes with the advertising service.
#include "platform/ads/ad_hooks.h"
#include "platform/core/component.h"

namespace pd {

class GameControlBoxing;

class AdsManagerBoxing : public ComponentOf<AdsManagerBoxing>, public ads::AdPauseHooks {
 public:
  Ref<GameControlBoxing> gamecontrol;

  void awake() override;
  void update() override;
  void OnPauseGame() override;
  void OnResumeGame() override;
  // Play may go on without the go panel.
  void resumeForPlay() { gameStopped_ = false; }
  bool gameStopped() const { return gameStopped_; }

 private:
  bool gameStopped_ = false;  // held by an advert
  bool inAds_ = false;        // an advert pause is open
  Ref<AdsManagerBoxing> orginal;  // the surviving broker, seen by a newer one
};

}  // namespace pd
