// The pinatas of the hunter field and the crate and barrel sets that hold
// them. Every crate holds one pinata of its own; barrels let out chickens.
#include <string>

#include "core/avatar/player_settings.h"
#include "minigames_first/hunter/pin_spawn_control.h"
#include "minigames_first/hunter/pinata_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world.h"
#include "scenes/crates/prop_templates.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/hunter/hunter_parts.h"
#include "scenes/hunter/hunter_tuning.h"

namespace pd {

namespace {

// The kind picks the tag, colour and speed limit, and which extras buildPinata adds: a looping
// sound for gold, a ticking sound and a fuse for a bomb.
enum class Kind { Normal, Gold, Bomb };

constexpr Vec3 kCrateSize{1.5f, 1.2f, 1.5f};  // wide and low: a freed pinata clears the arrow that broke it
constexpr Color kCrateColour{0.58f, 0.47f, 0.32f};
constexpr Color kBarrelColour{0.45f, 0.5f, 0.55f};

// Only a normal pinata is tagged "Pinata", the tag on the object the avatars' radars are given to
// look for. Gold and bomb ones carry tags of their own.
const char* tagOf(Kind k) { return k == Kind::Gold ? "GoldPinata" : k == Kind::Bomb ? "BombPinata" : "Pinata"; }

Color colourOf(Kind k) {
  switch (k) {
    case Kind::Gold: return Color(1, 0.82f, 0.15f);
    case Kind::Bomb: return Color(0.16f, 0.16f, 0.2f);
    case Kind::Normal: break;
  }
  return Color(0.85f, 0.45f, 0.9f);
}

// The clips play on the model, so the body's collider keeps its size.
void addClips(Animation& anim) {
  // Nothing plays until a clip is asked for.
  anim.playAutomatically = false;
  AnimationClip reset{"PinataColorReset", 0.1f};
  reset.curves("Model").localScale = {{0, Vec3(1)}};
  AnimationClip hit{"PinataColor", 0.3f};
  // The squash ends at 1.1, not 1, so this clip does not bring the model back to its plain size;
  // the reset clip holds that scale.
  hit.curves("Model").localScale = {{0, Vec3(1)}, {0.1f, Vec3(1.25f, 0.8f, 1.25f)}, {0.3f, Vec3(1.1f)}};
  AnimationClip walk{"PinataWalk", 0.4f, WrapMode::Loop};
  // Both looping clips start and end at scale 1, so there is no jump when they wrap round.
  walk.curves("Model").localScale = {{0, Vec3(1)}, {0.2f, Vec3(1.05f, 0.93f, 1.05f)}, {0.4f, Vec3(1)}};
  AnimationClip tick{"PinataBombWalk", 0.3f, WrapMode::Loop};
  tick.curves("Model").localScale = {{0, Vec3(1)}, {0.15f, Vec3(1.12f)}, {0.3f, Vec3(1)}};
  for (AnimationClip* c : {&reset, &hit, &walk, &tick}) anim.addClip(*c);
}

// Leaves playOnAwake at its default; the bomb's caller turns it off for its tick.
AudioSource* loopSound(GameObject& on, const char* clip) {
  auto* s = on.addComponent<AudioSource>();
  s->clip = AudioClip::make(clip, 1);
  s->loop = true;
  return s;
}

// Builds one pinata, wires its control and returns it inactive. The body, clips and arrow holder
// are made first because the control is given pointers to them.
GameObject* buildPinata(Engine& e, Transform& root, const std::string& name, Kind kind, PinSpawnControl& field,
                        const HunterAvatars& avatars) {
  using namespace hunter_tuning;
  GameObject* g = e.createObject(name, &root);
  g->tag = tagOf(kind);
  // Layers are added by name, and buildRadar asks for the same name, so both must use kPinataLayer
  // for the radars to meet pinatas.
  g->layer = e.module<PhysicsWorld>().layers().add(kPinataLayer);
  auto* shape = g->addComponent<SphereCollider>();
  shape->setRadius(pinataRadius);
  // A smooth skin: pinatas slide along the floor and off each other.
  shape->setMaterial(PhysicMaterial{0, 0, 0});
  auto* rb = g->addComponent<Rigidbody>();
  rb->setMass(1);
  // Collisions can push the ball but not turn it, so the model stays upright.
  rb->setConstraints(RigidbodyConstraints::FreezeRotation);
  // The clips find this child by its name, so renaming it here means renaming it in addClips too.
  GameObject* model = e.createObject("Model", &g->transform());
  addView(*model, PrimitiveKind::Sphere, Vec3(2 * pinataRadius), colourOf(kind));
  GameObject* fake = e.createObject("ArrowHold", &g->transform());
  // Kinematic, so gravity and knocks do not pull this second body away from the pinata it hangs
  // on.
  fake->addComponent<Rigidbody>()->setKinematic(true);
  auto* anim = g->addComponent<Animation>();
  addClips(*anim);

  auto* p = g->addComponent<pinataControl>();
  p->isBombPinata = kind == Kind::Bomb;
  p->pinSpawnControl = &field;
  p->anim = anim;
  p->rb = rb;
  p->fakeRigid = fake->getComponent<Rigidbody>();
  p->spawnForce = spawnForce;
  p->startForce = startForce;
  p->gravityForce = gravityForce;
  // Gold pinatas share the normal ones' 2.5; only a bomb gets 2.2.
  p->upVelLimit = kind == Kind::Bomb ? bombSpeed : walkSpeed;
  p->maxArrow = bombArrows;
  p->findTime = bombFindTime;
  p->lerpVel = bombTurnRate;
  p->firstDate = true;
  // The three distances are squared, so a band edge moved to 6 m must be written as 36.
  p->bDist1 = bombFar;
  p->bDist2 = bombMiddle;
  p->bDist3 = bombNear;
  p->bPitch1 = pitchFar;
  p->bPitch2 = pitchMiddle;
  p->bPitch3 = pitchNear;
  p->root1 = avatars.p1 ? avatars.p1->rootTransform : nullptr;
  p->root2 = avatars.p2 ? avatars.p2->rootTransform : nullptr;
  p->rootBot = avatars.bot ? avatars.bot->rootTransform : nullptr;
  if (kind == Kind::Gold) p->goldLoopSound = loopSound(*g, "goldPinataLoop");
  if (kind == Kind::Bomb) {
    AudioSource* tick = loopSound(*g, "bombTick");
    tick->playOnAwake = false;
    p->bombTimeSound = tick;
    // A lit fuse on top.
    GameObject* fuse = e.createObject("Fuse", &model->transform());
    fuse->transform().setLocalPosition(Vec3(0, 0, pinataRadius));
    addView(*fuse, PrimitiveKind::Sphere, Vec3(0.2f), Color(1, 0.6f, 0.1f));
  }
  g->setActive(false);
  return g;
}

// One crate set: where its crates stand (on the floor) and what each holds.
struct CrateSpot {
  float x, z;
  Kind kind;
};

constexpr CrateSpot kCrateSets[2][6] = {
    {{0, 0, Kind::Normal},
     {0, 3.2f, Kind::Gold},
     {0, -3.2f, Kind::Normal},
     {-2.6f, 1.6f, Kind::Bomb},
     {2.6f, -1.6f, Kind::Normal},
     {2.6f, 3.8f, Kind::Gold}},
    {{-1.6f, 0.8f, Kind::Normal},
     {1.6f, -0.8f, Kind::Normal},
     {-1.6f, -3.4f, Kind::Gold},
     {1.6f, 3.4f, Kind::Gold},
     {0, 0, Kind::Bomb},
     {-4, 4, Kind::Normal}},
};

// The second number of each pair is a z on the floor, not a height.
constexpr Vec2 kBarrelSets[2][4] = {
    {{-1.5f, 1.5f}, {1.5f, -1.5f}, {-1.5f, -3.5f}, {1.5f, 3.5f}},
    {{0, 2.5f}, {0, -2.5f}, {-3, 0}, {3, 0}},
};

}  // namespace

// Both sets of each sort are built up front and listed on the field, which is handed them ready
// made.
void buildCrateSets(Engine& e, Transform& root, PinSpawnControl& field, const HunterAvatars& avatars) {
  for (int s = 0; s < 2; ++s) {
    GameObject* crates = buildPropSet(e, root, ("BoxSet" + std::to_string(s)).c_str());
    int i = 0;
    for (const CrateSpot& spot : kCrateSets[s]) {
      const std::string id = std::to_string(s) + "." + std::to_string(i++);
      // The pinata is parented to the field root, not to its crate, so it does not depend on the
      // crate's place in the hierarchy.
      GameObject* pinata = buildPinata(e, root, "Pinata " + id, spot.kind, field, avatars);
      // Half the height, 0.6, stands the crate on the floor. It then spans 0 to 1.2 m, so arrows
      // flying at 0.9 m meet it.
      GameObject* crate = buildCrate(e, crates->transform(), root, Vec3(spot.x, kCrateSize.y / 2, spot.z), {pinata});
      // The collider takes the same size as the view below, so arrows break the crate where it is
      // seen.
      crate->getComponent<BoxCollider>()->setSize(kCrateSize);
      addView(*crate, PrimitiveKind::Box, kCrateSize, kCrateColour);
    }
    field.boxSets.emplace_back(crates);
    GameObject* barrels = buildPropSet(e, root, ("BarrelSet" + std::to_string(s)).c_str());
    for (const Vec2& at : kBarrelSets[s])
      addView(*buildBarrel(e, barrels->transform(), root, Vec3(at.x, 0.5f, at.y)), PrimitiveKind::Capsule,
              Vec3(0.8f, 1, 0.8f), kBarrelColour);
    field.barrelSets.emplace_back(barrels);
  }
}

}  // namespace pd
