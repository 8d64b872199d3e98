#pragma once
// The desktop window of one engine: an SDL2 window with an OpenGL context,
// its events fed to the input layer (keys, mouse) and to the UI (mouse and
// touch pointers), and a frame drawn from the engine's state.
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/input/key_code.h"
#include "platform/window/png_writer.h"
#include "platform/window/window_options.h"

namespace pd::window {

class GameWindow {
 public:
  GameWindow(Engine& engine, WindowOptions options);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // False (logged) when there is no display or no OpenGL.
  bool open();
  bool isOpen() const { return sdl_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Feeds pending events to the input layer and the UI; false once the
  // window has been asked to close.
  bool pumpEvents();
  // One engine frame of `dt` seconds, then drawn to the back buffer.
  void frame(float dt);
  void draw();
  void present();
  RgbImage capture() const;
  // Particles drawn in the last frame.
  size_t particleCount() const;
  bool saveScreenshot(const std::string& path) const;

  // Events posted to SDL's queue, as a keyboard or mouse would send them;
  // they arrive at the next pumpEvents. Positions are window pixels, y up.
  void postKey(KeyCode key, bool down);
  void postMouse(float x, float y, bool leftDown);

 private:
  struct Sdl;
  void handle(const void* sdlEvent);
  void resized();
  void matchCanvases();
  Engine& engine_;
  WindowOptions options_;
  std::unique_ptr<Sdl> sdl_;
  int width_ = 0, height_ = 0;
};

}  // namespace pd::window
