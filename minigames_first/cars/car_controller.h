#pragma once
// A car of the two car games: player 1's, player 2's, the computer's or the
// police car. A player's car drives along its joystick and turns to the way
// it drives; the computer's car is steered by its `soccerBotController`; the
// police car chases the nearer running car. Every car keeps to the ground
// with extra gravity, bumps what it runs into, and loses one of its damage
// levels to each police hit: at none left it stops for 3 s.
//
// Frame work (gravity, ground ray, driving, the chase) is in this file's
// .cpp, contacts and bumps in car_contacts.cpp, the damage levels in
// car_capacity.cpp and the chase's target choice in car_police.cpp.
#include <vector>

#include "core/links/car_link.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/math/color.h"
#include "platform/math/quat.h"

namespace pd {

class Joystick;
class ParticleRepo;
class cameraFollow;
class GameControl;
class PlayerSettings;
class soccerBotController;

class carController : public ComponentOf<carController, CarLink> {
 public:
  // CarLink: isStarted, useControls, inBot, whatPlayer, carRb.
  bool isBot = false;  // the computer's car, steered by `botController`
  Ref<soccerBotController> botController;
  bool isPolice = false;
  bool policeWork = false;  // the chase still has to start

  // Input. Player 1's car against the computer reads its stick twice over.
  Ref<Joystick> joystick;
  float xAxis = 0, yAxis = 0, xAxisFor1p = 0, yAxisFor1p = 0;
  bool isPressed = false;  // the stick has been pushed at least once
  Vec3 forceVector{0};     // the drive direction (x, 0, z)
  Quat rotation{1, 0, 0, 0};  // the heading the car turns to

  // Tuning (scene values): metres per second, per second.
  float moveSpeed = 0, turnSpeed = 0, carMoveLerp = 0, carStopLerp = 0;
  float balanceHeight = 2.5f;  // metres of the downward ground ray
  float GravityHigh = 0;       // extra metres per second squared down
  bool isGrounded = false, inAir = false;

  // Bumps: the velocity change given to what this car runs into, head-on
  // (within 40 degrees of its forward axis) or otherwise.
  float bumpHighForce = 0, bumpLowForce = 0;
  float angle = 0;
  Vec3 bumpVector{0};
  float wallVel = 0;  // metres per second; faster wall contacts flash

  std::vector<Ref<AudioSource>> wallSound, carSound, pucksound;
  bool carPlay = false;  // car contacts sound
  Ref<AudioSource> woodcrash;
  std::vector<AudioClipPtr> woodcrashClip;
  Ref<ParticleRepo> partRepo;
  Ref<cameraFollow> camFollow;  // the match controller's camera when empty
  Ref<GameControl> gameControl;
  Ref<PlayerSettings> playerSettings;  // the driver

  // Damage levels.
  bool canCollision = true;  // police hits re-arm after 0.5 s
  int whatCapacity = 5;
  Ref<Transform> capacityMain;       // the damage bar; its local height shows the damage
  std::vector<float> capacityLevels;  // the bar's height per level left
  std::vector<Ref<GameObject>> capacityMainChild;  // the lamps
  Ref<GameObject> capacityMainChildPartical;       // smoke while damaged
  bool teksefer = false;  // the last-level blinking runs

  // The police car's chase.
  Ref<Transform> car1, car2, carBot;
  Ref<carController> carController1, carController2, carControllerBot;
  Ref<Transform> targetTransform;
  float findTime = 1;  // seconds between target choices
  float dist1 = 0, dist2 = 0;
  Vec3 policeCarDirect{0};  // not normalised: the chase is faster the farther the target

  // The round is decided: no more chasing.
  void stopPoliceCar();
  // A police hit: one level less; at none left the car stops for 3 s.
  void capacityCheck();
  void waitCapacity();
  void waitCol() { canCollision = true; }
  // The chase's target: the nearer of the two running cars.
  void chooseTarget();
  // Kicks `other` away from this car, harder head-on.
  void bump(Rigidbody& other);

  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;
  void registerMethods(MethodTable& t) override;

  // What the lamps show at `level` damage levels left.
  static Color lampColour(int level);

 private:
  void groundCheck();
  void drive(Rigidbody& rb);
  void chase(Rigidbody& rb);
  bool anyReading() const { return xAxis != 0 || yAxis != 0 || xAxisFor1p != 0 || yAxisFor1p != 0; }
  bool canDrive();
  Routine chaseRoutine();
  Routine blinkRoutine();
  void colourLamps(const Color& c);
  void showBar(float height);
  void flashAt(const Vec3& point);
  void playRandom(const std::vector<Ref<AudioSource>>& list);
  cameraFollow* camera() const;
  bool warnedDriving_ = false, warnedLevels_ = false;
};

}  // namespace pd
