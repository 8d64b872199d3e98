#pragma once
// Particle systems keep time here: a system is playing from play() until
// stop(), or, without loop, for duration + startLifetime of scaled time (the
// last particles dying). The particles themselves are simulated only where
// they are seen, by the window.
#include "platform/core/component.h"
#include "platform/math/color.h"

namespace pd {

class ParticleSystem final : public ComponentOf<ParticleSystem> {
 public:
  struct MainModule {
    float duration = 5;
    bool loop = true;
    float startLifetime = 5;  // the longest lifetime when it is a range
    Color startColor = Color::white();
    float startSize = 1;
    float startSpeed = 5;
    float simulationSpeed = 1;
    bool playOnAwake = true;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;
    int burstCount = 0;  // particles at once when the system starts playing
  };
  MainModule main;
  EmissionModule emission;

  // Ignored on an inactive object; nothing on a playing system.
  void play(bool withChildren = true);
  // isPlaying is false at once; `clear` also drops the live particles.
  void stop(bool withChildren = true, bool clear = false);
  void clear(bool withChildren = true);
  bool isPlaying() const { return playing_; }
  bool isStopped() const { return !playing_; }
  bool isEmitting() const { return playing_ && emission.enabled && (main.loop || time_ < main.duration); }
  float time() const { return time_; }
  int playCount() const { return playCount_; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class RenderModule;
  void advance(float scaledDt);
  template <class F>
  void forTree(bool withChildren, F&& f);
  bool playing_ = false;
  float time_ = 0;
  int playCount_ = 0;
};

}  // namespace pd
