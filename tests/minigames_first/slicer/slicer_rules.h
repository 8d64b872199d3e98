#pragma once
// Bare slicer pieces for the rules tests: a match controller, the effect
// pools with a bomb pool, a launcher with two muzzles and fruit templates,
// a knife, and a fruit or bomb ready to be touched. No avatars: the rules
// are what is under test.
#include <gtest/gtest.h>

#include "core/effects/particle_repo.h"
#include "core/match/game_control.h"
#include "minigames_first/slicer/bomb_control.h"
#include "minigames_first/slicer/fruit_control.h"
#include "minigames_first/slicer/gun_control.h"
#include "minigames_first/slicer/slicer_control.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/test/headless_runner.h"
#include "scenes/effects/particle_repo_scene.h"

namespace pd::test {

struct SlicerWorld {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  GameControl* gc = nullptr;
  ParticleRepo* repo = nullptr;
  GunControl* gun = nullptr;

  explicit SlicerWorld(uint64_t seed = 1) {
    log::setPrintLevel(log::Level::Error);
    log::clearRecorded();
    e.random().seed(seed);
    gc = e.createObject("GameControl")->addComponent<GameControl>();
    repo = buildParticleRepo(e)->getComponent<ParticleRepo>();
    gun = launcher();
  }

  // The launcher with two muzzles aimed up and along +z, each gun body with
  // three materials, one gun sound and one fruit kind.
  GunControl* launcher() {
    GameObject* g = e.createObject("2_Slicer");
    auto* l = g->addComponent<GunControl>();
    l->mainParent = &g->transform();
    l->minWaitTime = 0.2f;
    l->maxWaitTime = 0.4f;
    l->spawnForce = 5;
    l->maxFruitOnField = 100;
    for (int i = 0; i < 2; ++i) {
      GameObject* body = e.createObject("GunBody" + std::to_string(i), &g->transform());
      body->addComponent<MeshRenderer>()->setSharedMaterials(
          {Material::create("a"), Material::create("b"), Material::create("light", Color(0, 0, 0, 1))});
      auto* muzzle = e.createObject("Muzzle" + std::to_string(i), &g->transform());
      muzzle->transform().setPosition(Vec3(i * 4.0f, 50, 0));
      (i == 0 ? l->spawnPoint1 : l->spawnPoint2) = &muzzle->transform();
      (i == 0 ? l->gunAnim1Mat : l->gunAnim2Mat) = body;
    }
    auto* shot = g->addComponent<AudioSource>();
    shot->playOnAwake = false;
    shot->clip = AudioClip::make("shot", 0.2f);
    l->gunSound = {shot};
    l->fruits = {fruitTemplate()};
    return l;
  }

  // A hidden fruit, as the scene keeps its templates. Far up and without
  // gravity, nothing in these tests touches it unless a test says so.
  GameObject* fruitTemplate(float sliceFill = 10) {
    GameObject* g = e.createObject("Fruit");
    g->setActive(false);
    g->tag = "Fruit";
    auto* col = g->addComponent<CapsuleCollider>();
    col->setTrigger(true);
    auto* rb = g->addComponent<Rigidbody>();
    rb->setUseGravity(false);
    auto* f = g->addComponent<fruitControl>();
    f->col = col;
    f->rb = rb;
    f->sliceFill = sliceFill;
    GameObject* halves = e.createObject("Sliced", &g->transform());
    halves->setActive(false);
    f->slicedFruit = halves;
    return g;
  }

  // A live fruit that has entered the field, as the guns leave one.
  fruitControl* liveFruit(const Vec3& at = Vec3(0, 50, 0), float sliceFill = 10) {
    GameObject* g = e.instantiate(*fruitTemplate(sliceFill), at, Quat(1, 0, 0, 0));
    g->setActive(true);
    auto* f = g->getComponent<fruitControl>();
    f->inside = true;
    gun->fruitsInTable.emplace_back(g);
    ++gun->fruitOnField;
    return f;
  }

  // A pooled bomb, stocked like the scene's.
  GameObject* pooledBomb(float bombTime = 3, float sliceFill = -15) {
    GameObject* g = e.createObject("Bomb");
    g->setActive(false);
    g->tag = "Bomb";
    auto* col = g->addComponent<SphereCollider>();
    col->setRadius(0.3f);
    col->setTrigger(true);
    auto* rb = g->addComponent<Rigidbody>();
    rb->setUseGravity(false);
    auto* b = g->addComponent<BombControl>();
    b->col = col;
    b->rb = rb;
    b->bombTime = bombTime;
    b->sliceFill = sliceFill;
    repo->bombs.add(g);
    return g;
  }

  // A knife for `side` with two cut clips and a swing graph.
  slicerControl* knife(int side) {
    GameObject* g = e.createObject("KnifeArm" + std::to_string(side));
    g->tag = side == 1 ? "player1" : "player2";
    auto* k = g->addComponent<slicerControl>();
    k->whatPlayer = side;
    k->sliceClips = {AudioClip::make("slice1", 0.3f), AudioClip::make("slice2", 0.3f)};
    auto source = [&](const char* clip) {
      auto* s = e.createObject(clip, &g->transform())->addComponent<AudioSource>();
      s->playOnAwake = false;
      s->clip = AudioClip::make(clip, 0.3f);
      return s;
    };
    k->sliceSound = source("slice");
    k->knifeSound = source("swing");
    k->boxHitSounds = {source("boxHit")};
    auto graph = std::make_shared<AnimatorController>();
    graph->parameters = {{"ArmSlice", AnimatorParameter::Trigger}};
    graph->states = {{"armIdle", AnimationClip{"armIdle", 1, WrapMode::Loop}},
                     {"armSliceAnim", AnimationClip{"armSliceAnim", 0.3f}}};
    graph->transitions = {{"armIdle", "armSliceAnim", {{"ArmSlice"}}}, {"armSliceAnim", "armIdle", {}, 1.0f}};
    auto* arm = g->addComponent<Animator>();
    arm->controller = graph;
    k->armAnim = arm;
    k->boxForce = 6;
    return k;
  }

  // A solid contact with `other` at `at`, the other side still.
  static Collision touch(GameObject& other, const Vec3& at = Vec3(0), const Vec3& selfVelocity = Vec3(0)) {
    Collision c;
    c.gameObject = &other;
    c.collider = other.getComponent<Collider>();
    c.rigidbody = other.getComponent<Rigidbody>();
    ContactPoint p;
    p.point = at;
    c.contacts.push_back(p);
    c.relativeVelocity = -selfVelocity;
    return c;
  }

  bool chargeLit(int gunIndex) const {
    GameObject* body = (gunIndex == 0 ? gun->gunAnim1Mat : gun->gunAnim2Mat).get();
    return body->getComponent<Renderer>()->sharedMaterials()[2]->color.r > 0.5f;
  }
};

class SlicerRules : public ::testing::Test, public SlicerWorld {};

}  // namespace pd::test
