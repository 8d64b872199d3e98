/*
 * Assembles a complete boxer, for a player or the computer, as a jointed ragdoll under one root
 * object. The rig table gives each part its collider, mass and place; joints then tie the parts
 * together, and sensors on the legs, head and gloves are linked to the controllers on the root.
 * Dressing, sounds, tuning and keys follow, and a computer boxer also gets a brain and a level
 * profile. The order matters: joints need the finished bodies, and later steps read the material,
 * gloves and controllers set up before them.
 */
#include "scenes/boxing/boxer.h"

#include <array>
#include <string>

#include "boxing/blow_sensors.h"
#include "boxing/bomb_move.h"
#include "boxing/bot_controller.h"
#include "boxing/bot_profile.h"
#include "boxing/game_control.h"
#include "boxing/ground_check.h"
#include "boxing/health_control.h"
#include "boxing/hit_control.h"
#include "boxing/hit_controller.h"
#include "boxing/particle_repo.h"
#include "boxing/player_controller.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/layers.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world.h"
#include "scenes/avatar/party_avatar.h"
#include "scenes/boxing/boxer_dress.h"
#include "scenes/boxing/boxer_look.h"
#include "scenes/boxing/boxer_rig.h"
#include "scenes/boxing/boxer_tuning.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

namespace {

using boxer_rig::PartLayout;
using boxer_rig::Shape;
using Parts = std::array<GameObject*, boxer_rig::Count>;

// The meaning of `size` depends on the shape: a box takes it as its extents, a sphere reads x as
// the radius, and a capsule reads x as the radius and y as the height.
void addCollider(GameObject& g, const PartLayout& s) {
  switch (s.shape) {
    case Shape::Box: g.addComponent<BoxCollider>()->setSize(s.size); break;
    case Shape::Sphere: g.addComponent<SphereCollider>()->setRadius(s.size.x); break;
    case Shape::Capsule: {
      auto* c = g.addComponent<CapsuleCollider>();
      c->setRadius(s.size.x);
      c->setHeight(s.size.y);
      c->setDirection(s.capsuleAxis);
      break;
    }
  }
}

// Joins a part to its parent at the part's own anchor. Sliding is locked on all three axes so the
// limb cannot pull out of its socket, while turning is left to the drive, which gets the same
// spring and damper about the pitch axis and the other two.
ConfigurableJoint* drivenJoint(GameObject& g, const PartLayout& s, Rigidbody& parent, const JointDrive& d) {
  auto* j = g.addComponent<ConfigurableJoint>();
  j->setConnectedBody(&parent);
  j->setAnchor(s.jointAnchor);
  j->setAxis(vec3::right);
  j->setSecondaryAxis(vec3::up);
  j->setXMotion(JointMotion::Locked);
  j->setYMotion(JointMotion::Locked);
  j->setZMotion(JointMotion::Locked);
  j->setAngularXDrive(d);
  j->setAngularYZDrive(d);
  return j;
}

// The legs keep to the boxer's plane (no sideways slide, turn or roll) and
// are pulled upright about the pitch, so a boxer that tips comes back.
ConfigurableJoint* planeHold(GameObject& legs) {
  using namespace boxer_tuning;
  // No connected body is set, so the legs are held against the world and not against another part.
  auto* j = legs.addComponent<ConfigurableJoint>();
  j->setAxis(vec3::right);
  j->setSecondaryAxis(vec3::up);
  // This x is the boxer's own, and points across the fight plane only because buildBoxer turns the
  // root before any joint is made.
  j->setXMotion(JointMotion::Locked);
  j->setAngularYMotion(JointMotion::Locked);
  j->setAngularZMotion(JointMotion::Locked);
  j->setAngularXDrive({uprightSpring, uprightDamper, mathf::Infinity});
  return j;
}

// Hinges the torso to the legs about the pitch axis, with a spring that pulls it back to angle 0
// and limits that let it bend equally far forwards and backwards. The spring starts at the ground
// stiffness, the same value tune() gives the controller as `springGround`.
HingeJoint* leanHinge(GameObject& body, const PartLayout& s, Rigidbody& legs) {
  using namespace boxer_tuning;
  auto* h = body.addComponent<HingeJoint>();
  h->setConnectedBody(&legs);
  h->setAnchor(s.jointAnchor);
  h->setAxis(vec3::right);
  h->setUseMotor(true);
  h->setUseSpring(true);
  h->setSpring({springGround, hingeDamper, 0});
  h->setUseLimits(true);
  h->setLimits({-hingeBend, hingeBend});
  return h;
}

// An empty child that stores a place and a direction. It follows its parent, so the choice of
// parent decides whether the direction tilts with a body part or stays with the root.
Transform* marker(Engine& e, const char* name, Transform& parent, const Vec3& at, const Quat& rot = quat::identity) {
  Transform& t = e.createObject(name, &parent)->transform();
  t.setLocalPosition(at);
  t.setLocalRotation(rot);
  return &t;
}

ParticleSystem* effect(Engine& e, Transform& parent, const char* name, bool loop = false) {
  return particles(e, parent, name, loop);
}

// All of a boxer's sounds sit on one object: fewer objects for every frame to visit.
Ref<AudioSource> sound(GameObject& on, const std::string& clip, float length = 0.5f) {
  auto* s = on.addComponent<AudioSource>();
  s->clip = AudioClip::make(clip, length);
  s->playOnAwake = false;
  return s;
}

// Clip numbers start at 1: "punch" with a count of 2 gives "punch1" and "punch2".
std::vector<Ref<AudioSource>> sounds(GameObject& on, const std::string& clip, int count) {
  std::vector<Ref<AudioSource>> list;
  for (int i = 1; i <= count; ++i) list.push_back(sound(on, clip + std::to_string(i)));
  return list;
}

// The lists at the sizes every pick of the boxer needs.
void addSounds(Engine& e, GameObject& root, playerControllerBoxing& p) {
  GameObject& on = *e.createObject("Sounds", &root.transform());
  p.lowEnergySound = sound(on, "lowEnergy", 1);
  p.groundJumpSound = sound(on, "groundJump");
  p.groundJumpSounds = sounds(on, "groundJump", 3);
  p.fuseHeadSounds = sounds(on, "fuseHead", 2);
  p.punchSounds = sounds(on, "punch", 2);
  p.lowEnegyPunch = sounds(on, "lowEnergyPunch", 1);
  p.superPunchSounds = sounds(on, "superPunch", 2);
  p.hitSounds = sounds(on, "hit", 2);
  p.ahhSounds = sounds(on, "ahh", 2);
}

// Copies the shared tuning into the controller. The arm and head strengths here are the constants
// buildBoxer also puts in the joint drives, so change them in boxer_tuning to keep the joints and
// the controller in step.
void tune(playerControllerBoxing& p) {
  using namespace boxer_tuning;
  p.armStrength1 = armStrength1;
  p.armDamper1 = armDamper1;
  p.armStrength2 = armStrength2;
  p.armDamper2 = armDamper2;
  p.headStrength = headStrength;
  p.headDamper = headDamper;
  p.GravityFloatNorm = gravityNormal;
  p.GravityFloatMax = gravityMax;
  p.aimVel = aimVel;
  p.motorForce = motorForce;
  p.torqForce = torqForce;
  // Set as a number here, so it is not found among the boxer_tuning names.
  p.jumpForce = 17;
  p.punchDashForce = punchDashForce;
  p.punchGetForce = punchGetForce;
  p.punchGetSuperForce = punchGetSuperForce;
  p.bumpForce = bumpForce;
  p.springAir = springAir;
  p.springGround = springGround;
  p.airDrag = airDrag;
  p.resetDrag = resetDrag;
  p.botPunchHoldMin = botPunchHoldMin;
  p.botPunchHoldMax = botPunchHoldMax;
  p.torqWaitMin = torqWaitMin;
  p.torqWaitMax = torqWaitMax;
  // Left and right arms share one punch pose; upper and lower arm have their own.
  p.targetLeft1 = p.targetRight1 = upperArmPunch;
  p.targetLeft2 = p.targetRight2 = lowerArmPunch;
}

// A computer boxer returns early and keeps the controller's default keys, since its brain is wired
// in separately.
void setKeys(playerControllerBoxing& p, int side, bool bot) {
  if (bot) return;
  if (side == 1) {
    p.forwardAim = KeyCode::D;
    p.backwardAim = KeyCode::A;
    p.jumpKeycode = KeyCode::W;
    p.punchKeycode = KeyCode::Space;
  } else {
    // Side 2 faces -x, so its forward key is the left arrow; side 1 faces +x and goes forward with
    // D. Both keys point towards the other boxer on screen.
    p.forwardAim = KeyCode::LeftArrow;
    p.backwardAim = KeyCode::RightArrow;
    p.jumpKeycode = KeyCode::UpArrow;
    p.punchKeycode = KeyCode::Return;
  }
}

// The arms of two boxers pass through each other: a punch goes past the
// other's guard to the body or head it aims at, instead of stopping on the
// other's gloves every time.
int armLayer(Engine& e) {
  Layers& layers = e.module<PhysicsWorld>().layers();
  // A negative index is treated as having no layer: the matrix is left alone here, and buildParts
  // leaves the arms on their default layer.
  const int arms = layers.add("BoxerArms");
  // Set once: every change of the matrix makes the world rebuild its bodies.
  if (arms >= 0 && layers.collides(arms, arms)) layers.setCollides(arms, arms, false);
  return arms;
}

// Creates the parts in table order, so the boxer_rig indices work on both the table and the
// returned array. All of them are siblings under the root; the joints added later, not the
// hierarchy, hold the figure together.
Parts buildParts(Engine& e, GameObject& root, const char* tag, int side, hitControllerBoxing& hc) {
  Parts parts{};
  MaterialPtr look = boxerMaterial(side), skin = boxerSkin();
  const int arms = armLayer(e);
  for (int i = 0; i < boxer_rig::Count; ++i) {
    const PartLayout& s = boxer_rig::parts[static_cast<size_t>(i)];
    GameObject* g = e.createObject(s.name, &root.transform());
    g->transform().setLocalPosition(s.position);
    addCollider(*g, s);
    // The legs part is drawn as two legs with feet (boxer_dress).
    if (i != boxer_rig::Legs) addBoxerView(e, *g, s.shape, s.size, s.capsuleAxis, i == boxer_rig::Head ? skin : look);
    g->addComponent<Rigidbody>()->setMass(s.mass);
    // Hittable parts carry the side's tag and report to the one hit controller; the rest get
    // neither and go to the arm layer.
    if (s.hittable) {
      g->tag = tag;
      g->addComponent<hitControlBoxing>()->hitcontroller = &hc;
    } else if (arms >= 0) {
      g->layer = arms;
    }
    parts[static_cast<size_t>(i)] = g;
  }
  return parts;
}

// Relies on buildParts having given each part a Rigidbody; callers dereference the result without
// a check.
Rigidbody* bodyOf(const Parts& parts, int i) { return parts[static_cast<size_t>(i)]->getComponent<Rigidbody>(); }

// The glove gets no Rigidbody of its own. As a child of the forearm it moves with that part and
// needs no joint.
HandControlBoxing* glove(Engine& e, GameObject& forearm, const char* name, const MaterialPtr& look) {
  GameObject* g = e.createObject(name, &forearm.transform());
  g->transform().setLocalPosition(boxer_rig::gloveOffset);
  g->addComponent<SphereCollider>()->setRadius(boxer_rig::gloveRadius);
  addBoxerView(e, *g, Shape::Sphere, Vec3(boxer_rig::gloveRadius), 1, look);
  return g->addComponent<HandControlBoxing>();
}

// The rig's kinematic hip anchor, carried by the root: the side reset leaves
// it kinematic while it frees every other body.
void addHips(Engine& e, GameObject& root) {
  GameObject* hips = e.createObject("Hips_jnt", &root.transform());
  // Body position plus its joint anchor is the point where the lean hinge joins torso and legs,
  // measured in the root's space.
  hips->transform().setLocalPosition(boxer_rig::parts[boxer_rig::Body].position +
                                     boxer_rig::parts[boxer_rig::Body].jointAnchor);
  auto* body = hips->addComponent<Rigidbody>();
  body->setMass(0.1f);
  body->setKinematic(true);
}

// Loads the ranges of all three levels whatever `level` is. In each pair, index 0 is the minimum
// and index 1 the maximum.
void setLevels(BotProfileBoxing& p) {
  using namespace boxer_tuning::bot;
  p.whatint = level;
  p.punchHoldMin1 = level1.punchHold[0], p.punchHoldMax1 = level1.punchHold[1];
  p.punchTimeMin1 = level1.punchTime[0], p.punchTimeMax1 = level1.punchTime[1];
  p.torqTimeMin1 = level1.torqTime[0], p.torqTimeMax1 = level1.torqTime[1];
  p.punchHoldMin2 = level2.punchHold[0], p.punchHoldMax2 = level2.punchHold[1];
  p.punchTimeMin2 = level2.punchTime[0], p.punchTimeMax2 = level2.punchTime[1];
  p.torqTimeMin2 = level2.torqTime[0], p.torqTimeMax2 = level2.torqTime[1];
  p.punchHoldMin3 = level3.punchHold[0], p.punchHoldMax3 = level3.punchHold[1];
  p.punchTimeMin3 = level3.punchTime[0], p.punchTimeMax3 = level3.punchTime[1];
  p.torqTimeMin3 = level3.torqTime[0], p.torqTimeMax3 = level3.torqTime[1];
  p.smartPunchTimeMin = smartPunchTime[0], p.smartPunchTimeMax = smartPunchTime[1];
  // Only level 1 has a torque wait here, so the profile starts with it at every level.
  p.torqWaitMin = level1TorqWait[0], p.torqWaitMax = level1TorqWait[1];
}

}  // namespace

