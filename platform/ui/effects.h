#pragma once
// Cosmetic UI effects: only their state is kept.
#include "platform/core/component.h"
#include "platform/core/transform.h"
#include "platform/ui/action.h"

namespace pd {

// The coin-flight burst: play() sends particles from the object to
// `attractTarget` over `duration` seconds (scaled time).
class UIParticle : public ComponentOf<UIParticle> {
 public:
  Ref<Transform> attractTarget;
  float duration = 1;
  void play();
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  int playCount() const { return plays_; }
  // Where the particles are now: from the object towards the target.
  Vec3 flightPosition() const;
  ui::Action onArrived;

  void update() override;
  void onDisable() override { stop(); }

 private:
  bool playing_ = false;
  int plays_ = 0;
  float elapsed_ = 0;
};

class ShineEffect : public ComponentOf<ShineEffect> {
 public:
  void play() { ++plays_; }
  int playCount() const { return plays_; }

 private:
  int plays_ = 0;
};

// Marker of the screenshot helper; it needs no behaviour here.
class ScreenshotManager : public ComponentOf<ScreenshotManager> {};

}  // namespace pd
