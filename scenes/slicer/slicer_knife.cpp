// The knife arm of a slicer avatar.
#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "minigames_first/slicer/slicer_control.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/slicer/slicer_parts.h"
#include "scenes/slicer/slicer_tuning.h"

namespace pd {

namespace {

constexpr Color kBladeColour{0.85f, 0.87f, 0.9f};
constexpr Color kGripColour{0.35f, 0.22f, 0.12f};
constexpr Color kJuiceColour{0.95f, 0.85f, 0.3f};

// Positions in the root part's frame; the root rides 1 m above the feet.
// The cut zone reaches from just above the ground to the waist in front of
// the legs, so walking onto a fruit cuts it.
constexpr Vec3 kCutCentre{0, -0.5f, 0.55f};
constexpr Vec3 kCutSize{1.0f, 0.9f, 0.8f};
// The blade hangs on the right, clear of the legs, low enough for chickens.
constexpr Vec3 kBladeCentre{0.36f, -0.45f, 0.45f};
constexpr Vec3 kBladeSize{0.08f, 0.7f, 0.5f};
constexpr Vec3 kHandAt{0.36f, -0.15f, 0.15f};
constexpr Vec3 kBladeViewSize{0.05f, 0.16f, 0.75f};

// Rest and swing: the blade chops forward and back.
std::shared_ptr<AnimatorController> swingGraph() {
  auto graph = std::make_shared<AnimatorController>();
  graph->parameters = {{"ArmSlice", AnimatorParameter::Trigger}};
  AnimationClip rest{"armIdle", 1, WrapMode::Loop};
  AnimationClip swing{"armSliceAnim", 0.3f, WrapMode::Once};
  swing.curves("Knife").localRotation = {eulerKey(0, Vec3(0)), eulerKey(0.12f, Vec3(55, 0, 0)),
                                         eulerKey(0.3f, Vec3(0))};
  graph->states = {{"armIdle", rest}, {"armSliceAnim", swing}};
  graph->transitions = {{"armIdle", "armSliceAnim", {{"ArmSlice"}}}, {"armSliceAnim", "armIdle", {}, 1.0f}};
  return graph;
}

AudioSource* source(Engine& e, GameObject& on, const char* clip, float length) {
  return soundSource(e, on.transform(), clip, length);
}

}  // namespace

slicerControl* buildKnife(Engine& e, PlayerSettings& avatar, const SlicerSounds& sounds) {
  APRController* body = avatar.aprController.get();
  GameObject* root = body ? body->Root.get() : nullptr;
  if (!root) return nullptr;
  e.beginBuild();
  GameObject* arm = e.createObject("KnifeArm", &root->transform());
  // A bomb on the blade is a bomb on the avatar.
  arm->tag = avatar.whatPlayer == 1 ? "player1" : "player2";
  auto* cutZone = arm->addComponent<BoxCollider>();
  cutZone->setCenter(kCutCentre);
  cutZone->setSize(kCutSize);
  cutZone->setTrigger(true);
  auto* blade = arm->addComponent<BoxCollider>();
  blade->setCenter(kBladeCentre);
  blade->setSize(kBladeSize);

  // What is seen: a long blade held out at the hip, chopping down on a swing.
  GameObject* knife = e.createObject("Knife", &arm->transform());
  knife->transform().setLocalPosition(kHandAt);
  GameObject* view = e.createObject("KnifeBlade", &knife->transform());
  view->transform().setLocalPosition(Vec3(0, 0, kBladeViewSize.z / 2));
  addView(*view, PrimitiveKind::Box, kBladeViewSize, kBladeColour);
  GameObject* grip = e.createObject("KnifeGrip", &knife->transform());
  addView(*grip, PrimitiveKind::Box, Vec3(0.08f, 0.08f, 0.2f), kGripColour);
  auto* swing = arm->addComponent<Animator>();
  swing->controller = swingGraph();

  auto* rules = arm->addComponent<slicerControl>();
  rules->whatPlayer = avatar.whatPlayer;
  rules->aprController = body;
  rules->armAnim = swing;
  rules->sliceSound = source(e, *arm, "slice1", 0.3f);
  rules->sliceClips = {AudioClip::make("slice1", 0.3f), AudioClip::make("slice2", 0.3f)};
  rules->knifeSound = source(e, *arm, "knifeSwing", 0.3f);
  ParticleSystem* juice = particles(e, arm->transform(), "slicePart", false);
  juice->transform().setLocalPosition(kCutCentre);
  juice->main.startColor = kJuiceColour;
  rules->slicePart = juice;
  rules->arcPart = particles(e, arm->transform(), "arcPart", false);
  rules->arcPart->transform().setLocalPosition(kBladeCentre);
  rules->boxForce = slicer_tuning::boxForce;
  rules->boxHitSounds = sounds.boxHits;
  rules->chickenPopSound = sounds.chickenPop;
  rules->chickenPopSound2 = sounds.chickenPop2;

  // The blade must not pull the root off its balance.
  if (Rigidbody* rb = root->getComponent<Rigidbody>()) rb->setCenterOfMass(Vec3(0));
  e.endBuild();
  return rules;
}

}  // namespace pd
