/*
 * Builds one capsule: a kinematic box-collided body whose child objects carry the shell, the aim,
 * the figure, the winner's leg, the tints and the effects. buildFighterCapsule creates the body
 * and the PlayerSettings hub first, then the figthCapsuleControl, and the helpers fill that
 * control with pointers to what they make. The animations find their targets by path, so child
 * names such as "Figure", "Arrow" and the aura names must match the strings in the clips. The
 * figure's limb bodies and colliders are made here too, but switched off.
 */
#include "scenes/fighter/fighter_capsule.h"

#include <memory>
#include <vector>

#include "core/avatar/body_parts.h"
#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_second/fighter/figth_capsule_control.h"
#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "scenes/avatar/avatar_looks.h"
#include "scenes/avatar/avatar_rig.h"
#include "scenes/avatar/display_figure.h"
#include "scenes/avatar/party_avatar.h"
#include "scenes/fighter/aim_facing.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

namespace {

using avatar_rig::PartLayout;
using avatar_rig::Shape;

constexpr float kFigureScale = 0.85f;  // the 1.75 m figure fits the shell
constexpr float kShellAlpha = 0.35f;

Color withAlpha(Color c, float a) { return Color(c.r, c.g, c.b, a); }

GameObject* child(Engine& e, const char* name, Transform& parent, const Vec3& at = Vec3(0)) {
  GameObject* g = e.createObject(name, &parent);
  g->transform().setLocalPosition(at);
  return g;
}

// Reads the part's size according to its shape: full extents for a box, x as the radius of a
// sphere, x as radius and y as height for a capsule. A new Shape needs its own case, since the
// pointer is used right after the switch.
Collider* limbCollider(GameObject& view, const PartLayout& l) {
  Collider* c = nullptr;
  switch (l.shape) {
    case Shape::Box: {
      auto* b = view.addComponent<BoxCollider>();
      b->setSize(l.size);
      c = b;
      break;
    }
    case Shape::Sphere: {
      auto* s = view.addComponent<SphereCollider>();
      s->setRadius(l.size.x);
      c = s;
      break;
    }
    case Shape::Capsule: {
      auto* k = view.addComponent<CapsuleCollider>();
      k->setRadius(l.size.x);
      k->setHeight(l.size.y);
      c = k;
      break;
    }
  }
  // While these are off, the figure inside the shell adds nothing to the capsule's collisions; the
  // box on the root does that work.
  c->setEnabled(false);
  return c;
}

// The figure lies along the shell, head first, belly down; its limbs carry
// bodies, colliders and joints that wake only for the limp finish.
void buildFigure(Engine& e, Transform& scale, int side, PlayerSettings& hub, figthCapsuleControl& c, float length) {
  DisplayFigureOptions o;
  o.name = "Figure";
  o.side = side;
  o.parent = &scale;
  DisplayFigure f = buildDisplayFigure(e, o);
  Transform& root = f.root->transform();
  root.setLocalScale(Vec3(kFigureScale));
  // Up along the shell's forward, front towards the floor.
  root.setLocalEulerAngles(Vec3(90, 0, 0));
  // Sets the figure's origin behind the shell's middle, 4% of the length short of the rear face of
  // the box. For a length of 2 the origin is at z = -0.92 and the face at -1.
  root.setLocalPosition(Vec3(0, 0, -length * 0.46f));
  // The order here must be that of the body_part indices, because the loop stores part i through
  // hubParts[i]. Adding or moving a body part means changing this list with it.
  Ref<GameObject>* hubParts[] = {&hub.Root,          &hub.Body,          &hub.Head,         &hub.UpperRightArm,
                                 &hub.LowerRightArm, &hub.UpperLeftArm,  &hub.LowerLeftArm, &hub.UpperRightLeg,
                                 &hub.LowerRightLeg, &hub.UpperLeftLeg,  &hub.LowerLeftLeg, &hub.RightFoot,
                                 &hub.LeftFoot};
  // Bodies made so far, indexed by part, so that a child's joint can find its parent's body.
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < body_part::Count; ++i) {
    GameObject& part = *f.parts[static_cast<size_t>(i)];
    const PartLayout& l = avatar_rig::parts[static_cast<size_t>(i)];
    *hubParts[i] = &part;
    auto* rb = part.addComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setEnabled(false);
    bodies.push_back(rb);
    c.ragdollRbs.emplace_back(rb);
    // Both ragdoll lists gain one entry per part in the same order, so an index means the same
    // limb in each. The collider sits on the part's view object, while the body sits on the part
    // itself.
    c.ragdollCols.emplace_back(limbCollider(f.views[static_cast<size_t>(i)]->gameObject(), l));
    // A part with a negative parent is the top of the tree and has a body but no joint.
    if (l.parent < 0) continue;
    auto* j = part.addComponent<ConfigurableJoint>();
    // Only parts already visited have an entry in bodies, so avatar_rig::parts must list each
    // parent before its children.
    j->setConnectedBody(bodies[static_cast<size_t>(l.parent)]);
    j->setAxis(vec3::right);
    j->setSecondaryAxis(vec3::up);
    limitLikeThePart(*j, l);
    // Only the shoulders and, below, the hips go into these lists; the other limbs are jointed too
    // but are not recorded on the control.
    if (i == body_part::UpperRightArm || i == body_part::UpperLeftArm) c.armJoints.emplace_back(j);
    if (i == body_part::UpperRightLeg || i == body_part::UpperLeftLeg) c.legJoints.emplace_back(j);
  }
  c.ragdollCounts = body_part::Count;
}

