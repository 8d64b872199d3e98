#include "scenes/hammer/hammer_field.h"

#include <string>

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/hammer/bonus_control.h"
#include "core/hammer/bot_controller.h"
#include "core/hammer/hammer_set.h"
#include "core/match/game_control.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/world.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "scenes/avatar/avatar_rig.h"
#include "scenes/avatar/party_avatar.h"
#include "scenes/crates/prop_templates.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/hammer/hammer_rig.h"
#include "scenes/party/key_stick.h"

namespace pd {

namespace {

constexpr float kWallThickness = 0.5f;
constexpr float kWallHeight = 2.5f;
constexpr float kBotSpeed = 4;
constexpr float kBotLerp = 0.2f;

constexpr Color kFloorColour{0.45f, 0.62f, 0.4f};
constexpr Color kWallColour{0.75f, 0.72f, 0.65f};
constexpr Color kNearWallColour{0.75f, 0.72f, 0.65f, 0.3f};
constexpr Color kCrateColour{0.58f, 0.47f, 0.32f};
constexpr Color kBarrelColour{0.45f, 0.5f, 0.55f};
constexpr Color kTntColour{0.8f, 0.72f, 0.15f};
constexpr Color kPickupColour{0.95f, 0.85f, 0.2f};

GameObject* box(Engine& e, Transform& parent, const std::string& name, const char* tag, const Vec3& pos,
                const Vec3& size, bool trigger) {
  GameObject* g = e.createObject(name, &parent);
  g->tag = tag;
  g->transform().setLocalPosition(pos);
  auto* c = g->addComponent<BoxCollider>();
  c->setSize(size);
  c->setTrigger(trigger);
  return g;
}

// Walls keep the bodies in; just inside each runs a "WallOff" zone that a
// hammer head reaches before it can touch the wall.
void buildWalls(Engine& e, Transform& root, GameControl& gc, const HammerFieldLayout& l) {
  const int wallLayer = e.module<PhysicsWorld>().layers().add("HammerWall");
  const float w = l.halfWidth, d = l.halfDepth, t = kWallThickness, h = kWallHeight;
  struct Side {
    const char* name;
    Vec3 centre;
    Vec3 size;
    Vec3 inward;
  };
  const Side sides[] = {
      {"WallLeft", {-w - t / 2, h / 2, 0}, {t, h, 2 * d + 2 * t}, {1, 0, 0}},
      {"WallRight", {w + t / 2, h / 2, 0}, {t, h, 2 * d + 2 * t}, {-1, 0, 0}},
      {"WallTop", {0, h / 2, d + t / 2}, {2 * w + 2 * t, h, t}, {0, 0, -1}},
      {"WallBottom", {0, h / 2, -d - t / 2}, {2 * w + 2 * t, h, t}, {0, 0, 1}},
  };
  for (const Side& s : sides) {
    GameObject* wall = box(e, root, s.name, "Wall", s.centre, s.size, false);
    wall->layer = wallLayer;
    addView(*wall, PrimitiveKind::Box, s.size, kWallColour);
    // The camera looks over the near wall; drawn solid it would hide the
    // strip of field behind it.
    if (s.inward.z > 0) wall->getComponent<MeshRenderer>()->sharedMaterial()->color = kNearWallColour;
    gc.walls.push_back(wall);
    // The zone overlaps the wall and reaches `wallOffDepth` into the field.
    Vec3 zoneSize = s.size + glm::abs(s.inward) * (2 * l.wallOffDepth);
    box(e, root, std::string(s.name) + "Off", "WallOff", s.centre, zoneSize + Vec3(0, 1, 0), true);
  }
}

HammerSounds buildSounds(Engine& e, Transform& root, const GameControl& gc) {
  GameObject* holder = e.createObject("HammerSounds", &root);
  Transform& t = holder->transform();
  HammerSounds s;
  s.metal = {soundSource(e, t, "hammerMetal1"), soundSource(e, t, "hammerMetal2")};
  s.hit = {soundSource(e, t, "hammerHit1"), soundSource(e, t, "hammerHit2")};
  s.box = {soundSource(e, t, "boxHit1"), soundSource(e, t, "boxHit2")};
  s.barrel = gc.barrelHitSounds;
  if (s.barrel.empty()) s.barrel = {soundSource(e, t, "barrelHit")};
  s.chickenPop = soundSource(e, t, "chickenPop");
  s.chickenPop2 = soundSource(e, t, "chickenPop2");
  s.bonusTake = soundSource(e, t, "bonusTake");
  s.gunReload = soundSource(e, t, "gunReload");
  s.gunFire = soundSource(e, t, "gunFire", 0.2f);
  s.bonusBorn = soundSource(e, t, "bonusBorn");
  return s;
}

// Two crate sets and two barrel sets along the long sides, and one TNT
// crate that always stands.
void buildProps(Engine& e, Transform& root, HammerSet& set, GameControl& gc) {
  std::vector<GameObject*> release;
  if (gc.chicken) release.push_back(gc.chicken.get());
  const float rows[2] = {3.5f, -3.5f};
  for (int i = 0; i < 2; ++i) {
    GameObject* crates = buildPropSet(e, root, ("BoxSet" + std::to_string(i)).c_str());
    GameObject* barrels = buildPropSet(e, root, ("BarrelSet" + std::to_string(i)).c_str());
    for (float x : {-5.5f, 0.0f, 5.5f}) {
      addView(*buildCrate(e, crates->transform(), root, Vec3(x, 0.5f, rows[i]), release), PrimitiveKind::Box, Vec3(1),
              kCrateColour);
      addView(*buildBarrel(e, barrels->transform(), root, Vec3(x + 1.5f, 0.5f, -rows[i])), PrimitiveKind::Capsule,
              Vec3(0.8f, 1, 0.8f), kBarrelColour);
    }
    set.boxSets.push_back(crates);
    set.barrelSets.push_back(barrels);
  }
  addView(*buildTnt(e, root, Vec3(0, 0.5f, 4.8f)), PrimitiveKind::Box, Vec3(1), kTntColour);
}

GameObject* pickup(Engine& e, Transform& root, const char* name, bool bonusControl::*kind) {
  GameObject* g = box(e, root, name, "Untagged", Vec3(0, 1.2f, 0), Vec3(0.7f), false);
  g->setActive(false);
  addView(*g, PrimitiveKind::Box, Vec3(0.7f), kPickupColour);
  auto* b = g->addComponent<bonusControl>();
  b->*kind = true;
  b->rotatForce = 120;
  return g;
}

// The pickups: a bigger hammer, the hammer gun, and a coin that flies to
// the wallet.
void buildPickups(Engine& e, Transform& root, HammerSet& set) {
  set.Bonuses = {pickup(e, root, "BonusBigger", &bonusControl::biggerBonus),
                 pickup(e, root, "BonusFire", &bonusControl::fireBonus),
                 pickup(e, root, "BonusCoin", &bonusControl::coin)};
  GameObject* burst = e.createObject("CoinBurst", &root);
  burst->setActive(false);
  particles(e, burst->transform(), "burst", false)->main.playOnAwake = true;
  auto* coin = set.Bonuses[2]->getComponent<bonusControl>();
  coin->ParticalEfect = burst;
  coin->CoinPartical = e.createObject("CoinFlight", &root);
  coin->CoinPartical->setActive(false);
}

// The body mesh drawn on the parts it follows, each at its own size and
// shape, in the side's colour so the two sides tell apart from the camera.
// The parts' own views stand aside: the body mesh's material (and its hit
// flash) and its enabled flag are what show and hide the body.
void dressParts(PlayerSettings& hub) {
  SkinnedMeshRenderer* skin = hub.baseMesh.get();
  if (!skin) return;
  skin->bones.clear();
  for (int i = 0; i < body_part::Count; ++i) {
    Transform* part = hub.transform().find(body_part::names[i]);
    if (!part) continue;
    if (auto* view = part->gameObject().getComponent<MeshRenderer>()) view->setEnabled(false);
    const avatar_rig::PartLayout& l = avatar_rig::parts[static_cast<size_t>(i)];
    SkinnedMeshRenderer::Bone bone{part, PrimitiveKind::Box, Bounds{Vec3(0), l.size * 0.5f}};
    if (l.shape == avatar_rig::Shape::Sphere) bone = {part, PrimitiveKind::Sphere, Bounds{Vec3(0), Vec3(l.size.x)}};
    if (l.shape == avatar_rig::Shape::Capsule)
      bone = {part, PrimitiveKind::Capsule, Bounds{Vec3(0), Vec3(l.size.x, l.size.y * 0.5f, l.size.x)}};
    skin->bones.push_back(bone);
  }
}

PlayerSettings* avatar(Engine& e, GameControl& gc, Transform& root, int side, bool bot, float x,
                       const HammerSounds& sounds, Joystick* stick) {
  AvatarOptions o;
  o.side = side;
  o.bot = bot;
  o.game = 1;
  o.position = Vec3(x, 0, 0);
  o.parent = &root;
  o.gameControl = &gc;
  o.name = bot ? "HammerBot" : (side == 1 ? "HammerPlayer1" : "HammerPlayer2");
  o.joystick = stick;
  GameObject* g = buildPartyAvatar(e, o);
  auto* hub = g->getComponent<PlayerSettings>();
  if (stick && hub->aprController) steerWith(*stick, *hub->aprController);
  dressParts(*hub);
  buildHammer(e, *hub, sounds);
  if (bot) g->setActive(false);
  return hub;
}

void buildBot(Engine& e, Transform& root, GameControl& gc) {
  auto* bot = e.createObject("hammerBot", &root)->addComponent<BotController>();
  PlayerSettings* body = gc.playerSettingsHammerBot.get();
  bot->targetPlayer = gc.playerSettingsHammer1->rootTransform;
  bot->Root = body->rootTransform;
  bot->rootRigid = body->rootRigid;
  bot->aprController = body->aprController;
  bot->moveSpeed = kBotSpeed;
  bot->moveLerp = kBotLerp;
  gc.hammerBot = bot;
}

}  // namespace

GameObject* buildHammerField(Engine& e, GameControl& gc, const HammerFieldLayout& l, const HammerSticks& sticks) {
  e.beginBuild();
  GameObject* root = e.createObject("hammerGame");
  root->setActive(false);
  Transform& t = root->transform();
  gc.hammerGame = root;
  if (gc.chicken) fillChickenTemplate(e, *gc.chicken);
  const Vec3 floorSize(2 * l.halfWidth + 4, 1, 2 * l.halfDepth + 4);
  addView(*buildGroundFloor(e, Vec3(0), floorSize, &t), PrimitiveKind::Box, floorSize, kFloorColour);
  gc.walls.clear();
  buildWalls(e, t, gc, l);
  HammerSounds sounds = buildSounds(e, t, gc);
  auto* set = e.createObject("HammerSet", &t)->addComponent<HammerSet>();
  set->bonusMintime = 3;
  set->bonusMaxTime = 6;
  set->bonusBornSound = sounds.bonusBorn;
  buildProps(e, t, *set, gc);
  buildPickups(e, t, *set);
  gc.playerSettingsHammer1 = avatar(e, gc, t, 1, false, -l.startX, sounds, sticks.player1);
  gc.playerSettingsHammer2 = avatar(e, gc, t, 2, false, l.startX, sounds, sticks.player2);
  gc.playerSettingsHammerBot = avatar(e, gc, t, 2, true, l.startX, sounds, nullptr);
  buildBot(e, t, gc);
  e.endBuild();
  return root;
}

}  // namespace pd
