#pragma once
// Presses and keys at set times of real (unscaled) time since the run
// began, as a person at the device would make them: real time, because
// scaled time stands still while the game is paused or an advert shows.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/key_code.h"

namespace pd {

class Engine;

class InputScript {
 public:
  explicit InputScript(Engine& engine) : engine_(engine) {}

  // A click on the object at `path` (see findOnScreen) at `seconds`.
  void pressAt(const std::string& path, float seconds);
  // `key` held from `seconds` for `hold` seconds, or for one frame.
  void keyAt(KeyCode key, float seconds, std::optional<float> hold);
  // Told of a press that found nothing to click.
  std::function<void(const std::string& path)> onMissed;

  // After every frame: acts on what fell due, effective from the next frame.
  void afterFrame();
  bool done() const;

 private:
  struct Press {
    std::string path;
    float at;
    bool done = false;
  };
  struct Key {
    KeyCode key;
    float at;
    std::optional<float> hold;
    enum class State { Waiting, Held, Done } state = State::Waiting;
  };
  Engine& engine_;
  std::vector<Press> presses_;
  std::vector<Key> keys_;
};

}  // namespace pd