// A pose: the listed parts turned about their joints' x by these degrees.
struct Turn {
  int part;
  float x;
};
// Walks both lists in step, taking the part from the first list and only the angle from the
// second. They must therefore have equal lengths and name the parts in the same order. The clip
// runs there and back, so a full cycle lasts twice the length: 1.6 s for the wall pose's 0.8.
AnimationClip poseClip(const char* name, float length, std::initializer_list<Turn> from, std::initializer_list<Turn> to) {
  AnimationClip clip{name, length, WrapMode::PingPong};
  auto it = to.begin();
  for (const Turn& a : from) {
    const Turn& b = *it++;
    // The path starts at the object that holds the Animator, "Scale", and passes through the child
    // that buildFigure names "Figure".
    clip.curves("Figure/" + displayPartPath(a.part)).localRotation = {eulerKey(0, Vec3(a.x, 0, 0)),
                                                                        eulerKey(length, Vec3(b.x, 0, 0))};
  }
  return clip;
}

// "whatAnim" 0 on a wall, 1 flying, 2 in a clash, 3 the finishing blow.
Animator* figureAnimator(GameObject& scale) {
  using namespace body_part;
  auto graph = std::make_shared<AnimatorController>();
  graph->parameters = {{"isStarted", AnimatorParameter::Bool}, {"whatAnim", AnimatorParameter::Int}};
  // Idle's clip has no curves, so it moves no limb, and none of the transitions below leads back
  // to it.
  graph->states.push_back({"Idle", AnimationClip{"Idle", 1, WrapMode::Loop}});
  graph->states.push_back(
      {"Wall", poseClip("fighterWall", 0.8f,
                        {{UpperRightArm, -140}, {UpperLeftArm, -150}, {UpperRightLeg, -30}, {LowerRightLeg, 50},
                         {UpperLeftLeg, -40}, {LowerLeftLeg, 60}},
                        {{UpperRightArm, -155}, {UpperLeftArm, -135}, {UpperRightLeg, -40}, {LowerRightLeg, 60},
                         {UpperLeftLeg, -30}, {LowerLeftLeg, 50}})});
  graph->states.push_back({"Fly", poseClip("fighterFly", 0.3f,
                                           {{UpperRightArm, -170}, {UpperLeftArm, -165}, {UpperRightLeg, 8},
                                            {UpperLeftLeg, 4}},
                                           {{UpperRightArm, -165}, {UpperLeftArm, -170}, {UpperRightLeg, 4},
                                            {UpperLeftLeg, 8}})});
  // The second pose is the first with left and right exchanged, so the arms and legs trade places
  // every 0.25 s.
  graph->states.push_back({"Clash", poseClip("fighterClash", 0.25f,
                                             {{UpperRightArm, -120}, {UpperLeftArm, -40}, {UpperRightLeg, -50},
                                              {UpperLeftLeg, 10}},
                                             {{UpperRightArm, -40}, {UpperLeftArm, -120}, {UpperRightLeg, 10},
                                              {UpperLeftLeg, -50}})});
  graph->states.push_back({"Finish", poseClip("fighterFinish", 0.4f,
                                              {{UpperRightArm, -20}, {LowerRightArm, -20}, {UpperLeftArm, 30}},
                                              {{UpperRightArm, -100}, {LowerRightArm, 0}, {UpperLeftArm, 40}})});
  // The position in this array is the "whatAnim" value: 2 picks "Clash", provided "isStarted" is
  // set. Reordering the names changes which pose each number brings up.
  const char* byAnim[] = {"Wall", "Fly", "Clash", "Finish"};
  for (int n = 0; n < 4; ++n)
    graph->transitions.push_back(
        {"", byAnim[n], {{"isStarted", AnimatorCondition::If}, {"whatAnim", AnimatorCondition::Equals, float(n)}}});
  auto* a = scale.addComponent<Animator>();
  a->controller = graph;
  return a;
}

