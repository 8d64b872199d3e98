/*
 * Assembles the sniper minigame under one hidden root and hands its pieces to the match controller
 * and the game logic. The collision layers are settled first, because bands and shooters are built
 * with them; then come the boxes, ground, three shooters, glows, computer opponent and panel. Each
 * shooter comes back as a bundle of pointers, which are copied into `GameControl` and
 * `sniperControl`. Buttons, sticks and the camera shake are connected last, since they need
 * finished guns with filled bullet pools.
 */
#include "scenes/sniper/sniper_field.h"

#include <string>

#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_second/sniper/band_spawn_control.h"
#include "minigames_second/sniper/gun_press_control.h"
#include "minigames_second/sniper/sniper_bot_controller.h"
#include "minigames_second/sniper/sniper_bullet_control.h"
#include "minigames_second/sniper/sniper_control.h"
#include "minigames_second/sniper/target_move_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/physics/layers.h"
#include "platform/physics/world.h"
#include "platform/render/particles.h"
#include "platform/ui/events.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/sniper/gun_key_stick.h"
#include "scenes/sniper/sniper_band.h"
#include "scenes/sniper/sniper_camera.h"
#include "scenes/sniper/sniper_panel.h"
#include "scenes/sniper/sniper_parts.h"
#include "scenes/sniper/sniper_shooters.h"

