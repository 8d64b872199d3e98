#include "scenes/bomber/bomber_tanks.h"

#include <memory>
#include <string>

#include "core/avatar/player_settings.h"
#include "minigames_first/bomber/tank_control.h"
#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "scenes/avatar/avatar_rig.h"
#include "scenes/avatar/party_avatar.h"
#include "scenes/bomber/bomber_clips.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

namespace {

constexpr Vec3 kHullSize{1.7f, 0.5f, 1.3f};
constexpr Vec3 kTrackSize{0.3f, 0.35f, 1.5f};
constexpr float kSeatY = 0.5f;  // the hull's top, where the avatar stands
// The side's "player" zone covers hull and driver; every muzzle stands
// beyond its front face by more than the biggest shell's radius.
constexpr Vec3 kZoneSize{1.9f, 2.6f, 1.6f};
constexpr float kMuzzleZ = 1.35f;
constexpr float kMuzzleY = 0.45f;  // above the seat
constexpr float kGunZ = 0.45f;
constexpr int kLamps = 5;

// Reload, launch and the computer's aim. A reload is six `loadTime` steps.
constexpr float kLoadTime = 0.35f;
constexpr float kHighLoadTime = 0.25f;
constexpr float kLaunchForce = 100;  // one step of force: 4 m/s for a 0.5 kg shell
constexpr float kGunTime = 0.6f;
constexpr float kAngleStep = 15;  // degrees per grade of the computer's aim

constexpr Color kBlue{0.22f, 0.42f, 0.9f};
constexpr Color kRed{0.88f, 0.22f, 0.2f};
constexpr Color kTrackColour{0.2f, 0.2f, 0.22f};
constexpr Color kWreckColour{0.15f, 0.13f, 0.12f};
constexpr Color kGunColour{0.35f, 0.37f, 0.4f};
constexpr Color kLampColour{1, 0.9f, 0.3f};
constexpr Color kIceColour{0.7f, 0.9f, 1, 0.5f};

Color sideColour(int side) { return side == 1 ? kBlue : kRed; }

GameObject* part(Engine& e, Transform& parent, const std::string& name, const Vec3& at, PrimitiveKind kind,
                 const Vec3& size, Color colour) {
  GameObject* g = e.createObject(name, &parent);
  g->transform().setLocalPosition(at);
  addView(*g, kind, size, colour);
  return g;
}

// The tank rolls to one end of its track and back. Both set off level at
// the start of play and drift out of step, the red tank a little slower.
AnimationClip trackClip(const TankPlace& p) {
  const float far = p.trackHalf, from = -1.5f;
  const float period = p.side == 1 ? 8 : 8.6f;
  const float speed = 4 * far / period;
  const float toEnd = (far - from) / speed, back = 2 * far / speed;
  AnimationClip clip{"tankMove", period, WrapMode::Loop};
  clip.curves().localPosition = {{0, Vec3(from, 0, p.z)},
                                 {toEnd, Vec3(far, 0, p.z)},
                                 {toEnd + back, Vec3(-far, 0, p.z)},
                                 {period, Vec3(from, 0, p.z)}};
  return clip;
}

// Parked at the track's start until the tank starts.
Animator* trackAnimator(GameObject& tank, const TankPlace& p) {
  auto graph = std::make_shared<AnimatorController>();
  AnimationClip parked{"tankParked", 1, WrapMode::Loop};
  parked.curves().localPosition = {{0, trackClip(p).tracks.front().localPosition.front().value}};
  graph->parameters = {{"isStarted", AnimatorParameter::Bool}};
  graph->states = {{"Parked", std::move(parked)}, {"Move", trackClip(p)}};
  graph->transitions = {{"Parked", "Move", {{"isStarted", AnimatorCondition::If}}}};
  auto* a = tank.addComponent<Animator>();
  a->controller = graph;
  return a;
}

AnimationClip scaleClip(const char* name, float from, float to) { return bomber_clips::scale(name, from, to, 0.3f); }

// The ice that closes over a frozen tank, with the computer's own names.
Animation* freezeIce(Engine& e, Transform& tank) {
  GameObject* ice = part(e, tank, "FreezeIce", Vec3(0, 0.9f, 0), PrimitiveKind::Box, Vec3(2, 1.8f, 1.6f), kIceColour);
  ice->transform().setLocalScale(Vec3(0));
  auto* a = ice->addComponent<Animation>();
  a->playAutomatically = false;
  a->addClip(scaleClip("freezeAnim", 0, 1));
  a->addClip(scaleClip("freezeidle", 1, 0));
  a->addClip(scaleClip("freezeAnimBot", 0, 1));
  a->addClip(scaleClip("freezeAnimBotidle", 1, 0));
  return a;
}

// What one driver brings to the tank: gun, muzzle, lamps and effects.
struct DriverGun {
  Transform* muzzle = nullptr;
  Animation* recoil = nullptr;
  Animation* scale = nullptr;
  std::vector<Ref<GameObject>> lamps;
  ParticleSystem *fire = nullptr, *speed = nullptr, *bigger = nullptr, *smaller = nullptr;
};

DriverGun dressGun(Engine& e, GameObject& driver) {
  DriverGun g;
  Transform& t = driver.transform();
  GameObject* mount = e.createObject("GunMount", &t);
  mount->transform().setLocalPosition(Vec3(0, kMuzzleY, kGunZ));
  auto* scale = mount->addComponent<Animation>();
  scale->playAutomatically = false;
  scale->addClip(scaleClip("gunBigger", 1, 1.4f));
  scale->addClip(scaleClip("gunBiggerDown", 1.4f, 1));
  scale->addClip(scaleClip("gunSmaller", 1, 0.7f));
  scale->addClip(scaleClip("gunSmallerUp", 0.7f, 1));
  g.scale = scale;
  GameObject* barrel = part(e, mount->transform(), "Barrel", Vec3(0), PrimitiveKind::Cylinder,
                            Vec3(0.22f, 0.8f, 0.22f), kGunColour);
  auto* recoil = barrel->addComponent<Animation>();
  recoil->playAutomatically = false;
  AnimationClip kick{"bomberGunAnim", 0.25f, WrapMode::Once};
  kick.curves().localPosition = {{0, Vec3(0)}, {0.06f, Vec3(0, 0, -0.18f)}, {0.25f, Vec3(0)}};
  recoil->addClip(std::move(kick));
  g.recoil = recoil;
  // The muzzle is not under the scaled gun, so a smaller gun cannot pull
  // it back into the tank's own zone.
  GameObject* muzzle = e.createObject("Muzzle", &t);
  muzzle->transform().setLocalPosition(Vec3(0, kMuzzleY, kMuzzleZ));
  g.muzzle = &muzzle->transform();
  for (int i = 0; i < kLamps; ++i) {
    const float x = -0.4f + 0.2f * static_cast<float>(i);
    g.lamps.emplace_back(part(e, t, "Lamp" + std::to_string(i), Vec3(x, 0.05f, -0.55f), PrimitiveKind::Sphere,
                              Vec3(0.12f), kLampColour));
  }
  g.fire = particles(e, t, "FireParticle", true);
  g.speed = particles(e, t, "SpeederParticle", true);
  g.bigger = particles(e, t, "BiggerParticle", true);
  g.smaller = particles(e, t, "SmallerParticle", true);
  return g;
}

// A cheer: the arms go up twice and the body hops in its seat.
void addWinnerPose(PlayerSettings& p) {
  GameObject& g = p.gameObject();
  auto* anim = g.addComponent<Animation>();
  anim->playAutomatically = false;
  AnimationClip cheer{"winnerAnim", 1.2f, WrapMode::Once};
  const Vec3 seat = g.transform().localPosition();
  cheer.curves().localPosition = {{0, seat}, {0.3f, seat + Vec3(0, 0.4f, 0)}, {0.6f, seat},
                                  {0.9f, seat + Vec3(0, 0.4f, 0)}, {1.2f, seat}};
  for (int arm : {body_part::UpperRightArm, body_part::LowerRightArm, body_part::UpperLeftArm,
                  body_part::LowerLeftArm}) {
    const Vec3 rest = avatar_rig::parts[static_cast<size_t>(arm)].position;
    const Vec3 up = rest + Vec3(0, arm == body_part::LowerRightArm || arm == body_part::LowerLeftArm ? 0.9f : 0.5f, 0);
    cheer.curves(body_part::names[static_cast<size_t>(arm)]).localPosition = {
        {0, rest}, {0.3f, up}, {0.6f, rest}, {0.9f, up}, {1.2f, rest}};
  }
  anim->addClip(std::move(cheer));
  anim->defaultClip = "winnerAnim";
  p.winnerAnim = anim;
}

// A driver stands on the hull; its parts ride along with the tank instead
// of balancing.
PlayerSettings* seat(Engine& e, GameControl& gc, GameObject& tank, int side, bool bot, Joystick* stick) {
  AvatarOptions o;
  o.side = side;
  o.bot = bot;
  o.game = 6;
  o.parent = &tank.transform();
  o.position = tank.transform().position() + Vec3(0, kSeatY, 0);
  o.gameControl = &gc;
  o.joystick = stick;
  o.name = bot ? "BomberBot" : (side == 1 ? "BomberPlayer1" : "BomberPlayer2");
  GameObject* g = buildPartyAvatar(e, o);
  // Built facing +z: side 2's tank turns it about to face the yard.
  g->transform().setLocalPosition(Vec3(0, kSeatY, 0));
  g->transform().setLocalRotation(quat::identity);
  for (Rigidbody* rb : g->getComponentsInChildren<Rigidbody>()) rb->setKinematic(true);
  auto* hub = g->getComponent<PlayerSettings>();
  addWinnerPose(*hub);
  return hub;
}

void wireGun(tankControl& tank, const DriverGun& g, bool bot) {
  if (bot) {
    tank.bombDirectBot = g.muzzle;
    tank.gunAnimBot = g.recoil;
    tank.capacitiesBot = g.lamps;
    tank.gunScaleAnimBot = g.scale;
    tank.fireParticleBot = g.fire;
    tank.speederParticleBot = g.speed;
    tank.biggerParticleBot = g.bigger;
    tank.smallerParticleBot = g.smaller;
    return;
  }
  tank.bombDirect = g.muzzle;
  tank.gunAnim = g.recoil;
  tank.capacities = g.lamps;
  tank.gunScaleAnim = g.scale;
  tank.fireParticle = g.fire;
  tank.speederParticle = g.speed;
  tank.biggerParticle = g.bigger;
  tank.smallerParticle = g.smaller;
}

void tuneTank(tankControl& t, int side) {
  t.whatTankPlayer = side;
  t.bombKey = side == 1 ? KeyCode::Space : KeyCode::Return;
  t.bombKeyFor1p = side == 1 ? KeyCode::Return : KeyCode::None;
  t.loadTime = t.resetLoadTime = kLoadTime;
  t.highLoadTime = kHighLoadTime;
  t.chickBombForce = kLaunchForce;
  t.gunTime = kGunTime;
  t.angleMultiplier = kAngleStep;
}

GameObject* blast(Engine& e, Transform& tank, const std::string& name) {
  GameObject* g = part(e, tank, name, Vec3(0, 0.8f, 0), PrimitiveKind::Sphere, Vec3(1.6f), Color(1, 0.55f, 0.15f, 0.7f));
  particles(e, g->transform(), name + "Smoke", true)->main.playOnAwake = true;
  g->setActive(false);
  return g;
}

}  // namespace

