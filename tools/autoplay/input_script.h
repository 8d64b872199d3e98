#pragma once
// Presses and keys at set times of real (unscaled) time since the run
// began, as a person at the device would make them: real time, because
// scaled time stands still while the game is paused or an advert shows.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/input/key_code.h"

namespace pd {

class Engine;
class GameObject;

class InputScript {
 public:
  explicit InputScript(Engine& engine) : engine_(engine) {}

  // A finger on the object at `path` (see findOnScreen) at `seconds`: a
  // button or toggle is clicked; a hold button (an EventTrigger) is held
  // for one frame. With `hold`, the finger stays down that many seconds and
  // then lifts (over a button, that lift clicks it).
  void pressAt(const std::string& path, float seconds, std::optional<float> hold = std::nullopt);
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
    std::optional<float> hold;
    enum class State { Waiting, Held, Done } state = State::Waiting;
    Ref<GameObject> target;  // while held
  };
  void startPress(Press& p);
  void liftPress(Press& p);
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
