/*
 * Builds one complete shooter from a spec: figure, gun, bullet pool and crosshair, joined by
 * pointers and returned as a bundle for the field to hand on. The gun component is the centre: it
 * is set up first, then the models, bullets and crosshair are attached to it. Player 1, player 2
 * and the computer take the same path and differ in side, keys, stick and whether they start
 * hidden. The computer's controller is built separately and linked to its gun afterwards.
 */
#include "scenes/sniper/sniper_shooters.h"

#include <memory>
#include <string>

#include "core/avatar/body_parts.h"
#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_second/sniper/sniper_control.h"
#include "minigames_second/sniper/gun_press_control.h"
#include "minigames_second/sniper/gun_reload_conrol.h"
#include "minigames_second/sniper/sniper_bot_controller.h"
#include "minigames_second/sniper/sniper_bullet_control.h"
#include "minigames_second/sniper/target_move_control.h"
#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/input/joystick.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particles.h"
#include "scenes/avatar/avatar_looks.h"
#include "scenes/avatar/display_figure.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/sniper/sniper_field.h"
#include "scenes/sniper/sniper_parts.h"

namespace pd {

namespace {

constexpr Color kGunColour{0.18f, 0.18f, 0.2f};
constexpr Color kBulletColour{1, 0.9f, 0.35f};
constexpr Color kGreen{0.2f, 0.95f, 0.3f};
constexpr float kCrosshairSize = 0.8f;  // m across
constexpr float kCrosshairDrag = 10;    // bleeds off what wall contacts give it
constexpr float kBulletRadius = 0.08f;  // m
// Arms held forward, towards the gun.
constexpr Vec3 kArmsForward{-80, 0, 0};

using PartField = Ref<GameObject> PlayerSettings::*;
// hubOf stores figure part i through entry i, so the order must follow the `body_part` values. The
// compiler rejects an extra entry, but a forgotten one becomes a null member pointer that would be
// used at run time.
constexpr PartField kPartFields[body_part::Count] = {
    &PlayerSettings::Root,          &PlayerSettings::Body,          &PlayerSettings::Head,
    &PlayerSettings::UpperRightArm, &PlayerSettings::LowerRightArm, &PlayerSettings::UpperLeftArm,
    &PlayerSettings::LowerLeftArm,  &PlayerSettings::UpperRightLeg, &PlayerSettings::LowerRightLeg,
    &PlayerSettings::UpperLeftLeg,  &PlayerSettings::LowerLeftLeg,  &PlayerSettings::RightFoot,
    &PlayerSettings::LeftFoot};

// The figure of the triplet: its hub reads the parts, whose first children
// are the costume anchors.
PlayerSettings* hubOf(const DisplayFigure& f, GameControl& gc, int side, bool bot) {
  auto* hub = f.root->addComponent<PlayerSettings>();
  hub->whatPlayer = side;
  hub->isBot = bot;
  hub->gameControl = &gc;
  // This is the figure's Root body part, not the object that carries the hub.
  hub->rootTransform = &f.parts[body_part::Root]->transform();
  for (int i = 0; i < body_part::Count; ++i) hub->*kPartFields[i] = f.parts[static_cast<size_t>(i)];
  return hub;
}

// The shot's kick of the arms, and the winner's arms up.
Animation* shotClips(GameObject& body) {
  auto* anim = body.addComponent<Animation>();
  anim->playAutomatically = false;
  AnimationClip shot{"playerSniperAnim", 0.25f, WrapMode::Once};
  AnimationClip win{"playerWinnerAnim2", 0.8f, WrapMode::Once};
  // The clips sit on the body and find the arms by name, so these names must match the figure's
  // parts.
  for (const char* arm : {"UpperRightArm", "UpperLeftArm"}) {
    // Starts and ends in the pose buildSniperShooter gives the arms, so a shot causes no jump: the
    // x angle goes from -80 to -98 at 0.08 s and back to -80 at 0.25 s.
    shot.curves(arm).localRotation = {eulerKey(0, kArmsForward), eulerKey(0.08f, kArmsForward + Vec3(-18, 0, 0)),
                                      eulerKey(0.25f, kArmsForward)};
    win.curves(arm).localRotation = {eulerKey(0, kArmsForward), eulerKey(0.4f, Vec3(-170, 0, 0)),
                                     eulerKey(0.8f, Vec3(-160, 0, 0))};
  }
  anim->addClip(std::move(shot));
  anim->addClip(std::move(win));
  anim->defaultClip = "playerSniperAnim";
  return anim;
}

// A glow round the shooter for each bonus; the clips swell one and shrink
// the other.
Animation* bonusClips(Engine& e, GameObject& figure) {
  // The object's name is also the path the clips below use to find it.
  auto aura = [&](const char* name, Color c) {
    GameObject* g = shapePart(e, figure.transform(), name, PrimitiveKind::Sphere, Vec3(0, 1.0f, 0),
                              Vec3(1.3f, 2.1f, 1.3f), Material::create(name, c));
    // Zero scale hides the glow while leaving it active, so a clip can bring it up through scale
    // alone.
    g->transform().setLocalScale(Vec3(0));
  };
  aura("FireAura", Color(1, 0.45f, 0.05f, 0.35f));
  aura("IceAura", Color(0.55f, 0.85f, 1, 0.35f));
  auto* anim = figure.addComponent<Animation>();
  anim->playAutomatically = false;
  auto pulse = [](const char* name, const char* on, const char* off) {
    AnimationClip c{name, 0.6f, WrapMode::Loop};
    c.curves(on).localScale = {{0, Vec3(1)}, {0.3f, Vec3(1.12f)}, {0.6f, Vec3(1)}};
    // One key at zero holds the other glow hidden, so going straight from fire to ice leaves no
    // fire behind.
    c.curves(off).localScale = {{0, Vec3(0)}};
    return c;
  };
  anim->addClip(pulse("bodyFireAnim", "FireAura", "IceAura"));
  anim->addClip(pulse("bodyIceAnim", "IceAura", "FireAura"));
  // Ends a bonus: the pulses loop and would go on, so this clip sets both glows back to zero.
  AnimationClip idle{"bodyIdleAnim", 0.1f, WrapMode::Once};
  idle.curves("FireAura").localScale = {{0, Vec3(0)}};
  idle.curves("IceAura").localScale = {{0, Vec3(0)}};
  anim->addClip(std::move(idle));
  return anim;
}

// The gun tips down and back up; its events load it again at the end.
AnimationClip reloadClip(const char* name, float length) {
  // Key and event times are shares of `length`, so one shape serves both reloads. At 0.6 s the gun
  // is down from 0.18 to 0.48 s and level again at 0.6 s; at 1.8 s those times are 0.54, 1.44 and
  // 1.8 s.
  AnimationClip c{name, length, WrapMode::Once};
  c.curves().localRotation = {eulerKey(0, Vec3(0)), eulerKey(length * 0.3f, Vec3(35, 0, 0)),
                              eulerKey(length * 0.8f, Vec3(35, 0, 0)), eulerKey(length, Vec3(0))};
  c.events.push_back({length * 0.3f, "gunReloadSound"});
  // Set just inside the clip's end, at 0.588 s of 0.6. The gun counts as loaded through this
  // event, so a reload clip without it would leave the gun empty.
  c.events.push_back({length * 0.98f, "gunReload"});
  return c;
}

struct Model {
  const char* name;
  Vec3 size;  // m
};
// The order is shared with the muzzle fields in buildGun and with wireGame, which reads the models
// by index. Reordering the table alone would give a gun type the wrong model.
constexpr Model kModels[3] = {{"ShotGun", {0.11f, 0.11f, 0.7f}}, {"Rifle", {0.07f, 0.08f, 1.0f}},
                              {"AutoGun", {0.09f, 0.14f, 0.62f}}};

// The gun in front of the chest with its three models (hidden until the
// round's type shows one) and their muzzles.
GameObject* buildGun(Engine& e, Transform& body, const SniperFieldLayout& l, gunPressControl& gun,
                     SniperShooter& out) {
  GameObject* g = e.createObject("Gun", &body);
  g->transform().setLocalPosition(Vec3(0.12f, 0.26f, 0.22f));
  const MaterialPtr look = Material::create("SniperGun", kGunColour);
  // Muzzle i belongs to model i, in the order of `kModels`.
  Ref<Transform>* muzzles[3] = {&gun.partPos1, &gun.partPos2, &gun.partPos3};
  for (int i = 0; i < 3; ++i) {
    const Model& m = kModels[i];
    // Moved forward by half its length, so the model's back end sits at the gun's origin; the
    // shotgun reaches from 0 to 0.7 m.
    GameObject* model =
        shapePart(e, g->transform(), m.name, PrimitiveKind::Box, Vec3(0, 0, m.size.z * 0.5f), m.size, look);
    if (i == 2) shapePart(e, model->transform(), "Magazine", PrimitiveKind::Box, Vec3(0, -0.12f, -0.05f),
                          Vec3(0.06f, 0.16f, 0.1f), look);
    // A child of the model, measured from the model's centre: 0.35 + 0.05 = 0.4 m for the shotgun,
    // which is 0.75 m from the gun's origin. It is hidden along with its model.
    GameObject* muzzle = e.createObject("Muzzle", &model->transform());
    muzzle->transform().setLocalPosition(Vec3(0, 0, m.size.z * 0.5f + 0.05f));
    *muzzles[i] = &muzzle->transform();
    model->setActive(false);
    out.models[static_cast<size_t>(i)] = model;
  }
  // One spawn point serves the three models. It uses the rifle's length, the longest, so at 1.05 m
  // it is level with the rifle's muzzle and ahead of the other two.
  GameObject* spawn = e.createObject("BulletSpawn", &g->transform());
  spawn->transform().setLocalPosition(Vec3(0, 0, kModels[1].size.z + 0.05f));
  gun.bulletSpawnTransform = &spawn->transform();
  ParticleSystem* flash = particles(e, g->transform(), "MuzzleFlash", false);
  flash->main.startSize = 0.15f;
  gun.muzzlePart = flash;

  // Placed on the gun object itself, so models, muzzles and spawn point tip together.
  auto* reload = g->addComponent<Animation>();
  reload->playAutomatically = false;
  reload->addClip(reloadClip("gunReloadAnim", l.reloadSeconds));
  reload->addClip(reloadClip("gunReloadAnim2", l.magazineReloadSeconds));
  reload->defaultClip = "gunReloadAnim";
  gun.gunReloadAnim = reload;
  // Receives the clip's events and passes them to the gun, so it sits on the same object as the
  // animation.
  auto* events = g->addComponent<gunReloadConrol>();
  events->gunPressControl = &gun;
  events->reloadSound = soundSource(e, g->transform(), "reloadSound", 0.5f);
  return g;
}

// Fills the gun's pool. `gun.whatPlayer` has to be set before this runs, because the bullets copy
// it.
void buildBullets(Engine& e, Transform& root, const SniperFieldLayout& l, const SniperLayers& layers,
                  gunPressControl& gun, const std::string& name) {
  // Grouped under the field root and not under the gun, so a bullet in flight does not move with
  // the gun's kick or reload.
  GameObject* group = e.createObject(name + "Bullets", &root);
  Transform& t = group->transform();
  // One set of effects and sounds serves the whole pool of this gun; the bullets hold pointers to
  // it.
  ParticleSystem* puff = particles(e, t, "bulletPart", false);
  ParticleSystem* onBox = particles(e, t, "boxPart", false);
  onBox->main.startColor = Color(0.85f, 0.65f, 0.35f);
  ParticleSystem* decal = particles(e, t, "decalPart", false);
  decal->main.startColor = Color(0.3f, 0.3f, 0.3f);
  AudioSource* hit = soundSource(e, t, "bulletSound", 0.2f);
  AudioSource* shots[3] = {soundSource(e, t, "spawnBulletSound1", 0.4f), soundSource(e, t, "spawnBulletSound2", 0.4f),
                           soundSource(e, t, "spawnBulletSound3", 0.25f)};
  const MaterialPtr look = Material::create("SniperBullet", kBulletColour);
  for (int i = 0; i < l.bulletsPerGun; ++i) {
    GameObject* g = e.createObject(name + "Bullet" + std::to_string(i), &t);
    g->layer = layers.bullets;
    shapeView(*g, PrimitiveKind::Sphere, Vec3(2 * kBulletRadius), look);
    auto* trail = g->addComponent<TrailRenderer>();
    trail->time = 0.12f;
    trail->startWidth = 0.08f;
    trail->startColor = kBulletColour;
    g->addComponent<SphereCollider>()->setRadius(kBulletRadius);
    auto* body = g->addComponent<Rigidbody>();
    body->setUseGravity(false);
    body->setMass(0.05f);
    // At 80 m/s a bullet covers 1.6 m in 0.02 s, more than a 1 m box is deep, so checks at
    // separate positions could miss a box.
    body->setContinuousCollision(true);
    auto* b = g->addComponent<sniperBulletControl>();
    b->bulletSpeed = l.bulletSpeed;
    b->bulletRb = body;
    // The computer's gun carries side 2, so its bullets count as side 2 as well.
    b->whatPlayer = gun.whatPlayer;
    b->gunPressControl = &gun;
    b->bulletPart = puff;
    b->boxPart = onBox;
    b->decalPart = decal;
    b->bulletSound = hit;
    b->spawnBulletSound1 = shots[0];
    b->spawnBulletSound2 = shots[1];
    b->spawnBulletSound3 = shots[2];
    // Pooled bullets wait hidden until the gun takes one.
    g->setActive(false);
    gun.sniperBullets.add(b);
  }
}

// A see-through square in the side's colour with a white cross over it.
targetMoveControl* buildCrosshair(Engine& e, Transform& root, GameControl& gc, const SniperFieldLayout& l,
                                  const SniperLayers& layers, const SniperShooterSpec& s, SniperShooter& out) {
  GameObject* g = e.createObject(s.crosshair, &root);
  g->layer = layers.crosshairs;
  g->transform().setLocalPosition(s.crosshairAt);
  g->addComponent<SphereCollider>()->setRadius(l.crossRadius);
  // A moving body, so that contact with the frame's colliders can hold the crosshair inside.
  auto* body = g->addComponent<Rigidbody>();
  body->setUseGravity(false);
  body->setDrag(kCrosshairDrag);
  // The frozen z keeps it in the boxes' plane, and the frozen rotation keeps contacts from turning
  // the cross.
  body->setConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionZ);
  auto* cross = g->addComponent<targetMoveControl>();
  cross->gmControl = &gc;
  cross->rb = body;
  cross->normalSpeed = l.normalSpeed;
  cross->pressSpeed = l.pressSpeed;
  cross->fireNormalSpeed = l.fireNormalSpeed;
  cross->firePressSpeed = l.firePressSpeed;
  cross->iceNormalSpeed = l.iceNormalSpeed;
  cross->icePressSpeed = l.icePressSpeed;
  cross->speedLerp = l.speedLerp;
  cross->rotLerp = l.rotLerp;
  Color side = sideColour(s.side);
  side.a = 0.75f;
  // The same colour the sprite starts with, so a reset brings back the first look.
  cross->targetResetColor = side;
  cross->targetGreenColor = Color(kGreen.r, kGreen.g, kGreen.b, 0.8f);
  GameObject* square = e.createObject("TargetSprite", &g->transform());
  // The collider stays in the boxes' plane while the square is drawn 0.6 m nearer the shooters. A
  // 1 m box centred on that plane reaches 0.5 m forward, so the square clears its face by 0.1 m.
  square->transform().setLocalPosition(Vec3(0, 0, -l.crossFront));
  cross->targetSprite = spriteView(*square, Vec2(kCrosshairSize), side);
  for (const auto& [name, size] : {std::pair{"CrossH", Vec2(kCrosshairSize * 1.2f, 0.07f)},
                                   std::pair{"CrossV", Vec2(0.07f, kCrosshairSize * 1.2f)}}) {
    GameObject* bar = e.createObject(name, &g->transform());
    // Another 0.02 m nearer, so the cross is not level with the square behind it.
    bar->transform().setLocalPosition(Vec3(0, 0, -l.crossFront - 0.02f));
    spriteView(*bar, size, Color::white());
  }
  // The graph has one state whose clip has no curves, so setting `isTarget` moves nothing by
  // itself.
  auto graph = std::make_shared<AnimatorController>();
  graph->parameters.push_back({"isTarget", AnimatorParameter::Bool});
  graph->states.push_back({"Idle", AnimationClip{"Idle", 1, WrapMode::Loop}});
  auto* look = g->addComponent<Animator>();
  look->controller = graph;
  cross->gunTargetAnim = look;
  if (s.bot) g->setActive(false);
  out.crosshairRoot = g;
  return cross;
}

// Assigns keys by role. The gun starts out with player 1's keys, so for the others the unwanted
// ones have to be cleared.
void keys(gunPressControl& gun, int side, bool bot) {
  // Tested before the side, because the computer is on side 2 too and would otherwise get Return
  // and the arrows.
  if (bot) {
    gun.pressKeycode = gun.pressKeycodeWithBot = KeyCode::None;
    gun.leftKeycode = gun.rightKeycode = gun.upKeycode = gun.downKeycode = KeyCode::None;
  } else if (side == 2) {
    gun.pressKeycode = KeyCode::Return;
    gun.pressKeycodeWithBot = KeyCode::None;
    gun.leftKeycode = KeyCode::LeftArrow;
    gun.rightKeycode = KeyCode::RightArrow;
    gun.upKeycode = KeyCode::UpArrow;
    gun.downKeycode = KeyCode::DownArrow;
  } else {
    return;  // player 1 keeps the gun's own keys: Space, W A S D, and Return and the arrows with the computer
  }
  // Reached for player 2 and the computer. The keys for a match against the computer belong to
  // player 1's gun; left set here, the same arrows would steer a second gun.
  gun.leftKeycodeWithBot = gun.rightKeycodeWithBot = gun.upKeycodeWithBot = gun.downKeycodeWithBot = KeyCode::None;
}

}  // namespace

