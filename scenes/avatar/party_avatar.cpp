/*
 * Builds a jointed humanoid out of rigid bodies and hands its parts to the two components that run
 * it. buildPartyAvatar first makes sure of the physics settings, then creates the root object with
 * its PlayerSettings hub and APRController, and walks the part table to give each part a shape, a
 * body and a driven joint to its parent. Hub and controller then receive references to the same
 * part objects, so both act on one figure. Tuning, keys, game flags, effects and the joystick
 * follow, while input stays switched off. The floor, layer and joint-limit helpers can also be
 * called without building an avatar.
 */
#include "scenes/avatar/party_avatar.h"

#include "core/avatar/apr_controller.h"
#include "core/avatar/feet_contact.h"
#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "core/match/game_table.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/input/joystick.h"
#include "platform/physics/collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world.h"
#include "scenes/avatar/avatar_looks.h"
#include "scenes/avatar/avatar_rig.h"
#include "scenes/avatar/avatar_tuning.h"

namespace pd {

namespace {

using avatar_rig::PartLayout;
using avatar_rig::Shape;

// The view and the collider are made from the same size, so what is seen is what collides. How the
// size is read depends on the shape: a box uses all three components as edge lengths, a sphere
// takes x as its radius, and a capsule takes x as radius and y as height.
void addShape(GameObject& g, const PartLayout& s) {
  addPartView(g, s.shape, s.size);
  switch (s.shape) {
    case Shape::Box: g.addComponent<BoxCollider>()->setSize(s.size); break;
    case Shape::Sphere: g.addComponent<SphereCollider>()->setRadius(s.size.x); break;
    case Shape::Capsule: {
      auto* c = g.addComponent<CapsuleCollider>();
      c->setRadius(s.size.x);
      c->setHeight(s.size.y);
      break;
    }
  }
}

// Joins a part to its parent's body, or to the world when parent is null. A part with a parent
// gets locked position and limited angles; without one the joint's motions are left as the
// component sets them, and only the stronger or weaker drive chosen here differs.
void addJoint(GameObject& g, const PartLayout& s, Rigidbody* parent) {
  auto* j = g.addComponent<ConfigurableJoint>();
  j->setAxis(vec3::right);
  j->setSecondaryAxis(vec3::up);
  j->setAnchor(s.jointAnchor);
  float spring = avatar_tuning::limbDrive;
  if (parent) {
    j->setConnectedBody(parent);
    limitLikeThePart(*j, s);
  } else {
    // The root hangs from the world by its drives alone: free to move,
    // pulled upright.
    spring = avatar_tuning::rootDrive;
  }
  // Both angular drives get the same spring, so the pull toward the target pose is equally strong
  // about the x axis and about y and z.
  j->setAngularXDrive(APRController::driveOf(spring));
  j->setAngularYZDrive(APRController::driveOf(spring));
}

// Mode flags by game, on the hub and the body.
void applyGame(PlayerSettings& hub, APRController& body, int game) {
  // Flags are only ever switched on here, so this expects freshly created components. Soccer and
  // Drop share one flag, Bomber marks both hub and body, and Runner marks the body alone. A game
  // number without a case leaves the flags untouched.
  switch (static_cast<GameId>(game)) {
    case GameId::Hammer: hub.isHammer = true; break;
    case GameId::Slicer: hub.isSlicer = true; break;
    case GameId::Hunter: hub.isHunter = true; break;
    case GameId::Soccer:
    case GameId::Drop: hub.isSoccer = true; break;
    case GameId::Catcher: hub.isChatcher = true; break;
    case GameId::Bomber:
      hub.isBomber = true;
      body.isBomber = true;
      break;
    case GameId::Shooter: hub.isShooter = true; break;
    case GameId::Finder: hub.isFinder = true; break;
    case GameId::Restaurant: hub.isBurger = true; break;
    case GameId::Runner: body.isRunner = true; break;
    default: break;
  }
}

// Only the side is looked at, so a bot, being side 2, is given the arrow keys as well. Side 2
// leaves the For1p keys at their defaults, because its main keys already are the arrows.
void setKeys(APRController& body, int side) {
  if (side == 1) {
    body.forward = KeyCode::W;
    body.backward = KeyCode::S;
    body.left = KeyCode::A;
    body.right = KeyCode::D;
    body.jumpKeycode = KeyCode::Space;
    // In one-player mode player 1 also answers the arrows.
    body.forwardFor1p = KeyCode::UpArrow;
    body.backwardFor1p = KeyCode::DownArrow;
    body.leftFor1p = KeyCode::LeftArrow;
    body.rightFor1p = KeyCode::RightArrow;
  } else {
    body.forward = KeyCode::UpArrow;
    body.backward = KeyCode::DownArrow;
    body.left = KeyCode::LeftArrow;
    body.right = KeyCode::RightArrow;
    body.jumpKeycode = KeyCode::RightShift;
  }
}

// Copies the shared tuning into the controller. The balance and limb strengths are the same two
// values addJoint puts into the joint drives, so a change to either constant reaches both the
// joints as built and the controller's own figures.
void tune(APRController& body) {
  using namespace avatar_tuning;
  body.balanceStrength = rootDrive;
  body.limbStrength = limbDrive;
  body.moveX = moveX;
  body.moveY = moveY;
  body.GravityLow = gravityLow;
  body.GravityHigh = gravityHigh;
  body.moveSpeed = moveSpeed;
  body.moveLerp = moveLerp;
  body.turnSpeed = turnSpeed;
  body.jumpForce = dashForce;
  body.runnerJumpForce = runnerJumpForce;
  body.jumpForwardForce = jumpForwardForce;
  body.bumpDirectForce = bumpDirectForce;
  body.bumpTorqForce = bumpTorqForce;
  body.targetAngulatVelocity = hammerSpin;
}

}  // namespace

// Locking the three linear motions keeps the part from being pulled off its parent, so only
// rotation is left. The x axis takes separate low and high limits, which lets a limb bend further
// one way than the other; y and z each take a single limit.
void limitLikeThePart(ConfigurableJoint& j, const avatar_rig::PartLayout& s) {
  j.setXMotion(JointMotion::Locked);
  j.setYMotion(JointMotion::Locked);
  j.setZMotion(JointMotion::Locked);
  j.setAngularXMotion(JointMotion::Limited);
  j.setAngularYMotion(JointMotion::Limited);
  j.setAngularZMotion(JointMotion::Limited);
  j.setLowAngularXLimit({s.lowX});
  j.setHighAngularXLimit({s.highX});
  j.setAngularYLimit({s.limitY});
  j.setAngularZLimit({s.limitZ});
}

int ensureGroundLayer(Engine& e) { return e.module<PhysicsWorld>().layers().add("Ground"); }

void ensureAvatarPhysics(Engine& e) {
  auto& physics = e.module<PhysicsWorld>();
  ensureGroundLayer(e);
  // The iteration count is only raised. A scene that already asks for more keeps its own number,
  // and repeated avatar builds change nothing further.
  if (physics.solverIterations() < avatar_tuning::contactIterations)
    physics.setSolverIterations(avatar_tuning::contactIterations);
}

GameObject* buildGroundFloor(Engine& e, const Vec3& top, const Vec3& size, Transform* parent) {
  GameObject* g = e.createObject("Ground", parent);
  g->tag = "Ground";
  g->layer = ensureGroundLayer(e);
  // The box is centred on its object, so it sinks by half its thickness: with top at y 0 and a
  // size of 1 in y, the centre lies at -0.5 and the upper face at 0.
  g->transform().setPosition(top - Vec3(0, size.y * 0.5f, 0));
  g->addComponent<BoxCollider>()->setSize(size);
  return g;
}

GameObject* buildPartyAvatar(Engine& e, const AvatarOptions& o) {
  // A bot is put on side 2 whatever side was asked for, and any other number than 2 falls back to
  // 1. A side of 3 thus becomes 1 for a person and 2 for a bot, with a warning in both cases.
  int side = o.bot ? 2 : (o.side == 2 ? 2 : 1);
  if (o.side != 1 && o.side != 2) log::warning("avatar", "side must be 1 or 2; using " + std::to_string(side));
  ensureAvatarPhysics(e);
  e.beginBuild();
  std::string name = !o.name.empty() ? o.name : (o.bot ? "PlayerBot" : (side == 1 ? "Player1" : "Player2"));
  const char* tag = side == 1 ? "player1" : "player2";
  GameObject* avatar = e.createObject(name, o.parent);
  avatar->tag = tag;
  avatar->transform().setPosition(o.position);
  auto* hub = avatar->addComponent<PlayerSettings>();
  auto* body = avatar->addComponent<APRController>();
  hub->whatPlayer = side;
  hub->isBot = o.bot;
  body->isBot = o.bot;
  hub->gameControl = o.gameControl ? o.gameControl : e.findObjectOfType<GameControl>();
  hub->aprController = body;

  std::array<GameObject*, body_part::Count> parts{};
  // The table must list a parent before its children, since each joint looks up a body created in
  // an earlier pass of this loop. A negative parent index marks a part that hangs from the world.
  for (int i = 0; i < body_part::Count; ++i) {
    const PartLayout& s = avatar_rig::parts[i];
    GameObject* g = e.createObject(body_part::names[i], &avatar->transform());
    g->tag = tag;
    g->transform().setLocalPosition(s.position);
    // The costume anchor comes first among the part's children.
    if (i != body_part::Root) e.createObject(std::string(body_part::names[i]) + "Anchor", &g->transform());
    addShape(*g, s);
    auto* rb = g->addComponent<Rigidbody>();
    rb->setMass(s.mass);
    addJoint(*g, s, s.parent >= 0 ? parts[s.parent]->getComponent<Rigidbody>() : nullptr);
    parts[i] = g;
  }
  for (int foot : {body_part::RightFoot, body_part::LeftFoot})
    parts[foot]->addComponent<FeetContact>()->APR_Player = body;

  // Both lists must follow the body_part index order, and each must have an entry for every part:
  // the loop below pairs them with the built parts by position alone, so a swapped entry would
  // silently drive the wrong limb.
  Ref<GameObject>* hubParts[] = {&hub->Root,          &hub->Body,          &hub->Head,         &hub->UpperRightArm,
                                 &hub->LowerRightArm, &hub->UpperLeftArm,  &hub->LowerLeftArm, &hub->UpperRightLeg,
                                 &hub->LowerRightLeg, &hub->UpperLeftLeg,  &hub->LowerLeftLeg, &hub->RightFoot,
                                 &hub->LeftFoot};
  Ref<GameObject>* bodyParts[] = {&body->Root,          &body->Body,          &body->Head,
                                  &body->UpperRightArm, &body->LowerRightArm, &body->UpperLeftArm,
                                  &body->LowerLeftArm,  &body->UpperRightLeg, &body->LowerRightLeg,
                                  &body->UpperLeftLeg,  &body->LowerLeftLeg,  &body->RightFoot,
                                  &body->LeftFoot};
  for (int i = 0; i < body_part::Count; ++i) *hubParts[i] = *bodyParts[i] = parts[i];
  body->BodyParts.resize(body_part::AnchorCount);
  hub->BodyParts.resize(body_part::AnchorCount);
  hub->rootTransform = &parts[body_part::Root]->transform();
  hub->rootRigid = parts[body_part::Root]->getComponent<Rigidbody>();
  for (GameObject* p : parts) body->RunnerRbs.emplace_back(p->getComponent<Rigidbody>());
  body->rbCount = body_part::Count;

  GameObject* com = e.createObject("COMP", &avatar->transform());
  body->COMP = &com->transform();
  tune(*body);
  setKeys(*body, side);
  applyGame(*hub, *body, o.game);
  // Waiting for the start of play: standing, but deaf to input, and the
  // hammer avatar held still until its spin begins.
  body->useControls = false;
  if (o.game == 1) hub->rootRigid->setKinematic(true);
  hub->hammerForce = avatar_tuning::hammerPush;
  hub->bombForce = avatar_tuning::bombPush;
  hub->shapeBombForce = avatar_tuning::bombPush;
  addAvatarEffects(e, *avatar, *hub, *parts[body_part::Head], *parts[body_part::Root]);
  wearSideColour(*hub);

  // A bot is left without a joystick. For a person, one passed in the options is used as it is;
  // otherwise a new one is made as a child of the avatar.
  if (!o.bot) {
    Joystick* js = o.joystick;
    if (!js) js = e.createObject("Joystick", &avatar->transform())->addComponent<Joystick>();
    body->joystick = js;
  }
  e.endBuild();
  return avatar;
}

}  // namespace pd
