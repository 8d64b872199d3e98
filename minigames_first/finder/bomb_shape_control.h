#pragma once
// A sleeping bomb shape of the finder field. Each bump by an avatar (or by a
// shape an avatar carries) pushes it away; the bump after `topCounter` wakes
// it: a second later it is armed, chases the nearer avatar and blows up the
// next unguarded avatar that touches it, knocking it down. Its fuse ticks
// higher the nearer its target is.
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class Animation;
class AudioSource;
class ParticleSystem;
class PlayerSettings;
class Rigidbody;
class shapeMove;

class bombShapeControl : public ComponentOf<bombShapeControl> {
 public:
  Ref<Rigidbody> rb;
  int topCounter = 1;
  int collisionCounter = 0;
  float collisionForce = 3;  // m/s, a bump's velocity change
  Vec3 colForceDirect{0};
  bool inCollision = false;
  bool isAwake = false;
  float bombVel = 2.5f;  // m/s
  float findTime = 1;    // s between target choices
  bool inBot = false;
  Ref<PlayerSettings> player1, player2, botPlayer;
  Ref<Transform> root1, root2, rootBot;
  Ref<Transform> targetTransform;
  float dist1 = 0, dist2 = 0;
  // Squared-distance bands of the fuse, `bDist3` the nearest.
  float bDist1 = 100, bDist2 = 36, bDist3 = 9;
  float bPitch1 = 1, bPitch2 = 1.4f, bPitch3 = 1.8f;
  Vec3 bombDirect{0}, targetVel{0};
  RoutineHandle findCor1P, findCor2P;
  Ref<PlayerSettings> playersettings;
  Vec3 hitPos{0};
  Ref<pd::shapeMove> shapemove;
  Ref<AudioSource> collisionSound, awakeSound, bombTimeSound, explodeSound;
  Ref<Transform> explodeDecal, explodePart;
  Ref<ParticleSystem> explodedecalPart, explodepart, sleepPart, smokePart;
  Ref<Animation> colorAnim, awakeAnim, eyeAnim;
  float waitEyeTime = 0;

  void start() override;
  void update() override;
  void registerMethods(MethodTable& m) override;
  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;
  // One choice of target and fuse pitch.
  void chooseTarget();

 private:
  void contact(Collider& other, const Vec3& point, const Vec3& otherAt);
  void bump(const Vec3& from);
  void shapeAwake();
  void explode(PlayerSettings& victim, const Vec3& at);
  Routine findLoop();
  float pitchFor(float d, bool nearSide2) const;
};

}  // namespace pd
