// A catcher chicken: a small kinematic body that its agent walks over the
// mesh, a model that hops while it runs and pecks when it stops, wings that
// flap while it is carried, and its nearby-players zone.
#include "minigames_first/catcher/chicken_jump_control.h"
#include "minigames_first/catcher/chicken_move.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "scenes/catcher/catcher_parts.h"
#include "scenes/catcher/catcher_tuning.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/roaming/roamer_parts.h"

namespace pd {

namespace {

using namespace catcher_tuning;

constexpr Color kFeatherColour{0.97f, 0.95f, 0.9f};
constexpr Color kCombColour{0.9f, 0.15f, 0.1f};
constexpr Color kBeakColour{0.98f, 0.7f, 0.1f};

// A 0.3 s loop that lifts the model 12 cm and sets it down again. The "jump" event comes 0.01 s
// before the end, just as the model lands and still inside the loop.
AnimationClip hopClip() {
  AnimationClip c{"ChickenRush", 0.3f, WrapMode::Loop};
  c.curves().localPosition = {{0, Vec3(0)}, {0.15f, Vec3(0, 0.12f, 0)}, {0.3f, Vec3(0)}};
  c.events.push_back({0.29f, "jump"});
  return c;
}

// The curve finds its target by the name "Head", so it must match the child made in buildModel.
// The head dips 50 degrees, is up again at 0.5 s and stays still until 0.8 s, which leaves a pause
// between pecks.
AnimationClip peckClip() {
  AnimationClip c{"ChickenEat", 0.8f, WrapMode::Loop};
  c.curves("Head").localRotation = {eulerKey(0, Vec3(0)), eulerKey(0.3f, Vec3(50, 0, 0)), eulerKey(0.5f, Vec3(0)),
                                    eulerKey(0.8f, Vec3(0))};
  return c;
}

// A slow 6 degree tilt to one side and back. First and last keys are equal, so the loop restarts
// without a jerk.
AnimationClip idleClip() {
  AnimationClip c{"ChickenIdle", 1, WrapMode::Loop};
  c.curves().localRotation = {eulerKey(0, Vec3(0)), eulerKey(0.5f, Vec3(0, 0, 6)), eulerKey(1, Vec3(0))};
  return c;
}

// The body, head, beak and comb; the model hops on its own, so the agent's
// pose is never overwritten.
GameObject* buildModel(Engine& e, Transform& chicken) {
  // The model is a child of the chicken, so clips move it relative to the body while the agent
  // moves the parent.
  GameObject* model = e.createObject("Model", &chicken);
  addView(*e.createObject("Body", &model->transform()), PrimitiveKind::Sphere, Vec3(0.4f, 0.36f, 0.46f),
          kFeatherColour);
  // The same height as the collider's centre in buildChicken, so the visible body stays inside the
  // sphere that is hit.
  model->transform().find("Body")->setLocalPosition(Vec3(0, bodyRadius + 0.02f, 0));
  GameObject* head = e.createObject("Head", &model->transform());
  head->transform().setLocalPosition(Vec3(0, 0.45f, 0.16f));
  addView(*head, PrimitiveKind::Sphere, Vec3(0.2f), kFeatherColour);
  // The beak and comb hang from the head, so they follow it when it pecks.
  GameObject* beak = e.createObject("Beak", &head->transform());
  beak->transform().setLocalPosition(Vec3(0, -0.02f, 0.12f));
  addView(*beak, PrimitiveKind::Box, Vec3(0.06f, 0.05f, 0.1f), kBeakColour);
  GameObject* comb = e.createObject("Comb", &head->transform());
  comb->transform().setLocalPosition(Vec3(0, 0.11f, 0));
  addView(*comb, PrimitiveKind::Box, Vec3(0.04f, 0.08f, 0.12f), kCombColour);
  return model;
}

// Both wings hang from one "Wings" object and the clips scale that parent, so a single curve moves
// the pair. At the widest key the x scale of 2.2 carries the wing centres from 0.21 m to about
// 0.46 m out from the body.
Animation* buildWings(Engine& e, Transform& chicken) {
  GameObject* wings = e.createObject("Wings", &chicken);
  wings->transform().setLocalPosition(Vec3(0, bodyRadius + 0.05f, 0));
  for (float side : {-1.0f, 1.0f}) {
    GameObject* w = e.createObject(side < 0 ? "WingLeft" : "WingRight", &wings->transform());
    w->transform().setLocalPosition(Vec3(side * 0.21f, 0, -0.02f));
    addView(*w, PrimitiveKind::Box, Vec3(0.04f, 0.18f, 0.26f), kFeatherColour);
  }
  auto* anim = wings->addComponent<Animation>();
  anim->playAutomatically = false;
  AnimationClip flap{"chickHandFlap", 0.25f, WrapMode::Loop};
  flap.curves().localScale = {{0, Vec3(1)}, {0.12f, Vec3(2.2f, 1.3f, 1)}, {0.25f, Vec3(1)}};
  anim->addClip(std::move(flap));
  // A flap stopped halfway would leave the wings stretched; playing this short clip puts the scale
  // back to 1.
  AnimationClip reset{"chickHandReset", 0.1f, WrapMode::Once};
  reset.curves().localScale = {{0, Vec3(1)}, {0.1f, Vec3(1)}};
  anim->addClip(std::move(reset));
  anim->defaultClip = "chickHandFlap";
  return anim;
}

}  // namespace

// Builds the chicken from the outside in: body and agent on the root, the animated model and wings
// as children, and last the zone that senses players. The player, match controller and bot
// references are not set here; buildCatcherField fills them in for the whole flock.
chickenMove* buildChicken(Engine& e, Transform& parent, const Vec3& at, const ChickenSounds& sounds) {
  GameObject* g = e.createObject("Chicken", &parent);
  g->tag = "Chicken";
  g->transform().setLocalPosition(at);
  auto* col = g->addComponent<SphereCollider>();
  col->setRadius(bodyRadius);
  // The sphere is raised so that the chicken's origin is at its feet, with the collider's
  // underside 2 cm above the ground.
  col->setCenter(Vec3(0, bodyRadius + 0.02f, 0));
  auto* rb = g->addComponent<Rigidbody>();
  // While the chicken walks, its agent sets the position; a kinematic body leaves gravity and
  // collisions from pushing against that.
  rb->setKinematic(true);
  // It flies upright into the cage and lands on its feet.
  rb->setConstraints(RigidbodyConstraints::FreezeRotation);
  auto* agent = g->addComponent<NavMeshAgent>();
  auto* mover = g->addComponent<chickenMove>();
  mover->inField = true;
  mover->rb = rb;
  mover->col = col;
  mover->force = throwForce;
  tuneRoamer(*mover, *agent, chickenRoaming);
  for (const AudioClipPtr& c : sounds.clucks) mover->chickenClips.push_back(c);
  // Go by the sound and not the member here: `chickenThrow` gets "chickenTake", while
  // "chickenThrow" goes to `throwSound`.
  mover->handSound = soundSource(e, g->transform(), "chickenHand", 0.4f);
  mover->chickenThrow = soundSource(e, g->transform(), "chickenTake", 0.3f);
  mover->throwSound = soundSource(e, g->transform(), "chickenThrow", 0.4f);

  GameObject* model = buildModel(e, g->transform());
  auto* anim = model->addComponent<Animation>();
  anim->playAutomatically = false;
  anim->addClip(idleClip());
  anim->addClip(hopClip());
  anim->addClip(peckClip());
  anim->defaultClip = "ChickenIdle";
  mover->chickenAnim = anim;
  // Sits on the same object as the Animation whose hop clip carries the "jump" event.
  auto* hop = model->addComponent<chickenJumpControl>();
  ParticleSystem* dust = particles(e, model->transform(), "jumpPart", false);
  dust->main.startSize = 0.08f;
  dust->main.startSpeed = 0.6f;
  dust->main.startColor = Color(0.8f, 0.72f, 0.55f);
  dust->emission.burstCount = 3;
  hop->jumpPart = dust;
  // Despite its name, `colorAnim` holds the wings' animation, with the flap and reset clips.
  mover->colorAnim = buildWings(e, g->transform());

  GameObject& zone = nearbyZone(e, g->transform(), zoneRadius, zoneLift, zoneHeight)->gameObject();
  auto* detect = zone.addComponent<runDetect>();
  // The zone and the chicken point at each other, so both links must be set together.
  detect->chickenMove = mover;
  mover->runDetect = detect;
  return mover;
}

}  // namespace pd
