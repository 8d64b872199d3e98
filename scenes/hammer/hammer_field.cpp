/*
 * Builds the whole hammer field under one hidden root and hooks it into the match controller.
 * buildHammerField runs its steps in the order their results are needed: sounds and pickups come
 * before the crates and avatars that take them, and the avatars before the computer opponent,
 * which reads two of them back from the controller. The HammerSet receives the pickups to show and
 * the crate and barrel groups, while the controller keeps the root, the walls, the avatars and the
 * bot.
 */
#include "scenes/hammer/hammer_field.h"

#include <string>

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/hammer/bot_controller.h"
#include "core/hammer/hammer_set.h"
#include "core/match/game_control.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/world.h"
#include "platform/render/renderer.h"
#include "scenes/avatar/party_avatar.h"
#include "scenes/crates/prop_templates.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/hammer/hammer_pickups.h"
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
  // Each wall is centred half a thickness outside the field, so its inner face lies exactly on the
  // layout's edge: with a half width of 9 the left wall is centred at -9.25 and spans -9.5 to -9.
  // The lengths add a thickness at both ends, so the walls overlap at the corners and leave no
  // gap.
  const Side sides[] = {
      {"WallLeft", {-w - t / 2, h / 2, 0}, {t, h, 2 * d + 2 * t}, {1, 0, 0}},
      {"WallRight", {w + t / 2, h / 2, 0}, {t, h, 2 * d + 2 * t}, {-1, 0, 0}},
      {"WallTop", {0, h / 2, d + t / 2}, {2 * w + 2 * t, h, t}, {0, 0, -1}},
      {"WallBottom", {0, h / 2, -d - t / 2}, {2 * w + 2 * t, h, t}, {0, 0, 1}},
  };
  for (const Side& s : sides) {
    GameObject* wall = taggedBox(e, root, s.name, "Wall", s.centre, s.size, false);
    wall->layer = wallLayer;
    addView(*wall, PrimitiveKind::Box, s.size, kWallColour);
    // The camera looks over the near wall; drawn solid it would hide the
    // strip of field behind it.
    if (s.inward.z > 0) wall->getComponent<MeshRenderer>()->sharedMaterial()->color = kNearWallColour;
    // Only the solid walls are listed for the controller; the zones are not.
    gc.walls.push_back(wall);
    // The zone overlaps the wall and reaches `wallOffDepth` into the field.
    Vec3 zoneSize = s.size + glm::abs(s.inward) * (2 * l.wallOffDepth);
    // The zone keeps the wall's centre and so grows both ways, which is why the depth is doubled.
    // At 0.3 the left zone is 1.1 thick and spans -9.8 to -8.7, reaching 0.3 past the inner face.
    // The added metre of height gives it half a metre more above and below the wall.
    taggedBox(e, root, std::string(s.name) + "Off", "WallOff", s.centre, zoneSize + Vec3(0, 1, 0), true);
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
  // The controller's own barrel sounds win; the single fallback keeps the list that every hammer
  // head receives from being empty.
  if (s.barrel.empty()) s.barrel = {soundSource(e, t, "barrelHit")};
  s.chickenPop = soundSource(e, t, "chickenPop");
  s.chickenPop2 = soundSource(e, t, "chickenPop2");
  s.bonusTake = soundSource(e, t, "bonusTake");
  s.gunReload = soundSource(e, t, "gunReload");
  s.gunFire = soundSource(e, t, "gunFire", 0.2f);
  s.bonusBorn = soundSource(e, t, "bonusBorn");
  return s;
}

// Crates, barrels and TNT stand taller than the hammer heads ride, so a
// head's sweep reaches them.
constexpr Vec3 kCrateSize{1, 1.3f, 1};
constexpr Vec3 kBarrelSize{0.8f, 1.3f, 0.8f};

// Gives collider and view the same size, so what is drawn is what gets hit. The prop must already
// carry a BoxCollider, since the pointer is used unchecked.
GameObject* sized(GameObject* prop, const Vec3& size, PrimitiveKind kind, Color colour) {
  prop->getComponent<BoxCollider>()->setSize(size);
  addView(*prop, kind, size, colour);
  return prop;
}

