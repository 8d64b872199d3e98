/*
 * Drives the engine frame by frame in a window, with pumping events, running the frame, calling
 * the callback and presenting in that order. The run ends after a frame count when the step is
 * fixed, after elapsed unscaled time otherwise, or when the window stops pumping. With a
 * screenshot path, sound stays off and the final frame is held back from presenting so that it can
 * be saved.
 */
#include "platform/window/run_windowed.h"

#include <SDL.h>

#include <cmath>

#include "platform/audio/audio_module.h"
#include "platform/diag/log.h"
#include "platform/window/frame_clock.h"
#include "platform/window/game_window.h"
#include "platform/window/sdl_audio_out.h"
#include "platform/window/video_driver.h"

namespace pd {

namespace {
// The engine's sound goes to the sound card while the window is open.
class SoundCard {
 public:
  SoundCard(Engine& engine, bool wanted) : audio_(engine.module<AudioModule>()) {
    if (!wanted) return;
    out_ = window::SdlAudioOut::open();
    if (out_) audio_.setOutput(out_);
  }
  // Runs before out_ is released, so the audio module is detached first. If no output was opened,
  // the module's setting is left alone.
  ~SoundCard() {
    if (out_) audio_.setOutput(nullptr);
  }
  SoundCard(const SoundCard&) = delete;
  SoundCard& operator=(const SoundCard&) = delete;

 private:
  AudioModule& audio_;
  std::shared_ptr<window::SdlAudioOut> out_;
};
}  // namespace

bool displayAvailable() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  bool real = window::onVisibleDisplay();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // Shuts SDL down fully only if no subsystem is still in use, so a caller's own SDL state
  // survives this probe.
  if (SDL_WasInit(0) == 0) SDL_Quit();
  return real;
}

int runWindowed(Engine& engine, const WindowOptions& options, const std::function<void()>& afterFrame) {
  window::GameWindow w(engine, options);
  if (!w.open()) return kWindowUnavailable;
  const bool shot = !options.screenshotPath.empty();
  SoundCard sound(engine, options.sound && !shot);
  if (shot && options.seconds < 0) log::warning("window", "a screenshot is taken when the window closes");
  // Screenshots come from a fixed step so the same run gives the same picture.
  window::FrameClock clock(options.frameSeconds > 0 ? options.frameSeconds : (shot ? 1.0f / 60.0f : 0.0f));
  // Two seconds at a step of 1/60 make 120 frames. Counting them avoids drift from summed times;
  // -1 leaves the end to elapsed time or to closing.
  const long frames =
      clock.fixed() && options.seconds >= 0 ? std::lround(options.seconds / clock.next()) : -1;
  const double started = engine.time().unscaledTime;
  auto done = [&](long frame) {
    if (frames >= 0) return frame >= frames;
    // The small tolerance keeps rounding in the summed time from costing an extra frame.
    return options.seconds >= 0 && engine.time().unscaledTime - started >= options.seconds - 1e-6;
  };

  bool drawn = false;
  for (long frame = 0; !done(frame); ++frame) {
    if (!w.pumpEvents()) break;
    w.frame(clock.next(engine.targetFrameRate));
    drawn = true;
    if (afterFrame) afterFrame();
    if (shot && done(frame + 1)) break;  // keep the last frame in the back buffer
    w.present();
  }
  if (!shot) return 0;
  // Zero seconds, or a window closed at once, runs no frame, so the scene is drawn here to have
  // something to save.
  if (!drawn) w.draw();
  bool ok = w.saveScreenshot(options.screenshotPath);
  if (ok) log::info("window", "screenshot written to '" + options.screenshotPath + "'");
  return ok ? 0 : 1;
}

}  // namespace pd