SniperShooter buildSniperShooter(Engine& e, Transform& root, GameControl& gc, sniperControl& game,
                                 const SniperFieldLayout& l, const SniperLayers& layers, const SniperShooterSpec& s) {
  SniperShooter out;
  DisplayFigureOptions o;
  o.name = s.name;
  o.side = s.side;
  o.position = s.at;
  o.parent = &root;
  const DisplayFigure f = buildDisplayFigure(e, o);
  out.hub = hubOf(f, gc, s.side, s.bot);
  // Set by hand because the clips do not play on their own, and until one does the arms would hang
  // in the figure's own pose.
  for (int arm : {body_part::UpperRightArm, body_part::UpperLeftArm})
    f.parts[static_cast<size_t>(arm)]->transform().setLocalEulerAngles(kArmsForward);
  GameObject& body = *f.parts[body_part::Body];
  out.body = &body.transform();
  // The glow clips go on the figure's root and the shot clips on its body. As separate animations,
  // a shot does not interrupt a running glow.
  out.bodyAnim = bonusClips(e, *f.root);

  // A child of the figure, so it is inactive while the figure is hidden.
  auto* gun = e.createObject("GunPress", &f.root->transform())->addComponent<gunPressControl>();
  gun->sniperControl = &game;
  gun->gmControl = &gc;
  // Side and keys are set before the bullets are built, since buildBullets reads the side from the
  // gun.
  gun->whatPlayer = s.side;
  gun->isBot = s.bot;
  gun->bulletCountReset = l.magazine;
  gun->joystick = s.stick;
  gun->aimLayers = layers.aimMask;
  keys(*gun, s.side, s.bot);
  gun->playerSniperAnim = shotClips(body);
  buildGun(e, body.transform(), l, *gun, out);
  buildBullets(e, root, l, layers, *gun, s.name);
  // Gun and crosshair point at each other, so they are linked once both exist.
  targetMoveControl* cross = buildCrosshair(e, root, gc, l, layers, s, out);
  cross->gunPressControl = gun;
  gun->targetMoveControl = cross;
  gun->targetMoveTransform = &cross->transform();
  gun->targetMain = &cross->transform();
  out.gun = gun;
  out.crosshair = cross;
  // Hidden last, with the parts complete. buildCrosshair hides the computer's crosshair itself, as
  // that is not under this figure.
  if (s.bot) f.root->setActive(false);
  return out;
}

// Expects the computer's gun. The link goes both ways: the controller works the gun, and the gun
// can reach its controller.
SniperBotController* buildSniperBot(Engine& e, Transform& root, const SniperFieldLayout& l, gunPressControl& gun) {
  auto* bot = e.createObject("sniperBot", &root)->addComponent<SniperBotController>();
  bot->gunPressControl = &gun;
  bot->minWaitTime = l.botMinWait;
  bot->maxWaitTime = l.botMaxWait;
  bot->speedUpCount = l.botSpeedUpCount;
  bot->speedUpMultiplier = l.botSpeedUpMultiplier;
  gun.sniperBotController = bot;
  return bot;
}

}  // namespace pd
