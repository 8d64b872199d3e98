/*
 * Builds the whole bomber yard under one root object that starts switched off: walls and floor,
 * crates, the bomb, two tanks, pickups, the clock and the shell stock. buildBomberField calls the
 * builders in the order their results are needed: the bomb and the tanks are wired to each other,
 * the clock must exist before the pickups that point to it, and the shells need both tanks and the
 * bomb. The match controller receives references to the main pieces along the way. Fire buttons
 * and the clock's text depend on the scene's interface; where that is absent a warning is logged
 * and the build goes on.
 */
#include "scenes/bomber/bomber_field.h"

#include <string>

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/controls/game_button_scene.h"
#include "core/match/game_control.h"
#include "minigames_first/bomber/bomb_bonus_move.h"
#include "minigames_first/bomber/bomber_control.h"
#include "minigames_first/bomber/roof_bomb.h"
#include "minigames_first/bomber/tank_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/avatar/party_avatar.h"
#include "scenes/bomber/bomber_clips.h"
#include "scenes/bomber/bomber_shells.h"
#include "scenes/bomber/bomber_tanks.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

namespace {

constexpr float kWallThickness = 0.4f;
constexpr float kWallHeight = 0.8f;
constexpr float kBombRadius = 0.85f;
constexpr float kBombReach = 1.0f;  // the bomb's trigger, a little wider than its shell
constexpr float kBombMass = 2.5f;
constexpr float kCrateSize = 0.6f;
constexpr float kPickupRadius = 0.35f;
constexpr float kPickupSpeed = 1.2f;

constexpr Color kFloorColour{0.5f, 0.6f, 0.38f};
constexpr Color kWallColour{0.6f, 0.55f, 0.48f};
constexpr Color kNearWallColour{0.6f, 0.55f, 0.48f, 0.3f};
constexpr Color kBombColour{0.12f, 0.12f, 0.14f};
constexpr Color kTntColour{0.8f, 0.72f, 0.15f};

// The walls stop shells and crates; their "Wall" zones, a little wider,
// turn the wandering pickups about before they touch.
void buildBounds(Engine& e, Transform& root, const BomberFieldLayout& l) {
  // The layout's half sizes describe the open yard inside the walls, and z is its middle line,
  // which need not be the world's zero.
  const float w = l.halfWidth, d = l.halfDepth, t = kWallThickness, h = kWallHeight, z = l.centreZ;
  struct Side {
    const char* name;
    Vec3 centre, size;
    bool near;
  };
  // Each centre is pushed out by half the thickness, so the inner faces lie exactly on the yard's
  // edge: with a half width of 5 and a thickness of 0.4 the left wall is centred at -5.2 and faces
  // inward at -5. Every wall is longer than the yard by one thickness at each end, which closes
  // the corners.
  const Side sides[] = {
      {"WallLeft", {-w - t / 2, h / 2, z}, {t, h, 2 * d + 2 * t}, false},
      {"WallRight", {w + t / 2, h / 2, z}, {t, h, 2 * d + 2 * t}, false},
      {"WallFar", {0, h / 2, z + d + t / 2}, {2 * w + 2 * t, h, t}, false},
      {"WallNear", {0, h / 2, z - d - t / 2}, {2 * w + 2 * t, h, t}, true},
  };
  for (const Side& s : sides) {
    GameObject* wall = taggedBox(e, root, s.name, "Wall", s.centre, s.size, false);
    addView(*wall, PrimitiveKind::Box, s.size, s.near ? kNearWallColour : kWallColour);
    // The zone shares the wall's centre and tag, and the extra 0.6 in x and z makes it stand out
    // 0.3 beyond each face. Its height is unchanged.
    taggedBox(e, root, std::string(s.name) + "Zone", "Wall", s.centre, s.size + Vec3(0.6f, 0, 0.6f), true);
  }
  // The floor runs 1 past the yard's edge on every side, so it reaches under the walls, and its
  // top face is at y 0, the height the crates and the bomb are placed against.
  const Vec3 floor(2 * w + 2, 1, 2 * d + 2);
  GameObject* ground = buildGroundFloor(e, Vec3(0, 0, z), floor, &root);
  addView(*ground, PrimitiveKind::Box, floor, kFloorColour);
}

// Each tank's shells leave through a "Box" zone over its front: a shell
// that walks out of one stops walking until it lands again.
void buildBoxZones(Engine& e, Transform& root, const BomberFieldLayout& l) {
  // Covers the tanks' track with 1 to spare at either end: a half track of 4 gives a zone 10 wide.
  const float reach = 2 * l.trackHalf + 2;
  // Above a walking shell's head: only shells still in flight pass it.
  const Vec3 size(reach, 0.7f, 0.6f);
  // Each zone lies 1.35 from its tank's line toward the middle of the yard. Centred at height 1.3
  // and 0.7 tall, it spans 0.95 to 1.65.
  taggedBox(e, root, "BoxNear", "Box", Vec3(0, 1.3f, l.centreZ - l.trackZ + 1.35f), size, true);
  taggedBox(e, root, "BoxFar", "Box", Vec3(0, 1.3f, l.centreZ + l.trackZ - 1.35f), size, true);
}

void buildCrates(Engine& e, Transform& root, const BomberFieldLayout& l) {
  // The crates stand on opposite sides and are shifted 0.4 in opposite directions along z, so the
  // arrangement is the same seen from either tank.
  const Vec3 at[] = {{-2.6f, 0, l.centreZ + 0.4f}, {2.6f, 0, l.centreZ - 0.4f}};
  int i = 0;
  for (const Vec3& p : at) {
    GameObject* crate = e.createObject("tntBox" + std::to_string(i++), &root);
    crate->tag = "tntBox";
    // Lifted by half its size, so its underside rests on the floor.
    crate->transform().setLocalPosition(p + Vec3(0, kCrateSize / 2, 0));
    crate->addComponent<BoxCollider>()->setSize(Vec3(kCrateSize));
    auto* rb = crate->addComponent<Rigidbody>();
    // The drag brings a shoved crate to a halt, and frozen rotation makes it slide rather than
    // tumble.
    rb->setDrag(2);
    rb->setConstraints(RigidbodyConstraints::FreezeRotation);
    addView(*crate, PrimitiveKind::Box, Vec3(kCrateSize), kTntColour);
  }
}

AnimationClip scaleClip(const char* name, float from, float to) { return bomber_clips::scale(name, from, to, 0.4f); }

// A heavy ball that slides where shells and crates shove it, with a wider
// trigger that finds the tanks' zones and avatars.
roofBomb* buildBomb(Engine& e, Transform& root, const BomberFieldLayout& l) {
  // The parts are split over several objects so that they can move apart from each other. The root
  // holds the body, the solid shell and the scale clips; a child holds the wider trigger; another
  // holds the visible ball with its fuse and the wobble clips; a last one holds the shadow.
  GameObject* g = e.createObject("roofBomb", &root);
  const float y = kBombRadius;
  g->transform().setLocalPosition(Vec3(0, y, l.centreZ));
  g->addComponent<SphereCollider>()->setRadius(kBombRadius);
  auto* rb = g->addComponent<Rigidbody>();
  rb->setMass(kBombMass);
  rb->setDrag(1.5f);
  rb->setConstraints(RigidbodyConstraints::FreezeRotation);
  auto* bomb = g->addComponent<roofBomb>();
  // Off the halfway line as often to one side as to the other, so a round
  // nobody hits is not always a tie (which the blue side loses).
  const float c = l.centreZ;
  bomb->randomPos = {Vec3(-1, y, c - 0.4f), Vec3(1, y, c - 0.4f), Vec3(-1, y, c + 0.4f), Vec3(1, y, c + 0.4f)};
  GameObject* reach = e.createObject("BombReach", &g->transform());
  auto* trigger = reach->addComponent<SphereCollider>();
  trigger->setRadius(kBombReach);
  trigger->setTrigger(true);
  auto* scale = g->addComponent<Animation>();
  scale->playAutomatically = false;
  // The clips come in pairs, the second starting at the scale where the first ends: 1 to 1.5 and
  // back to 1, or 1 to 0.7 and back. Changing one end without the other would make the bomb jump
  // in size.
  scale->addClip(scaleClip("biggerBomb", 1, 1.5f));
  scale->addClip(scaleClip("biggerBombDown", 1.5f, 1));
  scale->addClip(scaleClip("smallerBomb", 1, 0.7f));
  scale->addClip(scaleClip("smallerBombUp", 0.7f, 1));
  bomb->scaleAnim = scale;
  GameObject* model = e.createObject("BombModel", &g->transform());
  addView(*model, PrimitiveKind::Sphere, Vec3(2 * kBombRadius), kBombColour);
  GameObject* fuse = e.createObject("Fuse", &model->transform());
  fuse->transform().setLocalPosition(Vec3(0, kBombRadius, 0));
  addView(*fuse, PrimitiveKind::Cylinder, Vec3(0.08f, 0.25f, 0.08f), Color(0.9f, 0.5f, 0.2f));
  // A second Animation on the model alone: its clips turn only the ball and the fuse, so the
  // shadow stays flat on the floor, and it does not compete with the scale clips on the root.
  auto* wobble = model->addComponent<Animation>();
  wobble->playAutomatically = false;
  AnimationClip shake{"BombAnim", 0.3f, WrapMode::Once};
  // The swing shrinks from 12 to -8 degrees and ends at 0, so the model is left upright when the
  // clip is over.
  shake.curves().localRotation = {eulerKey(0, Vec3(0)), eulerKey(0.1f, Vec3(0, 0, 12)), eulerKey(0.2f, Vec3(0, 0, -8)),
                                  eulerKey(0.3f, Vec3(0))};
  AnimationClip settle{"BombAnim2", 0.2f, WrapMode::Once};
  settle.curves().localRotation = {eulerKey(0, Vec3(0, 0, 4)), eulerKey(0.2f, Vec3(0))};
  wobble->addClip(std::move(shake));
  wobble->addClip(std::move(settle));
  bomb->bombAnim = wobble;
  GameObject* shadow = e.createObject("BombShadow", &g->transform());
  // The root sits one radius above the floor, so at normal size this puts the shadow 0.02 above
  // it, enough not to coincide with the floor's top face.
  shadow->transform().setLocalPosition(Vec3(0, -kBombRadius + 0.02f, 0));
  addView(*shadow, PrimitiveKind::Plane, Vec3(1.1f, 0.01f, 1.1f), Color(0, 0, 0, 0.35f));
  bomb->shadTransform = &shadow->transform();
  Transform& t = g->transform();
  bomb->chickSound = soundSource(e, t, "chickHit");
  bomb->chickClips = {AudioClip::make("chickHit1", 0.4f), AudioClip::make("chickHit2", 0.4f),
                      AudioClip::make("chickHit3", 0.4f)};
  bomb->hitSound = soundSource(e, t, "tankBoom", 1.2f);
  return bomb;
}

// Holds only what differs between pickups by kind. The name becomes the object's name, while the
// place in the table decides the lane and the starting side.
struct PickupKind {
  const char* name;
  Color colour;
};
constexpr PickupKind kPickups[] = {
    {"FreezerBonus", {0.6f, 0.85f, 1}},   {"FireBonus", {1, 0.4f, 0.1f}},
    {"SpeederBonus", {0.3f, 1, 0.4f}},    {"GunBiggerBonus", {0.9f, 0.3f, 0.9f}},
    {"GunSmallerBonus", {0.6f, 0.3f, 0.9f}}, {"BombBiggerBonus", {0.2f, 0.2f, 0.2f}},
    {"BombSmallerBonus", {0.7f, 0.7f, 0.7f}},
};

// The pickups cross the yard between the tanks, each on its own line,
// waiting hidden until the clock shows them.
void buildPickups(Engine& e, Transform& root, bomberControl& control, const BomberFieldLayout& l) {
  int i = 0;
  for (const PickupKind& k : kPickups) {
    GameObject* g = e.createObject(k.name, &root);
    g->tag = "Bonus";
    // Seven entries spread evenly about the middle line, from -1.2 to 1.2 in steps of 0.4. The
    // formula does not look at the table's length, so an eighth entry would go to 1.6 and the set
    // would no longer be centred.
    const float lane = -1.2f + 0.4f * static_cast<float>(i);
    // Even entries start on the left and odd ones on the right. The turn of 80 degrees either way
    // makes each face across the yard toward the other side, slightly slanted toward higher z.
    g->transform().setLocalPosition(Vec3(i % 2 ? 3.0f : -3.0f, 0.4f, l.centreZ + lane));
    g->transform().setLocalRotation(angleAxis(i % 2 ? -80.0f : 80.0f, vec3::up));
    auto* c = g->addComponent<SphereCollider>();
    c->setRadius(kPickupRadius);
    c->setTrigger(true);
    auto* rb = g->addComponent<Rigidbody>();
    rb->setUseGravity(false);
    // With gravity off and y frozen, a pickup keeps its height of 0.4 while its motion in x and z
    // stays free. Its collider is a trigger, so it does not push what it meets.
    rb->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    auto* move = g->addComponent<bombBonusMove>();
    move->rb = rb;
    move->moveSpeed = kPickupSpeed;
    move->bomberControl = &control;
    addView(*g, PrimitiveKind::Box, Vec3(0.45f), k.colour);
    g->setActive(false);
    // The list keeps the table's order, so an index into it names the same kind as the same index
    // in the table.
    control.bonuses.emplace_back(g);
    ++i;
  }
}

// Creates the round's clock and gives it the layout's round length. Its text is placed under the
// match controller's time panel, anchored at the top centre and 60 below the edge; without a panel
// the text reference is left unset.
bomberControl* buildClock(Engine& e, Transform& root, GameControl& gc, const BomberFieldLayout& l) {
  GameObject* g = e.createObject("bomberControl", &root);
  auto* control = g->addComponent<bomberControl>();
  control->timeCount = l.roundSeconds;
  control->bonusWaitTime = 3;
  control->TimerCountSound = soundSource(e, g->transform(), "timerCount", 0.3f);
  control->TimerCountSoundClip = AudioClip::make("timerCount", 0.3f);
  if (GameObject* panel = gc.bombTimePanel.get()) {
    RectTransform* r = ui::createElement(e, "bombTimeText", panel->transform(), {160, 80});
    r->setAnchors({0.5f, 1}, {0.5f, 1});
    r->setAnchoredPosition({0, -60});
    auto* text = r->gameObject().addComponent<Text>();
    text->fontSize = 30;
    text->color = Color::white();
    control->timeText = text;
  } else {
    log::warning("bomber", "the scene has no bomb time panel; the clock runs unseen");
  }
  return control;
}

// Centres a caption on the button. The label is a child of the button, so it moves and hides
// together with it.
void label(Engine& e, GameObject& button) {
  RectTransform* r = ui::createElement(e, button.name + "Label", button.transform(), {150, 60});
  r->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->setAnchoredPosition({0, 0});
  auto* t = r->gameObject().addComponent<Text>();
  t->text = "FIRE";
  t->color = Color(0.1f, 0.1f, 0.12f);
}

// Lets the on-screen buttons fire the tanks. The buttons are found through the controls object's
// GameButton_Scene; if either is absent, nothing is bound and the function returns after the
// warning.
void bindFireButtons(Engine& e, GameControl& gc, tankControl& tank1, tankControl& tank2) {
  GameObject* ui = gc.ControlUI.get();
  auto* layout = ui ? ui->getComponent<GameButton_Scene>() : nullptr;
  if (!layout) {
    log::warning("bomber", "the scene has no game buttons; the tanks fire by keys only");
    return;
  }
  // Each tank has two buttons, a normal and a reversed one, and both fire the same tank. An empty
  // slot is skipped, so a scene may provide only some of the four.
  const std::pair<Ref<GameObject>*, tankControl*> sets[] = {
      {&layout->GameBomberButtonP1, &tank1},
      {&layout->GameBomberButtonP2, &tank2},
      {&layout->GameBomberButtonP1Reverse, &tank1},
      {&layout->GameBomberButtonP2Reverse, &tank2},
  };
  for (auto [set, tank] : sets) {
    GameObject* g = set->get();
    if (!g) continue;
    g->addComponent<EventTrigger>()->pointerDown.bind(tank, "GunFireButton");
    label(e, *g);
  }
}

// Gives the bomb both sides' pieces. Fields without a suffix belong to side 1 and those with p2 to
// side 2; the bot's come from the second tank, since the computer plays only there. Both players
// and the second tank's bot must exist, because their objects are read without a check. The model
// lists are appended to, so this is meant to run once per bomb.
void wireBomb(roofBomb& bomb, const BuiltTank& one, const BuiltTank& two) {
  bomb.tank1 = one.tank;
  bomb.tank2 = two.tank;
  bomb.player1 = one.player;
  bomb.player2 = two.player;
  bomb.playerBot = two.bot;
  for (GameObject* m : one.models) bomb.tankModel.emplace_back(m);
  for (GameObject* m : two.models) bomb.tankModelp2.emplace_back(m);
  bomb.tankBoom = one.wreck;
  bomb.tankBoomp2 = two.wreck;
  bomb.playerTank = &one.player->gameObject();
  bomb.playerTanKp2 = &two.player->gameObject();
  bomb.playerTankBot = &two.bot->gameObject();
  bomb.RocketPlayer = one.blast;
  bomb.RocketPlayerp2 = two.blast;
  bomb.RocketPlayerBot = two.blastBot;
}

// The party camera rides 16 up and -12 times the tanks' summed depths
// along z once the bomber starts (half of each, as it follows the
// midpoint). Starting it there shows the yard from the first frame instead
// of after a long glide from the world's middle.
void placeCamera(GameControl& gc, const BomberFieldLayout& l) {
  constexpr float kRigHeight = 16, kDepthFactor = -12;
  // The tanks stand at equal distances before and behind the middle, so their depths add up to
  // twice centreZ whatever the track distance. A centreZ of 1 therefore puts the camera at z -12.
  // Without a camera the step is skipped.
  if (cameraFollow* cam = gc.camControl.get())
    cam->transform().setPosition(Vec3(0, kRigHeight, 0.5f * kDepthFactor * 2 * l.centreZ));
}

}  // namespace

