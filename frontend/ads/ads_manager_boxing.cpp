#include "frontend/ads/ads_manager_boxing.h"

#include "boxing/game_control.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/time/time.h"

namespace pd {

void AdsManagerBoxing::awake() {
  gamecontrol = engine().findObjectOfType<GameControlBoxing>();
  for (AdsManagerBoxing* other : engine().findObjectsOfType<AdsManagerBoxing>()) {
    if (other == this) continue;
    orginal = other;
    engine().destroy(&gameObject());
    return;
  }
  engine().dontDestroyOnLoad(&gameObject());
}

void AdsManagerBoxing::OnPauseGame() {
  gameStopped_ = inAds_ = true;
  AudioListener::setPause(true);
  Time::setTimeScale(0);
}

// Something else may have started time again while the advert is up.
void AdsManagerBoxing::update() {
  if (!gameStopped_ || Time::timeScale() == 0) return;
  AudioListener::setPause(true);
  Time::setTimeScale(0);
}

// The time scale stays 0 until the go button.
void AdsManagerBoxing::OnResumeGame() {
  if (!inAds_) return;
  gameStopped_ = false;
  if (GameControlBoxing* gc = gamecontrol.get()) {
    gc->afterAds();
    gc->setSoundAfterAds();
  }
  inAds_ = false;
}

}  // namespace pd
