#include "platform/window/sdl_audio_out.h"

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/diag/log.h"

namespace pd::window {

namespace {
bool hasSoundCard() { return std::filesystem::exists("/dev/snd") || std::filesystem::exists("/dev/dsp"); }

// SDL's drivers in its own order, less the ones that play to nowhere (a file,
// nothing) and, without a sound card, the ones that would talk to one
// directly and only fill the error output trying; sound servers remain.
std::vector<std::string> candidateDrivers() {
  if (const char* chosen = SDL_getenv("SDL_AUDIODRIVER"); chosen && *chosen) return {chosen};
  std::vector<std::string> out;
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    std::string d = SDL_GetAudioDriver(i);
    if (d == "disk" || d == "dummy") continue;
    if ((d == "alsa" || d == "sndio" || d == "dsp") && !hasSoundCard()) continue;
    out.push_back(d);
  }
  return out;
}
}  // namespace

std::shared_ptr<SdlAudioOut> SdlAudioOut::open() {
  std::shared_ptr<SdlAudioOut> out(new SdlAudioOut());
  SDL_AudioSpec want{}, got{};
  want.freq = Sound::kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioOut::fill;
  want.userdata = out.get();
  std::string why = "no sound server or sound card answers";
  for (const std::string& d : candidateDrivers()) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, d.c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) continue;
    // No changes allowed: SDL converts to whatever the device takes.
    out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (out->device_ != 0) {
      out->subsystem_ = true;
      SDL_PauseAudioDevice(out->device_, 0);
      return out;
    }
    why = d + ": " + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  log::warning("audio", "no sound (" + why + "); playing silent");
  return nullptr;
}

SdlAudioOut::~SdlAudioOut() {
  if (!subsystem_) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

void SdlAudioOut::fill(void* self, unsigned char* stream, int bytes) {
  auto* out = static_cast<SdlAudioOut*>(self);
  out->mixer_.render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void SdlAudioOut::update(const MixFrame& frame, float) {
  // New sounds are made here, outside the audio thread's lock.
  for (const VoiceState& v : frame.sources) bank_.get(v.clip, v.clipLength, v.loop);
  for (const VoiceState& v : frame.oneShots) bank_.get(v.clip, v.clipLength, v.loop);
  SDL_LockAudioDevice(device_);
  mixer_.apply(frame, bank_);
  SDL_UnlockAudioDevice(device_);
}

}  // namespace pd::window