namespace pd {

SniperLayers sniperLayers(Engine& e) {
  Layers& layers = e.module<PhysicsWorld>().layers();
  // Looked up before the adds below, because afterwards the name would exist either way. A second
  // call therefore leaves the collision matrix alone.
  const bool known = layers.layerFromName("SniperCrosshair") >= 0;
  const int crosshairs = layers.add("SniperCrosshair"), frame = layers.add("SniperFrame"),
            bullets = layers.add("SniperBullet");
  // Without free layers everything stays on the default one.
  if (crosshairs < 0 || frame < 0 || bullets < 0)
    return {Layers::Default, Layers::Default, Layers::Default, Layers::DefaultRaycastLayers};
  // Clears one bit per layer: were the layers numbered 8, 9 and 10, the mask would lose 0x100,
  // 0x200 and 0x400, so aiming rays pass through crosshairs, frame and bullets.
  const int32_t aim = Layers::DefaultRaycastLayers & ~((1 << crosshairs) | (1 << frame) | (1 << bullets));
  if (known) return {crosshairs, frame, bullets, aim};
  // Both rows are written across the whole range of layers, so crosshairs and frame meet each
  // other and nothing else, bullets included.
  for (int other = 0; other < Layers::Count; ++other) {
    layers.setCollides(crosshairs, other, other == frame);
    layers.setCollides(frame, other, other == crosshairs);
  }
  // The loop has already parted bullets from crosshairs and frame; this parts them from one
  // another. Their pairs with other layers stay as they were.
  layers.setCollides(bullets, bullets, false);
  return {crosshairs, frame, bullets, aim};
}

namespace {

constexpr Color kGroundColour{0.42f, 0.6f, 0.35f};
constexpr float kCrosshairStartHeight = 3.4f;  // m

// A finger on a fire button fires that side's gun when it is loaded.
void fireButton(GameObject* button, gunPressControl& gun) {
  if (!button) return;
  auto* t = button->addComponent<EventTrigger>();
  // The handler keeps a reference and tests it at the press, so a press with an empty one does
  // nothing.
  Ref<gunPressControl> ref(&gun);
  t->pointerDown.add([ref] {
    if (ref) ref->fireTimeButton();
  });
}

// The fire and ice glows of one side; side 2's serve player 2 and the
// computer, who stand at the same place.
void bonusParts(Engine& e, Transform& root, const Vec3& at, Ref<ParticleSystem>& fire, Ref<ParticleSystem>& ice,
                int side) {
  // `fire` and `ice` are the game's own fields, passed by reference and filled at the end.
  GameObject* g = e.createObject("BonusParts" + std::to_string(side), &root);
  g->transform().setLocalPosition(at + Vec3(0, 1, 0));
  ParticleSystem* f = particles(e, g->transform(), "FirePart", true);
  f->main.startColor = Color(1, 0.45f, 0.05f);
  ParticleSystem* i = particles(e, g->transform(), "IcePart", true);
  i->main.startColor = Color(0.6f, 0.9f, 1);
  fire = f;
  ice = i;
}

void wireGame(sniperControl& game, const SniperShooter& p1, const SniperShooter& p2, const SniperShooter& cpu) {
  game.gunPressControl1 = p1.gun;
  game.gunPressControl2 = p2.gun;
  game.gunPressControlBot = cpu.gun;
  game.targetMoveControl1 = p1.crosshair;
  game.targetMoveControl2 = p2.crosshair;
  game.targetMoveControlBot = cpu.crosshair;
  game.targetTransform1 = &p1.crosshair->transform();
  game.targetTransform2 = &p2.crosshair->transform();
  game.targetTransformBot = &cpu.crosshair->transform();
  game.body1 = p1.body;
  game.body2 = p2.body;
  game.bodyBot = cpu.body;
  game.bodyAnim1 = p1.bodyAnim;
  game.bodyAnim2 = p2.bodyAnim;
  game.bodyAnimBot = cpu.bodyAnim;
  // This order fixes the index in the three model arrays: 0 is player 1, 1 is player 2, 2 is the
  // computer. buildGun stored the models as shotgun, rifle, automatic, and the reads below rely on
  // that.
  const SniperShooter* all[3] = {&p1, &p2, &cpu};
  for (size_t i = 0; i < 3; ++i) {
    game._ShotGuns1[i] = all[i]->models[0];
    game._Snipers2[i] = all[i]->models[1];
    game._Autos3[i] = all[i]->models[2];
  }
}

}  // namespace

GameObject* buildSniperField(Engine& e, GameControl& gc, const SniperControls& controls, const SniperFieldLayout& l) {
  e.beginBuild();
  GameObject* root = e.createObject("sniperGame");
  // Hidden before it gets children, so what is built under it stays inactive during assembly.
  root->setActive(false);
  Transform& t = root->transform();
  gc.sniperGame = root;
  const SniperLayers layers = sniperLayers(e);

  auto* game = e.createObject("sniperControl", &t)->addComponent<sniperControl>();
  gc.sniperControl = game;
  auto* spawner = e.createObject("bandSpawnControl", &t)->addComponent<bandSpawnControl>();
  game->bandSpawnControl = spawner;
  buildSniperBands(e, t, l, layers, *spawner);
  buildSniperBoxes(e, t, l, gc, *game, *spawner);
  GameObject* ground = e.createObject("Ground", &t);
  // Half the 0.1 m thickness below zero, which puts the top face at y = 0 where the shooters
  // stand. By default it spans z = -5 to 13: centre 4, depth 18.
  ground->transform().setLocalPosition(Vec3(0, -0.05f, l.bandZ * 0.5f));
  addView(*ground, PrimitiveKind::Box, Vec3(2 * l.fieldHalfWidth + 6, 0.1f, l.bandZ + 10), kGroundColour);

  const Vec3 left(-l.shooterX, 0, 0), right(l.shooterX, 0, 0);
  // Straight ahead of each shooter in the boxes' plane; 3.4 m lies between the default band tops
  // at 1.8 and 4.6 m.
  const Vec3 crossLeft(-l.shooterX, kCrosshairStartHeight, l.bandZ), crossRight(l.shooterX, kCrosshairStartHeight, l.bandZ);
  const SniperShooter p1 = buildSniperShooter(
      e, t, gc, *game, l, layers, {1, false, left, crossLeft, "SniperPlayer1", "sniperTargetFollow1", controls.stick1});
  const SniperShooter p2 = buildSniperShooter(
      e, t, gc, *game, l, layers, {2, false, right, crossRight, "SniperPlayer2", "sniperTargetFollow2", controls.stick2});
  // The computer takes side 2 and player 2's place, without a stick. It and its crosshair come
  // back hidden.
  const SniperShooter cpu = buildSniperShooter(
      e, t, gc, *game, l, layers, {2, true, right, crossRight, "SniperBot", "sniperTargetFollowBot", nullptr});
  gc.playerSettingsSniper1 = p1.hub;
  gc.playerSettingsSniper2 = p2.hub;
  gc.playerSettingsSniperBot = cpu.hub;
  gc.gunPressControl1 = p1.gun;
  gc.gunPressControl2 = p2.gun;
  gc.gunPressControlBot = cpu.gun;
  // Crosshairs hang from the field root, not from the figures, so hiding a figure leaves its
  // crosshair shown; the controller needs these to switch them separately.
  gc.sniperTargetFollow2 = p2.crosshairRoot;
  gc.sniperTargetFollowBot = cpu.crosshairRoot;
  wireGame(*game, p1, p2, cpu);
  bonusParts(e, t, left, game->p1FirePart, game->p1IcePart, 1);
  bonusParts(e, t, right, game->p2FirePart, game->p2IcePart, 2);

  SniperBotController* bot = buildSniperBot(e, t, l, *cpu.gun);
  spawner->sniperBotController = bot;
  gc.sniperBotController = bot;
  // The panel is not a child of the field root, so showing the root does not show it.
  gc.sniperBulletPanel = buildSniperPanel(e, controls.canvas, *game);

  // The normal and the mirrored button of a side fire the same gun; a missing one is skipped.
  fireButton(controls.fire1, *p1.gun);
  fireButton(controls.fire1Reverse, *p1.gun);
  fireButton(controls.fire2, *p2.gun);
  fireButton(controls.fire2Reverse, *p2.gun);
  if (controls.stick1) tiltWithKeys(*controls.stick1, *p1.gun);
  if (controls.stick2) tiltWithKeys(*controls.stick2, *p2.gun);

  // The pools must be filled by now. All three guns' bullets share the one shake; without a camera
  // rig their reference stays unset.
  if (Animation* shake = frameSniperCamera(e, gc))
    for (const SniperShooter* s : {&p1, &p2, &cpu})
      for (const Ref<sniperBulletControl>& b : s->gun->sniperBullets.items()) b->camSniperAnim = shake;
  e.endBuild();
  return root;
}

}  // namespace pd
