#pragma once
// What both advert pause brokers share: while a full-screen advert is up
// they hold the game (time scale 0, the listener paused, held there even if
// something else starts time again); when it ends they hand the scene back
// to its controllers, which show their go panels. Only the go button sets
// the time scale back to 1.
#include "platform/ads/ad_hooks.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/graphic.h"

namespace pd {

template <class Base>
class AdPauseBrokerOf : public Base, public ads::AdPauseHooks {
 public:
  Ref<Image> rewardim;  // the object named "rewardim", if the scene has one
  bool isRewardedLoaded = false;
  int rewardint = 0, isThereReward = 0;
  Ref<GameObject> noVideo;
  Ref<Animator> noVideoAnimator;

  void OnPauseGame() override {
    gameStopped_ = inAds_ = true;
    AudioListener::setPause(true);
    Time::setTimeScale(0);
  }
  void OnResumeGame() override {
    if (!inAds_) return;  // a resume without a pause
    gameStopped_ = false;
    resumeControllers();
    inAds_ = false;
  }
  void update() override {
    if (!gameStopped_ || Time::timeScale() == 0) return;
    AudioListener::setPause(true);
    Time::setTimeScale(0);
  }
  // Play may go on without the go panel.
  void resumeForPlay() { gameStopped_ = false; }
  void ShowAd(int whatAds) { rewardint = whatAds; }
  void ShowRewardedAd(int whatReward) {
    rewardint = whatReward;
    if (noVideoAnimator) noVideoAnimator->setTrigger("noVideo");
  }
  void rewardControl() {}
  void FindObjects() {}
  bool gameStopped() const { return gameStopped_; }
  bool inAds() const { return inAds_; }

 protected:
  // The go-panel calls, then the sound calls, each skipping a controller
  // that is not there.
  virtual void resumeControllers() = 0;
  void findRewardImage() {
    if (GameObject* g = this->engine().findByName("rewardim")) rewardim = g->template getComponent<Image>();
  }

 private:
  bool gameStopped_ = false;  // held by an advert
  bool inAds_ = false;        // an advert pause is open
};

}  // namespace pd
