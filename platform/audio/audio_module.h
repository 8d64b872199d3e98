#pragma once
// Audio time for one engine, advanced at the start of every frame by the
// real frame time, and the listener's global volume and pause.
#include <vector>

#include "platform/core/module.h"
#include "platform/core/ref.h"

namespace pd {

class Engine;
class AudioSource;

class AudioModule final : public EngineModule {
 public:
  explicit AudioModule(Engine& e) : engine_(e) {}
  float listenerVolume = 1;
  bool listenerPaused = false;

  void track(AudioSource& s);
  void onInputSnapshot() override;

 private:
  Engine& engine_;
  std::vector<Ref<AudioSource>> sources_;
};

}  // namespace pd
