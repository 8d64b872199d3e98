#pragma once
// Keyboard and mouse state, frozen once per frame in the input snapshot so
// every callback of a frame (each of its physics steps included) sees the
// same presses, and the edges are gone by the next frame.
//
// Tests and scripts inject input: press/release/mouse take effect at the
// next snapshot; a timeline plays such steps at set times.
#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/module.h"
#include "platform/input/key_code.h"
#include "platform/math/vec.h"

namespace pd {

class Engine;
class InputSystem;

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };
enum class CursorLockMode { None, Locked, Confined };

// Steps at times (seconds of real time after play starts).
class InputTimeline {
 public:
  using Step = std::function<void(InputSystem&)>;
  InputTimeline& at(float seconds, Step step);
  InputTimeline& press(float seconds, KeyCode k);
  InputTimeline& release(float seconds, KeyCode k);
  // Held from `seconds` for `hold` seconds.
  InputTimeline& tap(float seconds, KeyCode k, float hold);
  InputTimeline& mouse(float seconds, Vec2 pos, int buttons);

 private:
  friend class InputSystem;
  struct Entry {
    float at;
    Step step;
  };
  std::vector<Entry> entries_;
};

class InputSystem final : public EngineModule {
 public:
  explicit InputSystem(Engine& e) : engine_(e) {}

  bool getKey(KeyCode k) const { return held_.test(index(k)); }
  bool getKeyDown(KeyCode k) const { return down_.test(index(k)); }
  bool getKeyUp(KeyCode k) const { return up_.test(index(k)); }
  bool getMouseButton(int b) const { return bit(mouseHeld_, b); }
  bool getMouseButtonDown(int b) const { return bit(mouseHeld_ & ~mousePrev_, b); }
  bool getMouseButtonUp(int b) const { return bit(mousePrev_ & ~mouseHeld_, b); }
  Vec2 mousePosition() const { return mousePos_; }
  // "Mouse X", "Mouse Y" (pixel motion times `mouseSensitivity`),
  // "Horizontal", "Vertical" (arrows and WASD, -1..1). Others log and read 0.
  float getAxis(const std::string& name) const;
  float mouseSensitivity = 0.1f;
  CursorLockMode cursorLock = CursorLockMode::None;  // no pointer to lock

  // Injection, applied at the next snapshot.
  void press(KeyCode k);
  void release(KeyCode k);
  void mouse(Vec2 pos, int buttons);
  void play(InputTimeline timeline);
  bool timelineDone() const { return timeline_.empty(); }

  void onInputSnapshot() override;

 private:
  static size_t index(KeyCode k);
  static bool bit(int mask, int b) { return b >= 0 && b < 8 && (mask >> b & 1); }
  struct KeyEvent {
    KeyCode key;
    bool pressed;
  };
  Engine& engine_;
  using Keys = std::bitset<kKeyCodeCount>;
  Keys held_, down_, up_;
  std::vector<KeyEvent> pending_;
  Vec2 mousePos_{0, 0}, mouseDelta_{0, 0}, pendingPos_{0, 0};
  int mouseHeld_ = 0, mousePrev_ = 0, pendingButtons_ = 0;
  std::vector<InputTimeline::Entry> timeline_;
  double timelineStart_ = 0;
};

// Game code reads input through these.
namespace Input {
bool getKey(KeyCode k);
bool getKeyDown(KeyCode k);
bool getKeyUp(KeyCode k);
bool getMouseButton(int button);
bool getMouseButtonDown(int button);
bool getMouseButtonUp(int button);
Vec2 mousePosition();
float getAxis(const std::string& name);
void setCursorLock(CursorLockMode mode);
}  // namespace Input

// Tests and scripts drive it through these.
namespace input {
void press(KeyCode k);
void release(KeyCode k);
void mouse(Vec2 pos, int buttons);
void play(InputTimeline timeline);
}  // namespace input

}  // namespace pd
