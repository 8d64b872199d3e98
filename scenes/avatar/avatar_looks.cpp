#include "scenes/avatar/avatar_looks.h"

#include "core/avatar/player_settings.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"

// Kept apart from the physics set-up: the renderer's and the physics layer's
// box types share a name.
namespace pd {

void addPartView(GameObject& part, avatar_rig::Shape shape) {
  auto* view = part.addComponent<MeshRenderer>();
  switch (shape) {
    case avatar_rig::Shape::Box: view->primitive = PrimitiveKind::Box; break;
    case avatar_rig::Shape::Sphere: view->primitive = PrimitiveKind::Sphere; break;
    case avatar_rig::Shape::Capsule: view->primitive = PrimitiveKind::Capsule; break;
  }
}

// Dizzy stars with their sound over the head, the countdown, the skull and
// the dust at the feet.
void addAvatarEffects(Engine& e, GameObject& avatar, PlayerSettings& hub, GameObject& head, GameObject& root) {
  GameObject* stars = e.createObject("SleepStars", &head.transform());
  stars->transform().setLocalPosition(Vec3(0, 0.25f, 0));
  auto* starsPart = stars->addComponent<ParticleSystem>();
  starsPart->main.playOnAwake = false;
  // A few small stars drifting off the head while it spins.
  starsPart->main.startSize = 0.15f;
  starsPart->main.startSpeed = 0.6f;
  starsPart->main.startColor = Color(1, 0.9f, 0.2f);
  starsPart->main.startLifetime = 1;
  starsPart->emission.rateOverTime = 6;
  auto* starsSound = stars->addComponent<AudioSource>();
  starsSound->playOnAwake = false;
  starsSound->clip = AudioClip::make("dizzy", 3);
  hub.sleepPart = starsPart;

  GameObject* counter = e.createObject("Counter321", &avatar.transform());
  hub.canvas321 = &counter->transform();

  GameObject* skullPos = e.createObject("SkullPos", &root.transform());
  skullPos->transform().setLocalPosition(Vec3(0, 1.0f, 0));
  hub.skullPartPos = &skullPos->transform();
  GameObject* skull = e.createObject("Skull", &avatar.transform());
  skull->setActive(false);
  hub.skullPart = skull;

  GameObject* dust = e.createObject("Dust", &avatar.transform());
  auto* dustPart = dust->addComponent<ParticleSystem>();
  dustPart->main.playOnAwake = false;
  dustPart->main.startSize = 0.3f;
  dustPart->main.startSpeed = 1;
  dustPart->main.startColor = Color(0.75f, 0.7f, 0.6f);
  dustPart->main.startLifetime = 0.6f;
  dustPart->emission.rateOverTime = 8;
  hub.dustPart = dustPart;

  auto* hitSound = avatar.addComponent<AudioSource>();
  hitSound->playOnAwake = false;
  hub.shootSound = hitSound;
  hub.shootClips = {AudioClip::make("bombHit1", 1), AudioClip::make("bombHit2", 1)};
  hub.hitSound = hitSound;
  hub.hitClips = {AudioClip::make("arrowHit1", 0.5f), AudioClip::make("arrowHit2", 0.5f)};
  auto* voice = avatar.addComponent<AudioSource>();
  voice->playOnAwake = false;
  hub.hitSoundEkstra = voice;
  hub.hitClipsHumanEkstra = {AudioClip::make("ouch1", 0.5f), AudioClip::make("ouch2", 0.5f)};

  auto* skin = avatar.addComponent<SkinnedMeshRenderer>();
  skin->mesh = "partyBody";
  skin->setMaterial(Material::create(hub.whatPlayer == 1 ? "avatarBlue" : "avatarRed",
                                     hub.whatPlayer == 1 ? Color(0.3f, 0.5f, 1) : Color(1, 0.35f, 0.3f)));
  hub.baseMesh = skin;
}

}  // namespace pd