// Two crate sets and two barrel sets along the long sides, and one TNT
// crate that always stands.
void buildProps(Engine& e, Transform& root, HammerSet& set, GameControl& gc,
                const std::vector<GameObject*>& pickups) {
  // A crate lets out a chicken or one of the pickups the set never shows.
  std::vector<GameObject*> release = pickups;
  // The chicken goes in front of the pickups. A controller without one leaves the crates just the
  // pickups.
  if (gc.chicken) release.insert(release.begin(), gc.chicken.get());
  // The sign flips between the sets: set 0 has its crates at z = 3.5 and its barrels at -3.5, set
  // 1 the reverse. Crates and barrels of the same index therefore face each other across the
  // field.
  const float rows[2] = {3.5f, -3.5f};
  // Half the height of 1.3 puts a prop's foot at y = 0. Barrels and the TNT crate share that
  // height, so one y serves them all; a change to one height needs its own y.
  const float y = kCrateSize.y / 2;
  for (int i = 0; i < 2; ++i) {
    GameObject* crates = buildPropSet(e, root, ("BoxSet" + std::to_string(i)).c_str());
    GameObject* barrels = buildPropSet(e, root, ("BarrelSet" + std::to_string(i)).c_str());
    for (float x : {-5.5f, 0.0f, 5.5f}) {
      sized(buildCrate(e, crates->transform(), root, Vec3(x, y, rows[i]), release), kCrateSize, PrimitiveKind::Box,
            kCrateColour);
      // Barrels of one set share a row with the crates of the other, so they shift by 1.5 in x:
      // -4, 1.5 and 7 beside crates at -5.5, 0 and 5.5. With half widths of 0.4 and 0.5 that
      // leaves 0.6 clear between neighbours.
      sized(buildBarrel(e, barrels->transform(), root, Vec3(x + 1.5f, y, -rows[i])), kBarrelSize,
            PrimitiveKind::Capsule, kBarrelColour);
    }
    set.boxSets.push_back(crates);
    set.barrelSets.push_back(barrels);
  }
  // It joins neither of the set's lists. At z = 4.8 it stands 0.3 clear of the middle crate in the
  // row at 3.5.
  sized(buildTnt(e, root, Vec3(0, y, 4.8f)), kCrateSize, PrimitiveKind::Box, kTntColour);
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
  buildHammer(e, *hub, sounds);
  // The bot shares side 2 and the start point with the second human avatar, so it is hidden once
  // its hammer is on.
  if (bot) g->setActive(false);
  return hub;
}

// Takes its references from the controller, so the first player's avatar and the bot's avatar must
// already be stored there. The BotController sits on an object of its own under the field root,
// apart from the body it steers.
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
  // Hidden before it gets any children, so nothing built below shows until the match controller
  // turns the root on.
  root->setActive(false);
  Transform& t = root->transform();
  gc.hammerGame = root;
  if (gc.chicken) fillChickenTemplate(e, *gc.chicken);
  // The floor runs 2 past the inner edge on each side, 22 by 16 with the default layout, so the
  // walls, 0.5 thick, stand wholly over it.
  const Vec3 floorSize(2 * l.halfWidth + 4, 1, 2 * l.halfDepth + 4);
  addView(*buildGroundFloor(e, Vec3(0), floorSize, &t), PrimitiveKind::Box, floorSize, kFloorColour);
  // buildWalls only appends, so walls left from an earlier build have to go first.
  gc.walls.clear();
  buildWalls(e, t, gc, l);
  HammerSounds sounds = buildSounds(e, t, gc);
  auto* set = e.createObject("HammerSet", &t)->addComponent<HammerSet>();
  set->bonusMintime = 3;
  set->bonusMaxTime = 6;
  set->bonusBornSound = sounds.bonusBorn;
  HammerPickups pickups = buildHammerPickups(e, t);
  set->Bonuses.assign(pickups.shown.begin(), pickups.shown.end());
  buildProps(e, t, *set, gc, pickups.fromCrates);
  gc.playerSettingsHammer1 = avatar(e, gc, t, 1, false, -l.startX, sounds, sticks.player1);
  gc.playerSettingsHammer2 = avatar(e, gc, t, 2, false, l.startX, sounds, sticks.player2);
  gc.playerSettingsHammerBot = avatar(e, gc, t, 2, true, l.startX, sounds, nullptr);
  buildBot(e, t, gc);
  e.endBuild();
  return root;
}

}  // namespace pd
