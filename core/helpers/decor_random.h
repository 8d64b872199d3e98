#pragma once
// Decor that picks its look when its object starts: sizes, turns, which of
// several props shows, and a tint.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/math/color.h"
#include "platform/render/material.h"

namespace pd {

class Rigidbody;
class Animation;

class sizer : public ComponentOf<sizer> {
 public:
  Ref<Transform> child;
  Vec3 firstVector{1, 1, 1};
  float randomSize = 1, randomHeight = 0, add = 0;

  void start() override;
};

// A floating prop (a customer on a ring, say): random heading and ring, a
// random customer look, then a push to spin one way or the other.
class randomFloat : public ComponentOf<randomFloat> {
 public:
  Ref<Component> skinControl;  // the look applier; dressed by "setCustomerSkin"
  std::vector<Ref<GameObject>> floats;
  Vec3 newRot{0};
  float randomRot = 0;
  Ref<Animation> floatAnim;
  float animWaitTime = 0;
  Ref<Rigidbody> rb;
  float torqAround = 0;
  float whatTorq = 0;
  int whatDirect = 0;

  void start() override;
  void waitAnim();
  void registerMethods(MethodTable& m) override { m.add("waitAnim", [this] { waitAnim(); }); }
};

// A turning crane that carries one container at a time.
class craneControl : public ComponentOf<craneControl> {
 public:
  std::vector<Ref<GameObject>> conts;
  int whatint = 0;
  float rotFloat = 0;  // degrees per second about local z

  void start() override;
  void update() override;
  void setNewCont();
  void registerMethods(MethodTable& m) override { m.add("setNewCont", [this] { setNewCont(); }); }
};

class CraneSet : public ComponentOf<CraneSet> {
 public:
  std::vector<Ref<GameObject>> conts;
  int whatint = 0;

  void start() override;
};

class dollyRandom : public ComponentOf<dollyRandom> {
 public:
  std::vector<Ref<GameObject>> animals;
  int animalCount = 0;

  void start() override;
};

// Faces one of the four right angles.
class randomRot : public ComponentOf<randomRot> {
 public:
  int randomMult = 0;
  void start() override;
};

class roomSelect : public ComponentOf<roomSelect> {
 public:
  std::vector<Ref<GameObject>> rooms;
  int randomRoom = 0;
  void start() override;
};

class randomRocketRandom : public ComponentOf<randomRocketRandom> {
 public:
  int randomMult = 0;
  void start() override;
};

// Tints a wall material with a colour other than the excluded one.
class ColorControl : public ComponentOf<ColorControl> {
 public:
  MaterialPtr mat;
  std::vector<Color> wallColors;
  std::vector<Color> useColors;
  Color whatColor;
  int colorint = 0;

  void setColor();
  void registerMethods(MethodTable& m) override { m.add("setColor", [this] { setColor(); }); }
};

// Shows entry `index` of `list` when it exists; a missing entry shows
// nothing.
void showEntry(const std::vector<Ref<GameObject>>& list, int index, bool on = true);
// A whole number from 0 to n - 1, or -1 when n is 0.
int pickIndex(int n);

}  // namespace pd