// The aim rests low and, while "forceDirect" holds, swings up and back; its
// arrow shows only while it swings. Turns about x tip the forward up.
Animator* aimAnimator(GameObject& pivot, const FighterTuning& t) {
  AnimationClip rest{"aimRest", 0.1f, WrapMode::ClampForever};
  rest.curves().localRotation = {eulerKey(0, Vec3(-t.aimLow, 0, 0))};
  // Scaling "Arrow" to zero also collapses the view hung beneath it, so nothing needs to be
  // switched off to hide it.
  rest.curves("Arrow").localScale = {{0, Vec3(0)}};
  AnimationClip swing{"aimSwing", t.aimSwingSeconds, WrapMode::PingPong};
  // The first key equals the rest angle, so a swing sets off from where the aim lay.
  // aimSwingSeconds covers one way only; with a value of 1, the aim is back at its low point after
  // 2 s.
  swing.curves().localRotation = {eulerKey(0, Vec3(-t.aimLow, 0, 0)), eulerKey(t.aimSwingSeconds, Vec3(-t.aimHigh, 0, 0))};
  swing.curves("Arrow").localScale = {{0, Vec3(1)}};
  auto graph = std::make_shared<AnimatorController>();
  graph->parameters = {{"forceDirect", AnimatorParameter::Bool}};
  graph->states.push_back({"Rest", rest});
  graph->states.push_back({"Swing", swing});
  graph->transitions.push_back({"Rest", "Swing", {{"forceDirect", AnimatorCondition::If}}});
  graph->transitions.push_back({"Swing", "Rest", {{"forceDirect", AnimatorCondition::IfNot}}});
  auto* a = pivot.addComponent<Animator>();
  a->controller = graph;
  return a;
}

// Tints over the shell: red for a beaten capsule, fire and ice for a bonus.
Animation* auras(Engine& e, GameObject& capsule, const FighterFieldLayout& l) {
  // Each tint is 0.15 larger than the capsule along each axis, which puts its faces 0.075 outside
  // those of the box collider.
  const Vec3 size(l.capsuleThickness + 0.15f, l.capsuleThickness + 0.15f, l.capsuleLength + 0.15f);
  struct Aura {
    const char* name;
    Color colour;
  };
  const Aura kinds[] = {{"RedAura", Color(1, 0.1f, 0.1f, 0.45f)},
                        {"FireAura", Color(1, 0.55f, 0.1f, 0.45f)},
                        {"IceAura", Color(0.55f, 0.9f, 1, 0.45f)}};
  // The scale belongs to the same object as the view, so a zero scale keeps the tint out of sight
  // until a clip raises it.
  for (const Aura& a : kinds) {
    GameObject* g = child(e, a.name, capsule.transform());
    g->transform().setLocalScale(Vec3(0));
    addView(*g, PrimitiveKind::Box, size, a.colour);
  }
  auto* anim = capsule.addComponent<Animation>();
  auto clip = [&](const char* name, const char* shown) {
    AnimationClip c{name, 0.2f, WrapMode::ClampForever};
    for (const Aura& a : kinds) c.curves(a.name).localScale = {{0, Vec3(0)}, {0.2f, Vec3(shown == a.name ? 1.0f : 0.0f)}};
    anim->addClip(std::move(c));
  };
  clip("bodyIdleAnim", "");
  clip("bodyRedAnim", "RedAura");
  clip("bodyFireAnim", "FireAura");
  clip("bodyIceAnim", "IceAura");
  anim->defaultClip = "bodyIdleAnim";
  return anim;
}

