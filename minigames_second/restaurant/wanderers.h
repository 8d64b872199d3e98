#pragma once
// The things that wander over the restaurant floor and bounce off its
// walls: the burger stick players fill burgers on, and the fire or ice
// bonus pick-up.
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class Animation;
class Collider;
class GameControl;
class GameObject;
class Rigidbody;
class automatControl;
class burgerControl;

// d reflected about the unit normal n: d - 2 (d.n) n.
Vec3 reflectAbout(const Vec3& d, const Vec3& n);
// A contact normal laid on the floor, unit; zero for a normal straight up or down.
Vec3 floorNormal(const Vec3& n);

class burgerStickControl : public ComponentOf<burgerStickControl> {
 public:
  Ref<Rigidbody> burgerRb;
  Vec3 rotateVel{0, 40, 0};  // degrees per second about each axis
  bool inAutomat = false;
  Ref<pd::automatControl> automatControl;
  float moveForce = 1.5f, maxVel = 3;
  float randomRot = 0;
  bool inRot = false;
  Vec3 moveDirect{0};
  float rideHeight = 0;  // its height when it started wandering
  // The floor it keeps to: centre and half sizes on x and z (0: no bound).
  Vec3 floorCentre{0};
  Vec2 floorHalf{0};
  bool isStartedForFinishRoom = false;
  Ref<Animation> fillAnim;
  Ref<GameControl> gmControl;

  void StartBurgerRot();
  void automatOpen(pd::automatControl* control);
  void automatClose();
  // A wall hit with its first contact normal; `jitter` is added to its x.
  void bounce(const Vec3& normal, float jitter);
  void keepOnFloor(Vec3& at);

  void start() override;
  void fixedUpdate() override;
  void registerMethods(MethodTable& t) override;
};

// On the stick's solid body: a wall turns the stick, with a little jitter.
class burgerCollisionDetect : public ComponentOf<burgerCollisionDetect> {
 public:
  Ref<pd::burgerStickControl> burgerStickControl;
  float randomDif = 0;
  Vec3 normalVector{0};
  void onCollisionEnter(const Collision& c) override;
};

class burgerBonusControl : public ComponentOf<burgerBonusControl> {
 public:
  Ref<pd::burgerControl> burgerControl;
  Ref<GameObject> mainBonusGame;
  bool isFireBonus = false, isIceBonus = false;
  Ref<Rigidbody> bonusRb;
  Vec3 rotateVel{0, 0, 0};
  float moveForce = 1.5f;
  float randomRot = 0;
  int whatDirect = 1;
  bool inRot = false;
  Vec3 moveDirect{0};
  Ref<Collider> triggerCol;
  float rotVel = 90;

  void StartBonusRot();
  void bonusCheck(int whatPlayer);
  void bounce(const Vec3& normal) { moveDirect = reflectAbout(moveDirect, normal); }

  void start() override;
  void update() override;
  void fixedUpdate() override;
  void registerMethods(MethodTable& t) override;
};

// On the bonus's solid body: a wall mirrors its direction exactly.
class bonusCollisionDetect : public ComponentOf<bonusCollisionDetect> {
 public:
  Ref<pd::burgerBonusControl> burgerBonusControl;
  Vec3 normalVector{0};
  void onCollisionEnter(const Collision& c) override;
};

}  // namespace pd
