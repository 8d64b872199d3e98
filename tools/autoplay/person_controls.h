#pragma once
// One side's share of what a person can touch: its on-screen joystick, the
// on-screen buttons under its thumb and keys. Scripted plans act only
// through this, so they can do nothing a person could not.
#include <cstdint>
#include <vector>

#include "platform/core/ref.h"
#include "platform/input/key_code.h"
#include "platform/math/vec.h"

namespace pd {

class Engine;
class GameObject;
class Joystick;

class PersonControls {
 public:
  PersonControls(Engine& engine, int side) : engine_(engine), side_(side) {}
  int side() const { return side_; }

  // This side's on-screen joystick in the current scene, or none.
  Joystick* joystick() const;
  // Pushes the stick (x right, y up the screen); (0, 0) lets it go.
  void stick(Vec2 axes);
  // A finger down on an on-screen button, and lifted again over it (a
  // button or toggle then clicks, as under a real finger). A hold button
  // (pointer handlers only, such as an EventTrigger) is held from the press
  // to the release; let go in the frame it was pressed, it stays down for
  // that frame's play, as a finger's shortest tap does, and lifts after it.
  void press(GameObject& button);
  void release(GameObject& button);
  void tap(GameObject& button);
  bool holding(const GameObject& button) const;
  void holdKey(KeyCode k);
  void releaseKey(KeyCode k);
  // Lets go of everything: the stick centres, fingers slide off their
  // buttons (no click), keys come up.
  void releaseAll();
  // After every frame: lifts the taps that waited for a frame of play.
  void afterFrame();

 private:
  struct Finger {
    Ref<GameObject> on;
    uint64_t since;       // the frame count at the press
    bool lifting = false;  // let go; lifts once a frame has played
  };
  std::vector<Finger>::iterator fingerOn(const GameObject& button);
  Engine& engine_;
  int side_;
  Ref<Joystick> stick_;  // found again after each scene load
  std::vector<Finger> fingers_;
  std::vector<KeyCode> keys_;
};

}  // namespace pd