void addSounds(Engine& e, GameObject& capsule, figthCapsuleControl& c) {
  Transform& t = capsule.transform();
  c.jumpSound = soundSource(e, t, "fighterJump", 0.4f);
  c.wallStickSound = soundSource(e, t, "fighterWallStick", 0.2f);
  c.groundSound = soundSource(e, t, "fighterGround", 0.3f);
  AudioSource* search = soundSource(e, t, "fighterSearch", 1);
  // This is the one source set to loop here, so it plays on until it is stopped.
  search->loop = true;
  c.searchSound = search;
  c.catchSound = soundSource(e, t, "fighterCatch", 0.5f);
  c.catchClips = {AudioClip::make("fighterCatch1", 0.5f), AudioClip::make("fighterCatch2", 0.5f),
                  AudioClip::make("fighterCatch3", 0.5f)};
  // Taken from the list itself, so adding a clip above needs no second edit.
  c.catchClipCounts = static_cast<int>(c.catchClips.size());
  c.winnerGroundSound = soundSource(e, t, "fighterWinnerGround", 0.5f);
  c.bonusTakeSound = soundSource(e, t, "fighterBonusTake", 0.4f);
  c.groundDownSound = soundSource(e, t, "fighterGroundDown", 0.4f);
  c.takeSound = soundSource(e, t, "fighterTake", 0.3f);
  c.groundBoomSound = soundSource(e, t, "fighterGroundBoom", 0.6f);
}

void addEffects(Engine& e, GameObject& capsule, figthCapsuleControl& c) {
  Transform& t = capsule.transform();
  c.groundPart = particles(e, t, "GroundPart", false);
  c.winnerDownPart = particles(e, t, "WinnerDownPart", true);
  c.jumpPart = particles(e, t, "JumpPart", false);
  // A burst when a bonus is taken, and a glow while it lasts.
  auto tinted = [&](const char* name, bool glow, Color colour) {
    ParticleSystem* p = particles(e, t, name, glow);
    p->main.startColor = colour;
    return p;
  };
  const Color fire(1, 0.5f, 0.1f), ice(0.6f, 0.9f, 1);
  c.firePart = tinted("FirePart", false, fire);
  c.icePart = tinted("IcePart", false, ice);
  c.fireBonusPart = tinted("FireBonusPart", true, fire);
  c.iceBonusPart = tinted("IceBonusPart", true, ice);
  // An empty marker 1.3 above the capsule's middle, in the capsule's own space. The skull is a
  // separate child that starts at the capsule's origin, so only the marker holds the offset.
  GameObject* skullAt = child(e, "SkullPos", t, Vec3(0, 1.3f, 0));
  c.skullPartPos = &skullAt->transform();
  GameObject* skull = child(e, "Skull", t);
  addView(*skull, PrimitiveKind::Sphere, Vec3(0.5f), Color(0.95f, 0.95f, 0.9f));
  skull->setActive(false);
  c.skullPart = skull;
}

// Copies the values once, at build time; a later change to the FighterTuning does not reach a
// capsule that already exists.
void tune(figthCapsuleControl& c, const FighterTuning& t) {
  // The current force starts at the plain one, while the fire and ice forces are kept apart in
  // their own fields.
  c.force = c.currentForce = t.force;
  c.fireForce = t.fireForce;
  c.iceForce = t.iceForce;
  c.gravityLow = t.gravityLow;
  c.gravityHigh = t.gravityHigh;
  c.rotLerp = t.rotLerp;
  c.bonusTime = t.bonusTime;
  c.groundDownForce = t.groundDownForce;
  c.resetMoveLerp = t.resetMoveLerp;
  c.minHeight = t.minHeight;
  c.maxHeight = t.maxHeight;
  c.groundHeightBorder = t.groundHeightBorder;
  c.upperHeightBorder = t.upperHeightBorder;
  // Frictionless, so a capsule that lands slides on to a wall; the winner's
  // surface holds it where it lands.
  c.normalPhysicMaterial = PhysicMaterial{0, 0, 0, CombineMode::Minimum, CombineMode::Minimum};
  // Combining by maximum lets the 0.8 win over a smoother floor, just as minimum above lets the
  // zero win over a rougher one.
  c.winnerPhysicMaterial = PhysicMaterial{0.8f, 0.8f, 0, CombineMode::Maximum, CombineMode::Minimum};
}

}  // namespace

