// The crossbows, the arrow pool and the pinata bursts of the hunter field.
#include <string>

#include "core/avatar/player_settings.h"
#include "minigames_first/hunter/arbalet_control.h"
#include "minigames_first/hunter/arrow_control.h"
#include "minigames_first/hunter/pin_spawn_control.h"
#include "minigames_first/hunter/pinata_destroy_part.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/hunter/hunter_parts.h"
#include "scenes/hunter/hunter_pools.h"
#include "scenes/hunter/hunter_tuning.h"

namespace pd {

namespace {

constexpr Color kBowColour{0.45f, 0.3f, 0.18f};
constexpr Vec3 kArrowSize{0.08f, 0.08f, 0.5f};

// The string snaps back a little on every shot while the crossbow fires.
std::shared_ptr<const AnimatorController> shootGraph() {
  auto c = std::make_shared<AnimatorController>();
  AnimationClip shoot{"Shoot", 0.25f, WrapMode::Loop};
  // The curve finds its target by name, so buildCrossbow must call the child "Bow". The muzzle is
  // a sibling of the bow and does not move with the scaling. Starting and ending at full scale
  // lets the loop repeat without a jump.
  shoot.curves("Bow").localScale = {{0, Vec3(1)}, {0.08f, Vec3(1.1f, 1, 0.85f)}, {0.25f, Vec3(1)}};
  c->states = {{"Shoot", shoot}};
  return c;
}

// Falls back to white when the avatar, its mesh or its material is absent, so a field with fewer
// avatars can still be built.
Color sideColour(const PlayerSettings* p) {
  if (!p || !p->baseMesh) return Color::white();
  MaterialPtr m = p->baseMesh->sharedMaterial();
  return m ? m->color : Color::white();
}

GameObject* avatarObject(PlayerSettings* p) { return p ? &p->gameObject() : nullptr; }

}  // namespace

arbaletControl* buildCrossbow(Engine& e, PlayerSettings& avatar, float spawnTime) {
  Transform* root = avatar.rootTransform.get();
  // Hangs on the avatar's root part so that it moves with the body, or on the avatar itself when
  // there is no root part.
  GameObject* g = e.createObject("Crossbow", root ? root : &avatar.transform());
  // The root part sits 1 m up; the bow rides just in front of the belly.
  const float drop = 1.0f - hunter_tuning::arrowHeight;
  // The offset is relative to the root part, so lowering by 1 minus arrowHeight brings the bow to
  // arrowHeight above the ground. A height of 0.7, for example, would give a local y of -0.3.
  g->transform().setLocalPosition(Vec3(0, -drop, 0.2f));
  GameObject* bow = e.createObject("Bow", &g->transform());
  addView(*bow, PrimitiveKind::Box, Vec3(0.55f, 0.06f, 0.3f), kBowColour);
  GameObject* muzzle = e.createObject("ArrowPos", &g->transform());
  muzzle->transform().setLocalPosition(Vec3(0, 0, 0.45f));
  auto* anim = g->addComponent<Animator>();
  anim->controller = shootGraph();
  auto* c = g->addComponent<arbaletControl>();
  c->whatPlayer = avatar.whatPlayer;
  // The crossbow and its arrows start out on the same side, the avatar's own.
  c->whatPlayerArrow = avatar.whatPlayer;
  c->spawnTime = spawnTime;
  c->arrowPos = &muzzle->transform();
  c->OkShootAnim = anim;
  return c;
}

// Builds every arrow in full up front, hides it and records its control in the pool. The avatars
// and their colours must be ready by then, because each arrow takes them while it is built.
void buildArrows(Engine& e, Transform& root, int count, const HunterSounds& sounds, const HunterAvatars& avatars,
                 PinSpawnControl& field, HunterPools& pools) {
  GameObject* holder = e.createObject("ArrowPool", &root);
  const std::vector<AudioClipPtr> pinataClips = {AudioClip::make("pinataHit1", 0.4f),
                                                 AudioClip::make("pinataHit2", 0.4f)};
  // At least as many avatar clips as pinata clips: one index serves both.
  const std::vector<AudioClipPtr> avatarClips = {AudioClip::make("arrowStick1", 0.4f),
                                                 AudioClip::make("arrowStick2", 0.4f),
                                                 AudioClip::make("arrowStick3", 0.4f)};
  for (int i = 0; i < count; ++i) {
    GameObject* g = e.createObject("Arrow " + std::to_string(i), &holder->transform());
    auto* shape = g->addComponent<BoxCollider>();
    shape->setSize(kArrowSize);
    // As a trigger the arrow reports what it touches without pushing it.
    shape->setTrigger(true);
    auto* rb = g->addComponent<Rigidbody>();
    rb->setMass(hunter_tuning::arrowMass);
    // Without gravity the arrow does not sink on its way.
    rb->setUseGravity(false);
    GameObject* shaft = e.createObject("Shaft", &g->transform());
    addView(*shaft, PrimitiveKind::Box, Vec3(0.05f, 0.05f, 0.55f));
    GameObject* fire = e.createObject("FireArrow", &g->transform());
    fire->setActive(false);
    // The flame is set to play on awake inside a hidden object, so showing FireArrow is enough to
    // start it. The puff below works the same way.
    particles(e, fire->transform(), "flame", true)->main.playOnAwake = true;
    GameObject* puff = e.createObject("Puff", &g->transform());
    puff->setActive(false);
    particles(e, puff->transform(), "puff", false)->main.playOnAwake = true;
    auto* hit = g->addComponent<AudioSource>();
    hit->playOnAwake = false;

    auto* a = g->addComponent<arrowControl>();
    a->speed = hunter_tuning::arrowSpeed;
    a->rb = rb;
    a->arrowSpring = hunter_tuning::arrowSpring;
    a->spawnSounds = sounds.shots;
    a->pinataHitClips = pinataClips;
    a->hitClipsPlayer = avatarClips;
    a->hitplayer = hit;
    a->arrowGoldSound = sounds.gold;
    a->boxHitSounds = sounds.box;
    a->chickenPopSound = sounds.chickenPop;
    a->chickenPopSound2 = sounds.chickenPop2;
    a->bonusTakeSound = sounds.bonusTake;
    a->arrowColor = shaft->getComponent<MeshRenderer>();
    a->FireArrowEfect = fire;
    a->particalPuff = puff;
    // An absent avatar gives null here, and white for its colour below.
    a->Player1Obje = avatarObject(avatars.p1);
    a->Player2Obje = avatarObject(avatars.p2);
    a->Player2BotObje = avatarObject(avatars.bot);
    // The colours are read once, at build time; a later change to an avatar's material does not
    // pass through here.
    a->restColour1 = sideColour(avatars.p1);
    a->restColour2 = sideColour(avatars.p2);
    a->restColourBot = sideColour(avatars.bot);
    a->pinSpawnControl = &field;
    // Hidden only after all its parts and references are in place.
    g->setActive(false);
    pools.arrows.emplace_back(a);
  }
}

// Unlike the arrows, the bursts stay active and wait with their particle systems stopped. Each
// control holds both systems in its parts list.
void buildBursts(Engine& e, Transform& root, int count, HunterPools& pools) {
  for (int i = 0; i < count; ++i) {
    GameObject* g = e.createObject("PinataBurst " + std::to_string(i), &root);
    auto* b = g->addComponent<pinataDestroyPart>();
    for (const char* name : {"confetti", "sweets"}) {
      ParticleSystem* p = particles(e, g->transform(), name, false);
      // The first letter picks the colour: confetti is pink, sweets are yellow. Another name
      // starting with "c" would turn pink as well.
      p->main.startColor = name[0] == 'c' ? Color(0.95f, 0.4f, 0.85f) : Color(1, 0.9f, 0.3f);
      p->stop();
      b->parts.emplace_back(p);
    }
    pools.bursts.emplace_back(b);
  }
}

}  // namespace pd
