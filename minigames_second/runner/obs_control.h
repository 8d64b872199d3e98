#pragma once
// The runner's obstacle movers. Each swings its object between endpoints on
// a triangle wave of game time once started; the spinning ones also add a
// spin about the vertical to a body every physics step.
//
// - obsControl: `main` between `a` and `b`, timed from the start of the
//   application (not from StartObs), plus the spin.
// - obsControl2: from `a` to `b` once; when `main` first comes within
//   `minDif` of `b`, `a` becomes `c` and it swings between `c` and `b`.
// - obsControl3: `verticalMain` between `pos1` and `pos2`.
// - obsControl4: as obsControl2, entering its track from a random end, plus
//   the spin.
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class Animation;
class Rigidbody;

// A triangle wave of period 2: 0 at x = 0, 1 at x = 1, back to 0 at x = 2.
float pingPong(float x);

class obsControl : public ComponentOf<obsControl> {
 public:
  Ref<Transform> a, b;
  float speed = 1;
  Ref<Transform> main;
  Ref<Rigidbody> rb;
  float torq = 0;  // rad/s of spin added per physics step
  Ref<Animation> obsAnim;
  bool isStarted = false;
  float pingPong = 0;

  void StartObs();
  void update() override;
  void fixedUpdate() override;
};

class obsControl2 : public ComponentOf<obsControl2> {
 public:
  Ref<Transform> a, b, c;
  float speed = 1;
  Ref<Transform> main;
  float minDif = 0.2f;
  Ref<Animation> obsAnim;
  bool isStarted = false;
  bool isChange = false;
  float curDiff = 0;
  int whatDirect = 0;
  float startTime = 0;
  float curTime = 0;
  float pingPong = 0;

  virtual void StartObs();
  // Swings between `c` and `b` from now on.
  void changeTarget();
  void update() override;

 protected:
  void move();
};

class obsControl3 : public ComponentOf<obsControl3> {
 public:
  Ref<Transform> pos1, pos2;
  float speed = 1;
  Ref<Transform> verticalMain;
  Ref<Animation> obsAnim;
  bool isStarted = false;
  float startTime = 0;
  float elapsedTime = 0;
  float pingPongVert = 0;

  void StartObs();
  void update() override;
};

class obsControl4 : public ComponentOf<obsControl4, obsControl2> {
 public:
  Ref<Rigidbody> rb;
  float torq = 0;
  Ref<Transform> ghostPos;  // `c` before the ends were swapped

  void StartObs() override;
  void fixedUpdate() override;
};

}  // namespace pd
