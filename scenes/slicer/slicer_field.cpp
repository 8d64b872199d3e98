/*
 * Builds the slicer game's field under one hidden root: floor, walls, sounds, props, launcher,
 * three avatars and the computer's brain. Order matters: the sounds come before the launcher and
 * the avatars, which are given them, and the computer's avatar must be stored in the match
 * controller before buildBot reads it back from there. The finished brain then goes to both the
 * controller and the launcher.
 */
#include "scenes/slicer/slicer_field.h"

#include <string>

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_first/slicer/gun_control.h"
#include "minigames_first/slicer/slicer_bot_controller.h"
#include "platform/core/engine.h"
#include "platform/input/joystick.h"
#include "platform/physics/collider.h"
#include "scenes/avatar/party_avatar.h"
#include "scenes/crates/prop_templates.h"
#include "scenes/hammer/hammer_field.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/party/key_stick.h"
#include "scenes/slicer/slicer_parts.h"
#include "scenes/slicer/slicer_tuning.h"

namespace pd {

namespace {

constexpr Color kFloorColour{0.52f, 0.66f, 0.42f};
constexpr Color kWallColour{0.8f, 0.75f, 0.62f};
constexpr Color kNearWallColour{0.8f, 0.75f, 0.62f, 0.3f};
constexpr Color kCrateColour{0.58f, 0.47f, 0.32f};
constexpr Color kBarrelColour{0.45f, 0.5f, 0.55f};
constexpr Color kTntColour{0.8f, 0.72f, 0.15f};
constexpr Color kLampColour{0.55f, 0.55f, 0.5f};

// Each wall is turned so that its forward axis points into the field: the
// fruits and bombs bounce off it about that axis. Its collider reaches well
// above what is drawn, so nothing bounces out.
void buildWalls(Engine& e, Transform& root, const SlicerFieldLayout& l) {
  const float w = l.halfWidth, d = l.halfDepth, t = l.wallThickness;
  struct Side {
    const char* name;
    Vec3 centre;  // on the ground
    float yaw;    // degrees; forward = inward
    float length;
  };
  // Each centre lies half a thickness outside the field, so the inner faces stand exactly at
  // halfWidth and halfDepth. The lengths add one thickness at each end to close the corners: a
  // half width of 8 and a thickness of 1 give a far wall of 16 + 2 = 18. A yaw of 90 turns forward
  // from +z to +x, which is inward for the left wall.
  const Side sides[] = {
      {"WallLeft", {-w - t / 2, 0, 0}, 90, 2 * d + 2 * t},
      {"WallRight", {w + t / 2, 0, 0}, -90, 2 * d + 2 * t},
      {"WallFar", {0, 0, d + t / 2}, 180, 2 * w + 2 * t},
      {"WallNear", {0, 0, -d - t / 2}, 0, 2 * w + 2 * t},
  };
  for (const Side& s : sides) {
    GameObject* wall = e.createObject(s.name, &root);
    wall->tag = "Wall";
    wall->transform().setLocalPosition(s.centre + Vec3(0, l.wallHeight / 2, 0));
    wall->transform().setLocalRotation(euler(0, s.yaw, 0));
    // Length runs along the wall's own x and thickness along its z, so the yaw also lays the side
    // walls along the field's depth.
    wall->addComponent<BoxCollider>()->setSize(Vec3(s.length, l.wallHeight, t));
    GameObject* view = e.createObject("View", &wall->transform());
    // The wall's origin is at the collider's middle, so this offset brings the view's base back to
    // the ground. For a height of 10 and a view height of 2 it is 1 - 5 = -4: the view's centre
    // ends at y = 1 and it spans 0 to 2.
    view->transform().setLocalPosition(Vec3(0, l.wallViewHeight / 2 - l.wallHeight / 2, 0));
    // The camera looks over the near wall; drawn solid it would hide the
    // strip of field behind it.
    addView(*view, PrimitiveKind::Box, Vec3(s.length, l.wallViewHeight, t),
            s.yaw == 0 ? kNearWallColour : kWallColour);
  }
}

// Made once per field; the launcher and the knife of each avatar are given this same set.
SlicerSounds buildSounds(Engine& e, Transform& root) {
  Transform& t = e.createObject("SlicerSounds", &root)->transform();
  SlicerSounds s;
  s.boxHits = {soundSource(e, t, "boxHit1"), soundSource(e, t, "boxHit2")};
  s.gunShots = {soundSource(e, t, "fruitGun1", 0.4f), soundSource(e, t, "fruitGun2", 0.4f)};
  s.chickenPop = soundSource(e, t, "chickenPop");
  s.chickenPop2 = soundSource(e, t, "chickenPop2");
  return s;
}

// Crate sets or barrel sets along the side walls, clear of where the fruit
// lands; crates let out chickens only. One TNT crate and two lamp posts
// (sparks when a blade scrapes them) always stand.
void buildProps(Engine& e, Transform& root, GameControl& gc, const SlicerFieldLayout& l) {
  // What the crates let out; it stays empty when the controller has no chicken.
  std::vector<GameObject*> release;
  if (gc.chicken) release.push_back(gc.chicken.get());
  const float x = l.halfWidth - 1.2f;
  std::vector<GameObject*> boxSets, barrelSets;
  const float rows[2] = {-3, 2.5f};
  for (int i = 0; i < 2; ++i) {
    GameObject* crates = buildPropSet(e, root, ("BoxSet" + std::to_string(i)).c_str());
    GameObject* barrels = buildPropSet(e, root, ("BarrelSet" + std::to_string(i)).c_str());
    for (float side : {-1.0f, 1.0f}) {
      // Crates take row i and barrels the other one: BoxSet0 stands at z = -3 and BarrelSet0 at z
      // = 2.5, and the second pair swaps them. BoxSet0 and BarrelSet1 therefore share the same
      // spots and would overlap if shown together.
      addView(*buildCrate(e, crates->transform(), root, Vec3(side * x, 0.5f, rows[i]), release), PrimitiveKind::Box,
              Vec3(1), kCrateColour);
      addView(*buildBarrel(e, barrels->transform(), root, Vec3(side * x, 0.5f, rows[1 - i])),
              PrimitiveKind::Capsule, Vec3(0.8f, 1, 0.8f), kBarrelColour);
    }
    boxSets.push_back(crates);
    barrelSets.push_back(barrels);
  }
  buildPropSets(e, root, boxSets, barrelSets);
  addView(*buildTnt(e, root, Vec3(0, 0.5f, l.halfDepth - 1)), PrimitiveKind::Box, Vec3(1), kTntColour);
  for (float side : {-1.0f, 1.0f}) {
    GameObject* lamp = e.createObject("LampPost", &root);
    lamp->tag = "Effects";
    // Half the post's 1.5 m height, so that its foot rests at y = 0.
    lamp->transform().setLocalPosition(Vec3(side * (l.halfWidth - 0.5f), 0.75f, l.halfDepth - 0.5f));
    auto* c = lamp->addComponent<CapsuleCollider>();
    c->setRadius(0.15f);
    c->setHeight(1.5f);
    addView(*lamp, PrimitiveKind::Cylinder, Vec3(0.3f, 1.5f, 0.3f), kLampColour);
  }
}

PlayerSettings* avatar(Engine& e, GameControl& gc, Transform& root, int side, bool bot, float x,
                       const SlicerSounds& sounds, Joystick* stick) {
  AvatarOptions o;
  o.side = side;
  o.bot = bot;
  o.game = 2;
  o.position = Vec3(x, 0, -1);
  o.parent = &root;
  o.gameControl = &gc;
  o.name = bot ? "SlicerBot" : (side == 1 ? "SlicerPlayer1" : "SlicerPlayer2");
  o.joystick = stick;
  GameObject* g = buildPartyAvatar(e, o);
  auto* hub = g->getComponent<PlayerSettings>();
  // The computer's avatar is built with a null stick and skips this step; its steering comes from
  // the brain added in buildBot.
  if (stick && hub->aprController) steerWith(*stick, *hub->aprController);
  buildKnife(e, *hub, sounds);
  // The computer has player 2's side and start point, so it is switched off here to keep two
  // bodies from standing in one place when the field shows.
  if (bot) g->setActive(false);
  return hub;
}

// The computer's brain rides on its own avatar.
slicerBotController* buildBot(GameControl& gc) {
  // The brain sits on the avatar's object and so shares its active state: it is off until that
  // avatar is switched on.
  PlayerSettings* body = gc.playerSettingsSlicerBot.get();
  auto* bot = body->gameObject().addComponent<slicerBotController>();
  bot->playerSettings = body;
  bot->Root = body->rootTransform;
  bot->aprController = body->aprController;
  bot->moveSpeed = slicer_tuning::botMoveSpeed;
  bot->moveLerp = slicer_tuning::botMoveLerp;
  bot->turnSpeed = slicer_tuning::botTurnSpeed;
  return bot;
}

}  // namespace

GameObject* buildSlicerField(Engine& e, GameControl& gc, const SlicerFieldLayout& l, const SlicerSticks& sticks) {
  e.beginBuild();
  // The crates recognise the game by this name.
  GameObject* root = e.createObject("2_Slicer");
  root->setActive(false);
  Transform& t = root->transform();
  gc.slicerGame = root;
  // Done before buildProps, which lists this same chicken as what the crates release.
  if (gc.chicken) fillChickenTemplate(e, *gc.chicken);
  // The extra 4 metres leave 2 on each side, so the floor also runs under walls up to 2 metres
  // thick.
  const Vec3 floorSize(2 * l.halfWidth + 4, 1, 2 * l.halfDepth + 4);
  addView(*buildGroundFloor(e, Vec3(0), floorSize, &t), PrimitiveKind::Box, floorSize, kFloorColour);
  buildWalls(e, t, l);
  SlicerSounds sounds = buildSounds(e, t);
  buildProps(e, t, gc, l);
  GunControl* launcher = buildLauncher(e, *root, l, sounds);
  gc.gunControl = launcher;
  gc.playerSettingsSlicer1 = avatar(e, gc, t, 1, false, -l.startX, sounds, sticks.player1);
  gc.playerSettingsSlicer2 = avatar(e, gc, t, 2, false, l.startX, sounds, sticks.player2);
  gc.playerSettingsSlicerBot = avatar(e, gc, t, 2, true, l.startX, sounds, nullptr);
  slicerBotController* bot = buildBot(gc);
  gc.slicerBot = bot;
  launcher->botController = bot;
  e.endBuild();
  return root;
}

}  // namespace pd
