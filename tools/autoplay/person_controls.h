#pragma once
// One side's share of what a person can touch: its on-screen joystick, the
// on-screen buttons under its thumb and keys. Scripted plans act only
// through this, so they can do nothing a person could not.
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
  // button or toggle then clicks, as under a real finger).
  void press(GameObject& button);
  void release(GameObject& button);
  void tap(GameObject& button);
  void holdKey(KeyCode k);
  void releaseKey(KeyCode k);
  // Lets go of everything: the stick centres, fingers slide off their
  // buttons (no click), keys come up.
  void releaseAll();

 private:
  Engine& engine_;
  int side_;
  Ref<Joystick> stick_;  // found again after each scene load
  std::vector<Ref<GameObject>> pressed_;
  std::vector<KeyCode> keys_;
};

}  // namespace pd
