/*
 * Builds the side-view shooter figure as one capsule body that carries its hub, ground sensor and
 * balance component together. buildShooterAvatar sets up the body first, then links the three
 * components to each other, and only then adds the gun arm, the effects and the side's colour. The
 * sensor is filled last because it copies values from the finished hub. Side 1 and side 2 share
 * the same body frame and differ in keys, tag, colour and the way the arm is turned.
 */
#include "scenes/avatar/shooter_avatar.h"

#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "core/shooter/torq_controller.h"
#include "minigames_first/shooter/ground_check.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"
#include "scenes/avatar/avatar_looks.h"
#include "scenes/avatar/shooter_tuning.h"

namespace pd {

namespace {

// Side 1 also gets a second set for one-player mode, which equals side 2's own keys. Side 2 has no
// second set, and a bot keeps the defaults of all four.
void setKeys(PlayerSettings& hub, int side, bool bot) {
  if (bot) return;  // the computer presses nothing
  if (side == 1) {
    hub.jumpKey = KeyCode::W;
    hub.gunKey = KeyCode::Space;
    hub.jumpKeyFor1p = KeyCode::UpArrow;
    hub.gunKeyFor1p = KeyCode::Return;
  } else {
    hub.jumpKey = KeyCode::UpArrow;
    hub.gunKey = KeyCode::Return;
  }
}

void tune(torqController& balance) {
  using namespace shooter_tuning;
  balance.minRot = minRot;
  balance.maxRot = maxRot;
  balance.jumpRot = jumpRot;
  balance.torqForce = torqForce;
  balance.maxTorqForce = maxTorqForce;
  balance.heavyTorqForce = heavyTorqForce;
  balance.gravityForceNormal = gravityForceNormal;
  balance.gravityForceHigh = gravityForceHigh;
}

// Makes a line of two points with an even width. The points themselves are not set here; only
// their count is, so that both ends can be written later.
LineRenderer* addLaser(Engine& e, const char* name, Transform& parent, float width) {
  auto* line = e.createObject(name, &parent)->addComponent<LineRenderer>();
  line->setPositionCount(2);
  line->startWidth = line->endWidth = width;
  return line;
}

// The arm swings about the shoulder's y axis, which points along world z,
// so the aim sweeps through the x/y plane.
void addGunArm(Engine& e, GameObject& capsule, PlayerSettings& hub, int side) {
  using namespace shooter_tuning;
  // The arm's local axes are mirrored by this sign. The shoulder's forward runs along world x
  // toward the opponent's side, and its up axis along world -z for side 1 or +z for side 2, so one
  // and the same turn about y raises the arm on either side.
  float facing = side == 1 ? 1.0f : -1.0f;
  GameObject* shoulder = e.createObject("Shoulder", &capsule.transform());
  shoulder->transform().setLocalPosition(Vec3(0, 0.45f, 0));
  shoulder->transform().setRotation(lookRotation(Vec3(facing, 0, 0), Vec3(0, 0, -facing)));
  GameObject* arm = e.createObject("GunArm", &shoulder->transform());
  float z = side == 1 ? 90.0f : -90.0f;
  // The -10 about y starts the arm 10 degrees above the facing. The roll of 90 or -90 brings the
  // arm's x axis onto the swing axis, so the muzzle's dip happens in the plane of play. With a dip
  // of 50, the first aim is 40 degrees below the facing.
  arm->transform().setLocalEulerAngles(Vec3(0, -10, z));
  hub.armJointObje = arm;
  GameObject* muzzle = e.createObject("Muzzle", &arm->transform());
  muzzle->transform().setLocalPosition(Vec3(0, 0, armLength));
  muzzle->transform().setLocalRotation(angleAxis(muzzleDip, Vec3(facing, 0, 0)));
  hub.laserOrigin = &muzzle->transform();
  hub.gunRange = gunRange;
  hub.laserLine = addLaser(e, "LaserLine", capsule.transform(), 0.06f);
  hub.laserLineWhite = addLaser(e, "LaserLineWhite", capsule.transform(), 0.02f);
  // Placed in world space each frame, so they live at the scene root.
  hub.isin = e.createObject(capsule.name + "AimDot");
  hub.isinPartical = e.createObject(capsule.name + "AimGlow");
  hub.isinPartical->setActive(false);
  hub.gunDown = true;
}

// The ray starts at the capsule's centre and reaches a little below its
// foot; the landing and jump dust is the avatar's own.
void fillSensor(Engine& e, GameObject& capsule, groundCheck& sensor, PlayerSettings& hub, torqController& balance) {
  using namespace shooter_tuning;
  // These are copies taken at build time, so the hub's side, bot flag, match controller and dust
  // must be set before this call. A later change to those hub fields would not reach the sensor's
  // copies.
  sensor.whatPlayer = hub.whatPlayer;
  sensor.isBot = hub.isBot;
  sensor.gameControl = hub.gameControl;
  sensor.playerSettings = &hub;
  sensor.torqController = &balance;
  sensor.rayBase = &capsule.transform();
  // Measured from the centre, not the foot: with a height of 2 and a reach of 0.15 the ray is 1.15
  // long, of which the first 1.0 lies inside the capsule.
  sensor.balanceHeight = capsuleHeight * 0.5f + groundRayReach;
  sensor.dustPart = hub.dustPart;
  GameObject* fall = e.createObject("FallSound", &capsule.transform());
  auto* sound = fall->addComponent<AudioSource>();
  sound->playOnAwake = false;
  sensor.dusmeSound = sound;
  sensor.dusmeSoundClip = AudioClip::make("shooterFall", 1.2f);
}

}  // namespace

GameObject* buildShooterAvatar(Engine& e, const AvatarOptions& o) {
  using namespace shooter_tuning;
  // Same rule as the party avatar: a bot is put on side 2, and a person's side counts as 1 unless
  // it is 2.
  int side = o.bot ? 2 : (o.side == 2 ? 2 : 1);
  if (o.side != 1 && o.side != 2) log::warning("shooter", "side must be 1 or 2; using " + std::to_string(side));
  ensureAvatarPhysics(e);
  e.beginBuild();
  std::string name = !o.name.empty() ? o.name : (o.bot ? "PlayerBot" : (side == 1 ? "Player1" : "Player2"));
  GameObject* capsule = e.createObject(name, o.parent);
  capsule->tag = side == 1 ? "player1" : "player2";
  // The given position is the foot, while the object's origin is the capsule's middle, so it is
  // lifted by half the height, here 1.
  capsule->transform().setPosition(o.position + Vec3(0, capsuleHeight * 0.5f, 0));
  // Local x along world -z: the balance tilts about it. Every capsule has
  // this frame, so a positive tilt leans toward +x on both sides (the
  // computer's edge rules read it so); the arm gives the facing.
  capsule->transform().setRotation(angleAxis(90, vec3::up));
  MeshRenderer* view = addPartView(*capsule, avatar_rig::Shape::Capsule, Vec3(capsuleRadius, capsuleHeight, 0));
  auto* shape = capsule->addComponent<CapsuleCollider>();
  shape->setRadius(capsuleRadius);
  shape->setHeight(capsuleHeight);
  auto* rb = capsule->addComponent<Rigidbody>();
  rb->setMass(capsuleMass);
  rb->setAngularDrag(angularDrag);
  rb->setCenterOfMass(Vec3(0, centreOfMassY, 0));
  // Position z is frozen to keep the body in the plane of play, and of the rotations only z stays
  // free, which is the tilt that the balance works on.
  rb->setConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                     RigidbodyConstraints::FreezeRotationY);

