#pragma once
// A pinata of the hunter field. A crate lets it out with "startPinata": it
// pops up, then a normal or gold pinata walks in a straight line and bounces
// off walls, avatars and other pinatas, while a bomb pinata chases the nearer
// avatar with a ticking that rises as it closes in. A shot normal or gold
// pinata drifts for 1.5 s and bursts; a bomb goes off on an avatar or on the
// arrow after its `maxArrow`-th. Spent pinatas go to the effect pools.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/math/quat.h"

namespace pd {

class PinSpawnControl;
class ParticleRepo;
class Animation;
class Rigidbody;
class AudioSource;
class PlayerSettings;
class GameControl;
class arrowControl;
class pinataDestroyPart;
class bombPart;

class pinataControl : public ComponentOf<pinataControl> {
 public:
  bool isBombPinata = false;
  Ref<PinSpawnControl> pinSpawnControl;
  Ref<ParticleRepo> partRepo;
  Ref<Animation> anim;  // "PinataColorReset", "PinataColor", "PinataWalk", "PinataBombWalk"
  Ref<Rigidbody> rb;
  Ref<Rigidbody> fakeRigid;  // what stuck arrows hang on
  float spawnForce = 5;      // metres per second along the forward axis at the launch
  float startForce = 2;      // newtons along the forward axis in the first 0.5 s
  float gravityForce = 10;   // extra newtons down while off the ground
  float upVelLimit = 2.5f;   // metres per second: the least after a bounce; a bomb's chase speed
  bool isGrounded = false;
  bool inStart = false;
  bool isStarted = false;
  Vec3 targetVel{0};
  Vec3 lastVelocity{0};
  bool inReflect = false;
  Quat targetRot{1, 0, 0, 0};
  bool gotArrow = false;
  std::vector<Ref<arrowControl>> arrowsOn;
  Ref<AudioSource> goldLoopSound;
  int maxArrow = 3;
  int arrowCount = 0;
  bool inBot = false;
  Ref<Transform> root1, root2, rootBot;
  Ref<Transform> targetTransform;
  float dist1 = 0, dist2 = 0;  // squared, to player 1 and to the other avatar
  float findTime = 0.5f;       // seconds between target choices
  Vec3 bombPinataDirect{0};
  float lerpVel = 4;
  bool firstDate = true;  // smooth turning; instant when clear
  Ref<AudioSource> bombTimeSound;
  float bDist1 = 100, bDist2 = 36, bDist3 = 9;  // squared metres, far to near
  float bPitch1 = 1, bPitch2 = 1.5f, bPitch3 = 2.2f;
  Ref<PlayerSettings> playerSettings;
  Vec3 hitPos{0};
  Ref<pinataDestroyPart> pinDestroyPart;
  Ref<pd::bombPart> bombPart;
  Ref<GameControl> gameControl;  // found at start, for the decided round

  void start() override;
  void fixedUpdate() override;
  void update() override;
  void onCollisionEnter(const Collision& c) override;
  void onCollisionExit(const Collision& c) override;
  void registerMethods(MethodTable& m) override;

  void startPinata();
  void waitStart();
  void normalPinataGetShoot();
  void goldPinataGetShoot();
  void bombPinataGetShoot();
  void stopNormalPinata();
  void stopGoldPinata();
  void stopBombPinata();
  void explodePinata();
  void sendArrowsTolist();
  void waitReflect() { inReflect = false; }
  // One choice of the bomb's target and ticking pitch.
  void chooseTarget();

 private:
  Routine targetRoutine();
  void walk();
  void chase();
  void bounce(const Collision& c);
  void touchAvatar(const Collision& c);
  void shot(const char* stop);
  void burst();
  void stopBody();
  void play(const char* clip);
};

// The pinata a collider carrying a pinata tag belongs to. A scene fault (the
// tag without the controller) gives none, with one warning.
pinataControl* pinataOf(GameObject& tagged);

}  // namespace pd