BuiltTank buildTank(Engine& e, GameControl& gc, Transform& root, const TankPlace& p, Joystick* stick) {
  BuiltTank b;
  const bool one = p.side == 1;
  GameObject* tank = e.createObject(one ? "TankP1" : "TankP2", &root);
  tank->tag = one ? "player1" : "player2";
  tank->transform().setLocalPosition(Vec3(0, 0, p.z));
  // Side 2 faces the camera across the yard.
  if (!one) tank->transform().setLocalRotation(angleAxis(180, vec3::up));
  tank->addComponent<Rigidbody>()->setKinematic(true);
  auto* zone = tank->addComponent<BoxCollider>();
  zone->setSize(kZoneSize);
  zone->setCenter(Vec3(0, kZoneSize.y * 0.5f, 0));
  zone->setTrigger(true);

  auto* control = tank->addComponent<tankControl>();
  b.tank = control;
  tuneTank(*control, p.side);
  control->tankAnimator = trackAnimator(*tank, p);
  control->playerAnim = freezeIce(e, tank->transform());
  Transform& t = tank->transform();
  b.models.push_back(part(e, t, "Hull", Vec3(0, kHullSize.y * 0.5f, 0), PrimitiveKind::Box, kHullSize, sideColour(p.side)));
  GameObject* tracks = e.createObject("Tracks", &t);
  for (float x : {-0.95f, 0.95f})
    part(e, tracks->transform(), x < 0 ? "TrackLeft" : "TrackRight", Vec3(x, 0.17f, 0), PrimitiveKind::Box, kTrackSize,
         kTrackColour);
  b.models.push_back(tracks);
  b.wreck = part(e, t, "TankWreck", Vec3(0, 0.2f, 0), PrimitiveKind::Box, Vec3(1.8f, 0.4f, 1.4f), kWreckColour);
  b.wreck->setActive(false);
  b.blast = blast(e, t, one ? "RocketPlayer" : "RocketPlayerp2");
  if (!one) b.blastBot = blast(e, t, "RocketPlayerBot");
  // The loader's chicken belongs to the tank, so it shows for whichever
  // driver sits in it.
  control->chickInFuel = part(e, t, "ChickInFuel", Vec3(0.6f, kSeatY + 0.15f, -0.35f), PrimitiveKind::Sphere,
                              Vec3(0.25f), sideColour(p.side));
  control->gunSound = {soundSource(e, t, "tankGun1"), soundSource(e, t, "tankGun2")};
  control->tankLoadSound = soundSource(e, t, "tankLoad", 0.15f);

  b.player = seat(e, gc, *tank, p.side, false, stick);
  wireGun(*control, dressGun(e, b.player->gameObject()), false);
  if (!one) {
    b.bot = seat(e, gc, *tank, 2, true, nullptr);
    wireGun(*control, dressGun(e, b.bot->gameObject()), true);
    b.bot->gameObject().setActive(false);
  }
  for (PlayerSettings* driver : {b.player, b.bot})
    if (driver) driver->tankControl = control;
  return b;
}

}  // namespace pd