// Returns the controller on the new root. The caller's options supply the parent, position, match
// controller and effect repo, which are passed on as they are.
playerControllerBoxing* buildBoxer(Engine& e, const BoxerOptions& o) {
  // A computer boxer outside the menu is always side 2, even when the options ask for 1. In the
  // menu, and for players, the requested side counts, and anything other than 2 becomes 1.
  const int side = o.bot && !o.inMenu ? 2 : (o.side == 2 ? 2 : 1);
  auto& physics = e.module<PhysicsWorld>();
  ensureGroundLayer(e);
  // The setting belongs to the whole physics world, so it is only raised; a higher value set
  // elsewhere stays.
  if (physics.solverIterations() < boxer_tuning::contactIterations)
    physics.setSolverIterations(boxer_tuning::contactIterations);
  // Paired with endBuild at the bottom. Do not add an early return in between, or the build stays
  // open.
  e.beginBuild();
  // A given name wins; otherwise a computer boxer is "BotPlayer2" even when it stands on side 1 in
  // the menu.
  const std::string name = !o.name.empty() ? o.name : (o.bot ? "BotPlayer2" : (side == 1 ? "Player1" : "Player2"));
  const char* tag = side == 1 ? "player1" : "player2";
  GameObject* root = e.createObject(name, o.parent);
  root->tag = tag;
  // The root is placed and turned before the parts exist, so their local positions and joint axes
  // follow from it.
  root->transform().setPosition(o.position);
  // Side 1 faces +x, side 2 -x; both show their side to a camera looking along +z.
  root->transform().setRotation(angleAxis(side == 1 ? 90.0f : -90.0f, vec3::up));
  auto* p = root->addComponent<playerControllerBoxing>();
  auto* hc = root->addComponent<hitControllerBoxing>();
  auto* health = root->addComponent<HealthControlBoxing>();
  p->whatPlayer = side;
  p->isBot = o.bot;
  p->inMenu = hc->inMenu = o.inMenu;
  p->gamecontrol = o.gamecontrol;
  p->partRepo = o.partRepo;
  // The controller and the hit controller point at each other, and both must be linked before the
  // parts and sensors start to use them.
  p->hitcontroller = hc;
  p->healthControl = health;
  hc->controller = p;
  hc->whatPlayer = side;
  hc->partRepo = o.partRepo;
  health->whatPlayer = side;
  health->gamecontrol = o.gamecontrol;
  health->health = boxer_tuning::playerHealth;

  Parts parts = buildParts(e, *root, tag, side, *hc);
  GameObject& legs = *parts[boxer_rig::Legs];
  GameObject& body = *parts[boxer_rig::Body];
  GameObject& head = *parts[boxer_rig::Head];
  using boxer_tuning::armStrength1, boxer_tuning::armDamper1, boxer_tuning::armStrength2, boxer_tuning::armDamper2;
  // An infinite force limit leaves spring and damper alone to decide how hard a limb is driven.
  const JointDrive upperArm{armStrength1, armDamper1, mathf::Infinity};
  const JointDrive lowerArm{armStrength2, armDamper2, mathf::Infinity};
  const JointDrive neck{boxer_tuning::headStrength, boxer_tuning::headDamper, mathf::Infinity};
  // The parent comes from the rig table. All the parts are already built, so a parent may stand
  // later in the table than its child.
  auto joint = [&](int i, const JointDrive& d) {
    const PartLayout& s = boxer_rig::parts[static_cast<size_t>(i)];
    return drivenJoint(*parts[static_cast<size_t>(i)], s, *bodyOf(parts, s.parent), d);
  };
  // Mind the names: `bodyJoint` is the hold that keeps the legs upright, while `joint` is the
  // hinge between torso and legs.
  p->bodyJoint = planeHold(legs);
  p->joint = leanHinge(body, boxer_rig::parts[boxer_rig::Body], *bodyOf(parts, boxer_rig::Legs));
  p->headJoint = joint(boxer_rig::Head, neck);
  p->leftJoint1 = joint(boxer_rig::UpperLeftArm, upperArm);
  p->leftJoint2 = joint(boxer_rig::LowerLeftArm, lowerArm);
  p->rightJoint1 = joint(boxer_rig::UpperRightArm, upperArm);
  p->rightJoint2 = joint(boxer_rig::LowerRightArm, lowerArm);

  p->ragdoll = &body.transform();
  p->ragdollRigid = bodyOf(parts, boxer_rig::Body);
  p->headRigid = bodyOf(parts, boxer_rig::Head);
  // `mainRigid` and `bodyRigid` are both the legs; the torso is `ragdollRigid`.
  p->mainRigid = p->bodyRigid = bodyOf(parts, boxer_rig::Legs);
  // The torso has to stay a capsule in the rig table, or there is no such collider to find here.
  p->capsuleCol = body.getComponent<CapsuleCollider>();

  auto* feet = legs.addComponent<groundCheckBoxing>();
  feet->playercontrol = p;
  // The sensor sits on the legs but is given the torso's body.
  feet->rb = p->ragdollRigid;
  feet->maxVel = boxer_tuning::dustSpeed;
  p->groundcheck = feet;
  auto* butt = head.addComponent<HeadControlBoxing>();
  p->headControl = butt;

  // Read back from the torso because buildParts returns only the parts. The head would be the
  // wrong source, since it wears the skin material.
  const MaterialPtr look = body.getComponentInChildren<MeshRenderer>()->sharedMaterial();
  // Both gloves carry the name bombs know them by.
  hc->leftHand = glove(e, *parts[boxer_rig::LowerLeftArm], bombMoveBoxing::kGloveName, look);
  hc->rightHand = glove(e, *parts[boxer_rig::LowerRightArm], bombMoveBoxing::kGloveName, look);
  hc->leftHand->inMenu = hc->rightHand->inMenu = butt->inMenu = o.inMenu;
  hc->bonusHandPart1 = effect(e, hc->leftHand->transform(), "GloveGlow", true);
  hc->bonusHandPart2 = effect(e, hc->rightHand->transform(), "GloveGlow", true);
  // The glow's object always shows, so a press always spends a full charge.
  hc->bonusHand1 = &hc->bonusHandPart1->gameObject();
  hc->bonusBodyPart = effect(e, body.transform(), "SuperBurst");
  hc->superCount = boxer_tuning::superCount;
  // The whole boxer flashes: its parts share one material.
  hc->meshMaterials = {look};
  hc->baseColor = look->color;
  hc->hitColor = boxer_tuning::hitColour;
  hc->colorLerpTime = boxer_tuning::flashEase;
  hc->mainHead = &head.transform();
  GameObject* eyes = e.createObject("EyesX", &head.transform());
  // For a round head size.x is the radius, which puts the mark on the front of the face instead of
  // inside it.
  eyes->transform().setLocalPosition(Vec3(0, 0.05f, boxer_rig::parts[boxer_rig::Head].size.x));
  eyes->setActive(false);
  hc->eyesX = eyes;
  p->sleepPart = effect(e, head.transform(), "SleepStars", true);
  // The controller and the head sensor share the same two fuse effects.
  p->fusePart1 = butt->fusePart1 = effect(e, head.transform(), "Fuse1", true);
  p->fusePart2 = butt->fusePart2 = effect(e, head.transform(), "Fuse2", true);

  // Knocked out away from the other boxer and up; pushed back along the
  // same line from the chest.
  const Quat backAndUp = lookRotation(Vec3(0, 0.5f, -1));
  // For side 1, which faces +x, this points towards -x at about 27 degrees above level (a rise of
  // 0.5 for each 1 back). It hangs from the root, so it does not tilt when the torso does.
  p->lastForceDirect = marker(e, "KnockOutPush", root->transform(), Vec3(0, 1, 0), backAndUp);
  // This one rides on the torso, so its direction turns as the boxer leans.
  p->pushTransform = marker(e, "PushBack", body.transform(), Vec3(0, 0.2f, 0), lookRotation(Vec3(0, 0, -1)));
  p->jumpPos = marker(e, "JumpDust", legs.transform(), Vec3(0, -0.3f, 0));
  // Only a player on side 1 gets the two name labels, both hidden at first; on other boxers the
  // fields are left unset.
  if (side == 1 && !o.bot) {
    for (auto [field, label] : {std::pair{&p->names1p, "Names1P"}, std::pair{&p->names2p, "Names2P"}}) {
      GameObject* names = e.createObject(label, &root->transform());
      names->setActive(false);
      *field = names;
    }
  }
  // The members are filled by position and all have the same pointer type, so swapping two of them
  // would compile without complaint.
  BoxerFigure figure{root,
                     &legs,
                     &body,
                     &head,
                     parts[boxer_rig::UpperLeftArm],
                     parts[boxer_rig::LowerLeftArm],
                     parts[boxer_rig::UpperRightArm],
                     parts[boxer_rig::LowerRightArm]};
  addBoxerLegs(e, figure, *hc, look);
  addBoxerLooks(e, figure, side, o.gamecontrol, *hc);
  addBoxerStoryParts(e, figure, *hc);
  addSounds(e, *root, *p);
  tune(*p);
  setKeys(*p, side, o.bot);
  addHips(e, *root);
  if (o.bot) {
    // The brain is linked to the controller, the hit controller and the feet; on a player's boxer
    // these links are not set.
    auto* brain = root->addComponent<BotControllerBoxing>();
    brain->controller = p;
    p->botcontroller = brain;
    hc->botController = brain;
    feet->botController = brain;
    // Stored squared, so it has to be compared with a squared distance: a reach of 1.5 would be
    // kept as 2.25.
    brain->minDistance = boxer_tuning::botReach * boxer_tuning::botReach;
    brain->punchColor = Color::red();
    brain->resetColor = Color::white();
    auto* profile = root->addComponent<BotProfileBoxing>();
    profile->playerController = p;
    profile->botController = brain;
    brain->botProfile = profile;
    setLevels(*profile);
  }
  e.endBuild();
  return p;
}

}  // namespace pd