FighterCapsule buildFighterCapsule(Engine& e, const FighterCapsuleOptions& o, const FighterFieldLayout& l,
                                   const FighterTuning& t) {
  // A bot is put on side 2 whatever side the options give. It thus shares the "player2" tag with
  // the human on that side, and the hub's isBot is what tells them apart.
  const int side = o.bot ? 2 : o.side;
  const char* tag = side == 1 ? "player1" : "player2";
  GameObject* capsule = e.createObject(o.name, o.home);
  capsule->tag = tag;
  capsule->layer = o.layer;
  Transform& ct = capsule->transform();
  const Vec3 size(l.capsuleThickness, l.capsuleThickness, l.capsuleLength);
  auto* rb = capsule->addComponent<Rigidbody>();
  // What remains free is movement in x and y and rotation about z, which keeps the bout in one
  // flat plane.
  rb->setConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                     RigidbodyConstraints::FreezeRotationY);
  // Without this a fast leap could carry the body through a wall or another capsule between two
  // physics steps.
  rb->setContinuousCollision(true);
  // Gravity and forces do not move the body until this is cleared, so it stays at its home pose
  // after the build.
  rb->setKinematic(true);
  auto* box = capsule->addComponent<BoxCollider>();
  box->setSize(size);
  auto* hub = capsule->addComponent<PlayerSettings>();
  hub->whatPlayer = side;
  hub->isBot = o.bot;
  hub->gameControl = o.gameControl;
  hub->rootTransform = &ct;
  hub->rootRigid = rb;

  GameObject* shell = child(e, "Shell", ct);
  // The capsule shape stands along y, so its length goes into the y slot of the size and this
  // quarter turn lays it along the root's forward axis.
  shell->transform().setLocalEulerAngles(Vec3(90, 0, 0));
  addView(*shell, PrimitiveKind::Capsule, Vec3(size.x, size.z, size.y), withAlpha(sideColour(side), kShellAlpha));

  // The aim's mount turns before the capsule reads the aim.
  GameObject* mount = child(e, "AimMount", ct);
  auto* facing = mount->addComponent<AimFacing>();
  // The pivot is a child of the mount so that the Animator's swing on the one and the facing turn
  // on the other do not overwrite each other.
  GameObject* pivot = child(e, "ForceDirection", mount->transform());
  GameObject* arrow = child(e, "Arrow", pivot->transform());
  // Half the arrow's 1.2 length is added to half the capsule's, so its tail starts at the nose.
  // For a capsule of length 2 the centre is at 1.6 and the arrow spans 1.0 to 2.2.
  GameObject* arrowView = child(e, "ArrowView", arrow->transform(), Vec3(0, 0, l.capsuleLength * 0.5f + 0.6f));
  addView(*arrowView, PrimitiveKind::Box, Vec3(0.12f, 0.12f, 1.2f), Color(1, 1, 1, 0.85f));
  facing->arrow = &arrow->transform();

  auto* c = capsule->addComponent<figthCapsuleControl>();
  // Set only now because the facing component had to be added before the control existed.
  facing->capsule = c;
  c->gameControl = o.gameControl;
  c->whatPlayer = side;
  c->capsuleRb = rb;
  c->capsCol = box;
  c->forceDirection = &pivot->transform();
  c->forceDirectAnim = aimAnimator(*pivot, t);
  // The bot gets no key, so the keyboard cannot drive it.
  c->forceKeycode = o.bot ? KeyCode::None : (side == 1 ? KeyCode::Space : KeyCode::Return);
  // Side 1 also holds Return, which is side 2's ordinary key; side 2 and the bot get none.
  c->forceKeycodeWithBot = side == 1 ? KeyCode::Return : KeyCode::None;
  tune(*c, t);
  // Must follow tune, which is what fills in normalPhysicMaterial.
  box->setMaterial(c->normalPhysicMaterial);

  // The mirroring scale goes on this child, so the root's box, the shell and the aim keep their
  // positive scale.
  GameObject* scale = child(e, "Scale", ct);
  // Side 2's figure is drawn mirrored, head towards the field from its wall.
  if (side == 2) scale->transform().setLocalScale(Vec3(1, 1, -1));
  c->scaleTransform = &scale->transform();
  buildFigure(e, scale->transform(), side, *hub, *c, l.capsuleLength);
  c->fighterAnimator = figureAnimator(*scale);

  // The leg hangs with its top flush against the underside of the box. For a thickness of 1 its
  // centre is at -0.75 and its 0.5 height spans -1.0 to -0.5.
  GameObject* leg = child(e, "WinnerLeg", ct, Vec3(0, -l.capsuleThickness * 0.5f - 0.25f, 0));
  // Sharing the capsule's tag and layer makes a contact with the leg count as one with this side's
  // capsule.
  leg->tag = tag;
  leg->layer = o.layer;
  auto* legBox = leg->addComponent<BoxCollider>();
  legBox->setSize(Vec3(0.3f, 0.5f, 0.3f));
  // Once enabled, the leg becomes part of the root body's collision shape, so it stays off until
  // it is wanted.
  legBox->setEnabled(false);
  c->winnerLeg = legBox;

  c->bodyAnim = auras(e, *capsule, l);
  addSounds(e, *capsule, *c);
  addEffects(e, *capsule, *c);
  return {capsule, c, hub, rb};
}

}  // namespace pd
