#pragma once
// Audio time for one engine, advanced at the start of every frame by the
// real frame time, and the listener's global volume and pause. With an
// output attached, what plays is handed to it after every frame, each
// source panned by where it shows on the main camera's screen.
#include <memory>
#include <vector>

#include "platform/audio/audio_out.h"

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
  void onRender() override;

  // None by default: headless runs and tests play nothing.
  void setOutput(std::shared_ptr<AudioOut> out) { output_ = std::move(out); }
  AudioOut* output() const { return output_.get(); }
  // What plays now, as an output receives it; it takes the one-shots
  // fired since the last call.
  MixFrame takeFrame();

 private:
  Engine& engine_;
  std::vector<Ref<AudioSource>> sources_;
  std::shared_ptr<AudioOut> output_;
  uint64_t oneShotNumber_ = 0;
};

}  // namespace pd
