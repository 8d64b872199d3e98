/*
 * Gives a body its part views, its side colour and its effects. One shared material colours all
 * views of a body, and when there is a body mesh it is disabled and a PartTint ties it to those
 * views. The effects routine creates the stars, skull, dust and sound sources and stores them in
 * the hub for the avatar's code to use. It also creates the body mesh and sets `baseMesh`, which
 * the avatar form of wearSideColour reads, so the effects must be added before the colour.
 */
#include "scenes/avatar/avatar_looks.h"

#include "core/avatar/player_settings.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"

// Kept apart from the physics set-up: the renderer's and the physics layer's
// box types share a name.
namespace pd {

// Any side other than 1 comes out red, so 0 and 2 look the same.
Color sideColour(int side) { return side == 1 ? Color(0.3f, 0.5f, 1) : Color(1, 0.35f, 0.3f); }

MeshRenderer* addPartView(GameObject& part, avatar_rig::Shape shape, const Vec3& size) {
  // Turns radii into full sizes: the head's radius 0.13 becomes a cube of 0.26, and an upper arm
  // of radius 0.05 and height 0.30 becomes 0.10 x 0.30 x 0.10.
  Vec3 extent = size;
  if (shape == avatar_rig::Shape::Sphere) extent = Vec3(2 * size.x);
  if (shape == avatar_rig::Shape::Capsule) extent = Vec3(2 * size.x, size.y, 2 * size.x);
  // A model of the body, drawn by the window as the box of its size.
  auto* view = part.addComponent<MeshRenderer>();
  view->primitive = PrimitiveKind::Custom;
  view->mesh = "partyBody";
  // The bounds take half sizes, so the head's 0.26 cube is stored as 0.13 each way.
  view->localBounds.extents = extent * 0.5f;
  return view;
}

void wearSideColour(const std::vector<MeshRenderer*>& views, int side, SkinnedMeshRenderer* bodyMesh) {
  // With no views the body mesh must stay as it is, since hiding it would leave nothing to show.
  if (views.empty()) return;
  MaterialPtr colour = Material::create(side == 1 ? "avatarBlue" : "avatarRed", sideColour(side));
  for (MeshRenderer* v : views) v->setSharedMaterial(colour);
  if (!bodyMesh) return;
  bodyMesh->setEnabled(false);
  // Each call with a mesh adds another PartTint, so colour a body once.
  auto* tint = bodyMesh->gameObject().addComponent<PartTint>();
  tint->bodyMesh = bodyMesh;
  tint->side = sideColour(side);
  for (MeshRenderer* v : views) tint->views.emplace_back(v);
}

void wearSideColour(PlayerSettings& avatar) {
  const Ref<GameObject>* parts[] = {&avatar.Root,          &avatar.Body,          &avatar.Head,
                                    &avatar.UpperRightArm, &avatar.LowerRightArm, &avatar.UpperLeftArm,
                                    &avatar.LowerLeftArm,  &avatar.UpperRightLeg, &avatar.LowerRightLeg,
                                    &avatar.UpperLeftLeg,  &avatar.LowerLeftLeg,  &avatar.RightFoot,
                                    &avatar.LeftFoot};
  std::vector<MeshRenderer*> views;
  // Parts that are unset or carry no renderer are skipped, so a partly built avatar is coloured as
  // far as it goes.
  for (const Ref<GameObject>* p : parts)
    if (MeshRenderer* v = *p ? (*p)->getComponent<MeshRenderer>() : nullptr) views.push_back(v);
  wearSideColour(views, avatar.whatPlayer, avatar.baseMesh.get());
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
  // Six a second, each living one second, keeps about six stars in view.
  starsPart->emission.rateOverTime = 6;
  auto* starsSound = stars->addComponent<AudioSource>();
  starsSound->playOnAwake = false;
  starsSound->clip = AudioClip::make("dizzy", 3);
  hub.sleepPart = starsPart;

  GameObject* counter = e.createObject("Counter321", &avatar.transform());
  hub.canvas321 = &counter->transform();

  // The marker hangs from the root part and follows the body, while the skull itself is a child of
  // the avatar object.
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
  // Shots and hits share one source, so a setting changed through either field affects both. The
  // voice has its own.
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
  // White is no tint: the colour routines tint it, and the part views show it.
  skin->setMaterial(Material::create("avatarBody"));
  hub.baseMesh = skin;
}

}  // namespace pd
