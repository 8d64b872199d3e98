/*
 * Builds the finder match as one hidden object tree and hands its parts to the match controller.
 * Construction follows the pointers: the shape parent and field centre come before the avatars
 * that store them, the avatars before the turret, bombs and pickups that refer to them, and the
 * finder control before the bases and turret wired to it. The bases yield the spots in front of
 * side 2's slots, which become the computer's targets, and the computer exists before the shapes
 * that point to it. The mesh bake comes last, because a failed bake must switch off agents already
 * built.
 */
#include "scenes/finder/finder_field.h"

#include <string>
#include <vector>

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_first/finder/bomb_shape_control.h"
#include "minigames_first/finder/finder_bot_controller.h"
#include "minigames_first/finder/finder_control.h"
#include "minigames_first/finder/shape_bonus_control.h"
#include "minigames_first/finder/shape_move.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/input/joystick.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/navigation_world.h"
#include "platform/physics/configurable_joint.h"
#include "platform/render/particles.h"
#include "scenes/avatar/carry_arms.h"
#include "scenes/avatar/party_avatar.h"
#include "scenes/finder/finder_parts.h"
#include "scenes/finder/finder_tuning.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/party/key_stick.h"

namespace pd {

namespace {

using namespace finder_tuning;

constexpr Color kFloorColour{0.62f, 0.66f, 0.72f};
constexpr Color kWallColour{0.45f, 0.48f, 0.55f};
constexpr Color kNearWallColour{0.45f, 0.48f, 0.55f, 0.3f};
// Arms held out low in front, a shape between the hands.
const Quat kHoldArm = angleAxis(70, vec3::right);
// Where the shape rides: in front of the chest, from the body's root.
constexpr Vec3 kHoldAt{0, -0.1f, 0.55f};

// The half extents are inner ones, so each wall is pushed out by half its thickness. By default
// the far wall is centred at z 5.7 with its inner face at 5.5. The far and near walls are longer
// by two thicknesses, 18.8 m in all, which closes the corners that the side walls leave open.
void buildWalls(Engine& e, Transform& root, const FinderFieldLayout& l) {
  const float w = l.halfWidth, d = l.halfDepth, t = l.wallThickness, h = l.wallHeight;
  struct Piece {
    const char* name;
    Vec3 centre, size;
  };
  const Piece pieces[] = {
      {"WallFar", {0, h / 2, d + t / 2}, {2 * w + 2 * t, h, t}},
      {"WallNear", {0, h / 2, -d - t / 2}, {2 * w + 2 * t, h, t}},
      {"WallLeft", {-w - t / 2, h / 2, 0}, {t, h, 2 * d}},
      {"WallRight", {w + t / 2, h / 2, 0}, {t, h, 2 * d}},
  };
  for (const Piece& p : pieces) {
    // The camera looks over the near wall; drawn solid it would hide the
    // strip of field behind it.
    const bool near = p.centre.z < -d;
    addView(*taggedBox(e, root, p.name, "Wall", p.centre, p.size, false), PrimitiveKind::Box, p.size,
            near ? kNearWallColour : kWallColour);
  }
}

// The hold pose is written after carryWithArms, so it stands whatever that call sets. Both arms
// take the same rotation.
void holdWithArms(PlayerSettings& hub) {
  carryWithArms(hub);
  hub.targetQuatRight2 = hub.targetQuatLeft2 = kHoldArm;
}

// Makes one avatar of the triplet and fills in what carrying shapes needs. `shapes` and `centre`
// are kept by pointer and shared by all three avatars, so they must live as long as the avatars
// do.
PlayerSettings* avatar(Engine& e, GameControl& gc, Transform& root, int side, bool bot, float x, Joystick* stick,
                       Transform& shapes, Transform& centre) {
  // The bot test comes first because the computer is also side 2; by side alone it would be named
  // as player 2.
  const std::string name = bot ? "FinderBot" : (side == 1 ? "FinderPlayer1" : "FinderPlayer2");
  GameObject* g = buildPartyAvatar(e, {.side = side,
                                       .bot = bot,
                                       .position = Vec3(x, 0, 0),
                                       .game = 8,
                                       .name = name,
                                       .parent = &root,
                                       .gameControl = &gc,
                                       .joystick = stick});
  auto* hub = g->getComponent<PlayerSettings>();
  if (stick && hub->aprController) steerWith(*stick, *hub->aprController);
  holdWithArms(*hub);
  // Hangs on the body's root, not on the avatar object, so a held shape follows the moving body.
  GameObject* hold = e.createObject("ShapeHold", hub->rootTransform.get());
  hold->transform().setLocalPosition(kHoldAt);
  hub->shapeHoldPos = &hold->transform();
  hub->shapeMainParent = &shapes;
  hub->centerPos = &centre;
  hub->shapeFreeForce = shapeFreeForce;
  hub->freezeTime = freezeTime;
  hub->lowVelocity = lowVelocity;
  hub->highVelocity = highVelocity;
  Transform& at = hub->rootTransform->gameObject().transform();
  hub->shapeTakeSound = soundSource(e, at, "shapeTakeSound", 0.3f);
  hub->shapeFitSound = soundSource(e, at, "shapeFitSound", 0.4f);
  hub->shapeFalseSound = soundSource(e, at, "shapeFalseSound", 0.3f);
  hub->shapeDragSound = soundSource(e, at, "shapeDragSound", 1);
  hub->shapeDragSound->loop = true;
  hub->bonusTakeSound = soundSource(e, at, "bonusTakeSound", 0.4f);
  hub->movePart = particles(e, at, "movePart", true);
  hub->sparkPart = particles(e, at, "sparkPart", false);
  // Unlike the two effects above, this one hangs on the field's root and so does not move with the
  // body. Player 2 and the computer are both side 2, so two objects here are named
  // "bonusGetPart2".
  hub->bonusGetPart = particles(e, root, "bonusGetPart" + std::to_string(side), false);
  // Player 2 and the computer start at the same point, so the computer stays switched off until it
  // is wanted. It is fully set up first.
  if (bot) g->setActive(false);
  return hub;
}

// Needs a finished avatar, whose rootTransform is followed unchecked, and the filled slot fronts.
// The controller goes on the body's root, beside the joint it looks up there.
finderBotController* buildBot(PlayerSettings& body, const SlotFronts& fronts) {
  auto* bot = body.rootTransform->gameObject().addComponent<finderBotController>();
  bot->aprController = body.aprController;
  bot->rootTransform = body.rootTransform;
  bot->rootRigid = body.rootRigid;
  bot->rootJoint = body.rootTransform->gameObject().getComponent<ConfigurableJoint>();
  // Row 1 is side 2, the computer's side, and the columns run by kind - 1. Reordering the slots in
  // buildBases would send it to the wrong ones.
  bot->targetCube = fronts[1][0];
  bot->targetTria = fronts[1][1];
  bot->targetStar = fronts[1][2];
  bot->targetCircle = fronts[1][3];
  bot->moveSpeed = botMoveSpeed;
  bot->moveLerp = botMoveLerp;
  bot->turnSpeed = botTurnSpeed;
  bot->minWaitTime = botMinWait;
  bot->maxWaitTime = botMaxWait;
  body.finderBotController = bot;
  return bot;
}

// Each side's shapes start in its own half, two of each kind, clear of the
// bases and the avatars' starts.
std::vector<Vec3> shapeStarts(const FinderFieldLayout& l, int side) {
  // The x values repeat every three shapes and the z values every four, so no pair comes twice
  // within eight. The 7.4 is the default half width less the base depth, which makes the scale 1
  // there. Shape 4 on side 2 then starts at x 4, z -3.3 + 0.35 = -2.95.
  std::vector<Vec3> at;
  const float sign = side == 1 ? -1.0f : 1.0f;
  const float xs[] = {2, 4, 6.2f};
  const float zs[] = {-0.6f, -0.2f, 0.2f, 0.6f};
  for (int i = 0; i < 8; ++i) {
    const float x = xs[i % 3] * (l.halfWidth - l.baseDepth) / 7.4f;
    at.emplace_back(sign * x, 0, zs[i % 4] * l.halfDepth + (i < 4 ? 0.0f : 0.35f));
  }
  return at;
}

// Returns early when the bake succeeds. Otherwise each shape's agent is disabled, since it would
// have no mesh to walk on.
void bake(Engine& e, const FinderFieldLayout& l, const std::vector<shapeMove*>& shapes) {
  NavigationWorld& nav = e.module<NavigationWorld>();
  // The box is given as centre and half extents, so its top is at y 0, level with the floor.
  // Leaving out the base depth keeps the roaming shapes off the slots: the mesh ends at x 7.4 by
  // default.
  nav.addWalkableBox(Vec3(0, -0.25f, 0), Vec3(l.halfWidth - l.baseDepth, 0.25f, l.halfDepth));
  if (nav.bake(l.bake)) return;
  for (shapeMove* s : shapes)
    if (s->agent) s->agent->setEnabled(false);
}

}  // namespace

GameObject* buildFinderField(Engine& e, GameControl& gc, const FinderFieldLayout& l, const FinderSticks& sticks) {
  e.beginBuild();
  GameObject* root = e.createObject("finderGame");
  // Hidden before anything hangs under it, so the parts are added beneath a parent that is already
  // off.
  root->setActive(false);
  Transform& t = root->transform();
  gc.finderGame = root;
  // The extra 2 m reach 1 m past each inner face, more than the 0.4 m walls, so the walls stand on
  // floor too.
  const Vec3 floorSize(2 * l.halfWidth + 2, 1, 2 * l.halfDepth + 2);
  addView(*buildGroundFloor(e, Vec3(0), floorSize, &t), PrimitiveKind::Box, floorSize, kFloorColour);
  buildWalls(e, t, l);

  Transform& shapes = e.createObject("Shapes", &t)->transform();
  Transform& centre = e.createObject("FieldCentre", &t)->transform();
  PlayerSettings* p1 = avatar(e, gc, t, 1, false, -l.startX, sticks.player1, shapes, centre);
  PlayerSettings* p2 = avatar(e, gc, t, 2, false, l.startX, sticks.player2, shapes, centre);
  PlayerSettings* cpu = avatar(e, gc, t, 2, true, l.startX, nullptr, shapes, centre);
  gc.playerSettingsFinder1 = p1;
  gc.playerSettingsFinder2 = p2;
  gc.playerSettingsFinderBot = cpu;
  const FinderAvatars avatars{p1, p2, cpu};

  auto* control = e.createObject("finderControl", &t)->addComponent<finderControl>();
  control->gameControl = &gc;
  control->bonusWaitMin = bonusWaitMin;
  control->bonusWaitMax = bonusWaitMax;
  gc.finderControl = control;
  const SlotFronts fronts = buildBases(e, t, *control, l);
  finderBotController* bot = buildBot(*cpu, fronts);
  gc.finderBotController = bot;
  buildTurret(e, t, *control, avatars, l);

  // The bombs lie on the middle line x 0, equally far from both sides. With the default depth,
  // 0.45 * 2 * 5.5 * 0.8 puts the outer two at z -3.96 and 3.96.
  for (float z : {-0.45f, 0.0f, 0.45f})
    gc.bombShapes.emplace_back(buildBombShape(e, t, Vec3(0, 0, z * 2 * l.halfDepth * 0.8f), avatars));

  Transform& pickups = e.createObject("Pickups", &t)->transform();
  control->fireBonus = buildPickup(e, pickups, PickupKind::Freeze, avatars);
  control->speedBonus = buildPickup(e, pickups, PickupKind::Speed, avatars);
  control->guardBonus = buildPickup(e, pickups, PickupKind::Guard, avatars);
  for (const Ref<ShapeBonusControl>& b : {control->fireBonus, control->speedBonus, control->guardBonus})
    control->bonuses.emplace_back(&b->gameObject());
  // These spots are fixed metres and do not scale with the layout, so a field needs half extents
  // of more than 3 m to hold them.
  for (const Vec3& spot : {Vec3(-3, 0, 3), Vec3(3, 0, -3), Vec3(-3, 0, -3), Vec3(3, 0, 3)}) {
    GameObject* s = e.createObject("BonusSpot", &t);
    s->transform().setLocalPosition(spot);
    control->bonusBornPoses.emplace_back(&s->transform());
  }

  std::vector<shapeMove*> all;
  for (int side = 1; side <= 2; ++side) {
    int i = 0;
    for (const Vec3& at : shapeStarts(l, side)) {
      // Halving the index gives two shapes of each kind: 0 and 1 are kind 1, and 6 and 7 are kind
      // 4.
      shapeMove* s = buildShape(e, shapes, side, i / 2 + 1, at);
      ++i;
      s->player1 = p1->rootTransform;
      s->player2 = p2->rootTransform;
      s->playerBot = cpu->rootTransform;
      s->gameControl = &gc;
      // Only side 2's shapes are linked with the computer, in both directions, so its list holds
      // just the eight it may deliver.
      if (side == 2) {
        s->finderBotController = bot;
        bot->shapes.emplace_back(&s->transform());
      }
      all.push_back(s);
    }
  }
  bake(e, l, all);
  e.endBuild();
  return root;
}

}  // namespace pd