  auto* hub = capsule->addComponent<PlayerSettings>();
  auto* sensor = capsule->addComponent<groundCheck>();
  auto* balance = capsule->addComponent<torqController>();
  hub->whatPlayer = balance->whatPlayer = side;
  hub->isBot = o.bot;
  hub->isShooter = true;
  hub->gameControl = o.gameControl ? o.gameControl : e.findObjectOfType<GameControl>();
  hub->rootTransform = &capsule->transform();
  // There is just one body, so the hub's root and capsule references are the same Rigidbody.
  hub->rootRigid = hub->capsuleRigid = rb;
  hub->torqController = balance;
  hub->groundCheck = sensor;
  balance->rb = rb;
  balance->groundCheck = sensor;
  tune(*balance);
  hub->jumpForce = jumpForce;
  hub->bulletForce = bulletForce;
  hub->hitRocketForce = hitRocketForce;
  setKeys(*hub, side, o.bot);
  auto* jumpSound = capsule->addComponent<AudioSource>();
  jumpSound->playOnAwake = false;
  hub->jumpSound = jumpSound;
  hub->jumpClips = {AudioClip::make("shooterJump", 0.3f)};
  addGunArm(e, *capsule, *hub, side);
  // The capsule stands in for both the head and the root that the effects are attached to.
  addAvatarEffects(e, *capsule, *hub, *capsule, *capsule);
  wearSideColour({view}, side, hub->baseMesh.get());
  fillSensor(e, *capsule, *sensor, *hub, *balance);
  e.endBuild();
  return capsule;
}

}  // namespace pd
