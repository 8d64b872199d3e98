#pragma once
// The sound card through SDL2 audio: 44.1 kHz stereo floats, mixed on
// SDL's audio thread from the voices the engine last handed over. Sounds
// are made on the game's thread before they are handed over, so the audio
// thread only mixes.
#include <memory>

#include "platform/audio/audio_out.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_bank.h"

namespace pd::window {

class SdlAudioOut final : public AudioOut {
 public:
  // Null, with one log line, when there is no sound device.
  static std::shared_ptr<SdlAudioOut> open();
  ~SdlAudioOut() override;
  SdlAudioOut(const SdlAudioOut&) = delete;
  SdlAudioOut& operator=(const SdlAudioOut&) = delete;

  void update(const MixFrame& frame, float realSeconds) override;

 private:
  SdlAudioOut() = default;
  static void fill(void* self, unsigned char* stream, int bytes);
  unsigned device_ = 0;
  bool subsystem_ = false;
  SoundBank bank_;
  Mixer mixer_;
};

}  // namespace pd::window