GameObject* buildBomberField(Engine& e, GameControl& gc, const BomberFieldLayout& l, const BomberSticks& sticks) {
  ensureAvatarPhysics(e);
  e.beginBuild();
  GameObject* root = e.createObject("bomberGame");
  // Switched off before anything is added and returned that way, so the caller or the match has to
  // activate it to start play.
  root->setActive(false);
  Transform& t = root->transform();
  gc.bomberGame = root;
  buildBounds(e, t, l);
  buildBoxZones(e, t, l);
  buildCrates(e, t, l);
  roofBomb* bomb = buildBomb(e, t, l);

  // Side 1 gets the near line, at lower z, and side 2 the far one.
  BuiltTank one = buildTank(e, gc, t, {1, l.centreZ - l.trackZ, l.trackHalf}, sticks.player1);
  BuiltTank two = buildTank(e, gc, t, {2, l.centreZ + l.trackZ, l.trackHalf}, sticks.player2);
  wireBomb(*bomb, one, two);
  // The link runs both ways: the bomb already knows the tanks from wireBomb, and here each tank
  // learns where the bomb is.
  for (tankControl* tank : {one.tank, two.tank}) tank->bombTransform = &bomb->transform();
  gc.playerSettingsBomber1 = one.player;
  gc.playerSettingsBomber2 = two.player;
  gc.playerSettingsBomberBot = two.bot;
  gc.botTankControl = two.tank;
  gc.roofBomb = bomb;

  bomberControl* clock = buildClock(e, t, gc, l);
  clock->roofBomb = bomb;
  gc.bomberControl = clock;
  buildPickups(e, t, *clock, l);

  GameObject* shells = e.createObject("Shells", &t);
  auto* stock = root->addComponent<BomberShells>();
  // The need is worked out from each tank's own settings, so this has to come after the tanks are
  // built. The larger result is used for both: needs of 20 and 24 give 24 of each colour.
  const int count = std::max(shellsPerColour(l.roundSeconds, *one.tank), shellsPerColour(l.roundSeconds, *two.tank));
  buildShells(e, shells->transform(), *stock, count, *one.tank, *two.tank, *bomb);
  // The tanks get the same container that the shells were built under.
  for (tankControl* tank : {one.tank, two.tank}) tank->mainParent = &shells->transform();
  bindFireButtons(e, gc, *one.tank, *two.tank);
  placeCamera(gc, l);
  e.endBuild();
  return root;
}

}  // namespace pd
