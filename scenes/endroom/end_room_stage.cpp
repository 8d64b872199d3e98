/*
 * Builds the end room as one hidden object tree and fills in the references its control works
 * with. The camera, floor and backdrop come first, then three figures with poses, trophies and
 * name labels, then a row of per-game tokens. The figures' joints are copied into the control's
 * separate fields for player 1, player 2 and the computer. The overload for a party scene takes
 * the game camera from the match controller, so that camera must be set before the call.
 */
#include "scenes/endroom/end_room_stage.h"

#include <array>
#include <string>

#include "core/endroom/end_room_control.h"
#include "core/helpers/decor_motion.h"
#include "core/match/game_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "scenes/avatar/display_figure.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

namespace {

constexpr Color kFloorColour{0.62f, 0.6f, 0.55f};
constexpr Color kPodiumColour{0.8f, 0.78f, 0.72f};
constexpr Color kBackdropColour{0.45f, 0.42f, 0.58f};
constexpr Color kTrophyColour{1, 0.8f, 0.2f};
constexpr Color kPedestalColour{0.35f, 0.33f, 0.3f};
constexpr float kTrophyOverBody = 1.2f;  // metres over the body's joint: above the raised hands
constexpr float kNameHeight = 2.8f;

// What stands for each game, by game number (9 is boxing).
struct WinnerToken {
  int game;
  const char* name;
  Color colour;
};
// Each game number has to map to its own index below kWinnerObjects, or one token would replace
// another in the row. Game 11 has no entry.
constexpr WinnerToken kTokens[] = {
    {1, "WinnerHammer", {0.55f, 0.55f, 0.6f}},  {2, "WinnerSlicer", {0.3f, 0.75f, 0.3f}},
    {3, "WinnerHunter", {0.55f, 0.4f, 0.2f}},   {4, "WinnerSoccer", {0.95f, 0.95f, 0.95f}},
    {5, "WinnerCatcher", {0.95f, 0.9f, 0.7f}},  {6, "WinnerBomber", {0.35f, 0.45f, 0.3f}},
    {7, "WinnerShooter", {0.4f, 0.4f, 0.4f}},   {8, "WinnerFinder", {0.8f, 0.6f, 0.2f}},
    {9, "WinnerBoxing", {0.7f, 0.65f, 0.2f}},   {10, "WinnerDrop", {0.6f, 0.6f, 0.2f}},
    {12, "WinnerRestaurant", {0.9f, 0.6f, 0.2f}}, {13, "WinnerRunner", {0.3f, 0.7f, 0.7f}},
    {14, "WinnerFighter", {0.7f, 0.5f, 0.7f}},  {15, "WinnerSniper", {0.3f, 0.35f, 0.3f}},
};
constexpr size_t kWinnerObjects = 16;  // entries 10 and 11 stand for no game

GameObject* prop(Engine& e, Transform& parent, const std::string& name, const Vec3& at, const Vec3& size,
                 Color colour, bool active = true) {
  GameObject* g = e.createObject(name, &parent);
  g->transform().setLocalPosition(at);
  addView(*g, PrimitiveKind::Box, size, colour);
  if (!active) g->setActive(false);
  return g;
}

// The winner hops with both arms up; the loser hangs head and arms.
void addPoses(Animation& anim) {
  using namespace body_part;
  // Position keys set the local position outright, so the hop is added to the rest position; a
  // bare offset would drag the body to its parent's origin.
  const Vec3 rest = displayRestPosition(Root);
  AnimationClip win{"EndWinnerAnim", 0.8f, WrapMode::Loop};
  // Up 0.25 m at 0.2 s, down at 0.4 s, then standing until 0.8 s. The first and last keys match,
  // so the loop has no jump.
  win.curves(displayPartPath(Root)).localPosition = {
      {0, rest}, {0.2f, rest + Vec3(0, 0.25f, 0)}, {0.4f, rest}, {0.8f, rest}};
  // The arms are mirrored by the sign of the roll and reach their widest, 165 degrees, at 0.4 s as
  // the body lands.
  win.curves(displayPartPath(UpperRightArm)).localRotation = {eulerKey(0, {0, 0, 150}), eulerKey(0.4f, {0, 0, 165}),
                                                              eulerKey(0.8f, {0, 0, 150})};
  win.curves(displayPartPath(UpperLeftArm)).localRotation = {eulerKey(0, {0, 0, -150}),
                                                             eulerKey(0.4f, {0, 0, -165}),
                                                             eulerKey(0.8f, {0, 0, -150})};
  anim.addClip(std::move(win));

  // ClampForever holds the last key, so the loser stays slumped after 0.6 s instead of
  // straightening up.
  AnimationClip lose{"EndLoserAnim", 0.6f, WrapMode::ClampForever};
  // Turns one joint from no rotation to `to` over the whole clip, so all four joints arrive
  // together.
  auto slump = [&](int part, const Vec3& to) {
    lose.curves(displayPartPath(part)).localRotation = {eulerKey(0, Vec3(0)), eulerKey(0.6f, to)};
  };
  slump(Body, {20, 0, 0});
  slump(Head, {30, 0, 0});
  slump(UpperRightArm, {-12, 0, 4});
  slump(UpperLeftArm, {-12, 0, -4});
  anim.addClip(std::move(lose));
  anim.playAutomatically = false;
}

// What one built figure hands back for wiring into the room; the pointers refer to objects that
// live in the scene, not to copies.
struct Figure {
  DisplayFigure body;
  Animation* anim;
  GameObject* trophy;
  GameObject* name;
};

Figure figure(Engine& e, Transform& stage, const char* name, int side, float x, const char* label, bool active) {
  DisplayFigureOptions o;
  o.name = name;
  o.side = side;
  o.position = Vec3(x, 0, 0);
  o.yawDegrees = 180;  // facing the room's camera
  o.parent = &stage;
  o.active = active;
  Figure f{buildDisplayFigure(e, o), nullptr, nullptr, nullptr};
  f.anim = f.body.root->addComponent<Animation>();
  addPoses(*f.anim);
  Transform& root = f.body.root->transform();
  // Held up: it hops with the body.
  f.trophy = prop(e, f.body.parts[body_part::Body]->transform(), std::string("Trophy") + name,
                  Vec3(0, kTrophyOverBody, 0), Vec3(0.35f, 0.45f, 0.35f), kTrophyColour, false);
  // Parented to the figure's root, so hiding a figure hides its label as well.
  f.name = e.createObject(std::string("Name") + name, &root);
  f.name->transform().setLocalPosition(Vec3(0, kNameHeight, 0));
  f.name->addComponent<Text>()->text = label;
  return f;
}

// Slot i receives the figure part named by anchorPart[i], so callers must list the room's fields
// in that order: head, body, right arm, left arm, right leg, left leg, right foot, left foot,
// upper part before lower. All slots have the same type, so a swapped pair would still compile and
// drive the wrong limb.
void wireParts(const DisplayFigure& f, std::array<Ref<GameObject>*, 12> slots) {
  for (size_t i = 0; i < slots.size(); ++i) *slots[i] = f.parts[body_part::anchorPart[i]];
}

// A pedestal with the game's token; the hammer's is a hammer.
GameObject* winnerObject(Engine& e, Transform& row, const WinnerToken& t) {
  GameObject* g = e.createObject(t.name, &row);
  // The pedestal stands on the stage with its top at 0.4 m. The token spans 0.425 to 0.875 m, just
  // clear of it; the hammer's stick starts at 0.4 m and its head overlaps the stick's upper end.
  prop(e, g->transform(), "Pedestal", Vec3(0, 0.2f, 0), Vec3(0.6f, 0.4f, 0.6f), kPedestalColour);
  if (t.game == 1) {
    prop(e, g->transform(), "Stick", Vec3(0, 0.75f, 0), Vec3(0.08f, 0.7f, 0.08f), Color(0.55f, 0.4f, 0.25f));
    prop(e, g->transform(), "Head", Vec3(0, 1.15f, 0), Vec3(0.5f, 0.25f, 0.25f), t.colour);
  } else {
    prop(e, g->transform(), "Token", Vec3(0, 0.65f, 0), Vec3(0.45f), t.colour);
  }
  // The tokens share one spot in the row, so each starts hidden; two shown together would overlap.
  g->setActive(false);
  return g;
}

void buildWinnerObjects(Engine& e, Transform& stage, endRoomControl& room) {
  GameObject* row = e.createObject("WinnerObjects", &stage);
  // Midway between the figures and 0.8 m nearer the camera.
  row->transform().setLocalPosition(Vec3(0, 0, -0.8f));
  // Starting from empty references lets the loop below tell which entries got no token.
  room.winnerObjects.assign(kWinnerObjects, Ref<GameObject>());
  for (const WinnerToken& t : kTokens)
    room.winnerObjects[static_cast<size_t>(endRoomControl::winnerObjectIndex(t.game))] =
        winnerObject(e, row->transform(), t);
  // Entries without a token get an empty hidden object, so an index into the list finds an object
  // whichever of the sixteen it is.
  for (size_t i = 0; i < kWinnerObjects; ++i)
    if (!room.winnerObjects[i]) {
      GameObject* none = e.createObject("WinnerObject" + std::to_string(i), &row->transform());
      none->setActive(false);
      room.winnerObjects[i] = none;
    }
}

GameObject* buildCamera(Engine& e, Transform& room, const EndRoomLayout& l) {
  GameObject* cam = e.createObject("EndRoomCamera", &room);
  cam->tag = "MainCamera";
  // With the default layout the view at the figures, 8 m away, reaches from about 1.1 m below the
  // floor to 3.3 m above it (2 + 8 × tan 9°), which keeps the names at 2.8 m in the picture.
  // Lowering the camera or pitching it further down can cut them off.
  cam->transform().setLocalPosition(Vec3(0, l.cameraHeight, -l.cameraDistance));
  cam->transform().setLocalEulerAngles(Vec3(l.cameraPitch, 0, 0));
  cam->addComponent<Camera>()->fieldOfView = l.cameraFieldOfView;
  cam->addComponent<AudioListener>();
  return cam;
}

}  // namespace

endRoomControl* buildEndRoomStage(Engine& e, GameControl& gc, const EndRoomLayout& l) {
  endRoomControl* room = buildEndRoomStage(e, gc.MainCamera.get(), l);
  gc.EndRoom = &room->gameObject();
  gc.endRoomControl = room;
  return room;
}

endRoomControl* buildEndRoomStage(Engine& e, GameObject* gameCamera, const EndRoomLayout& l) {
  e.beginBuild();
  GameObject* root = e.createObject("EndRoom");
  root->transform().setPosition(l.origin);
  auto* room = root->addComponent<endRoomControl>();
  room->mainCamera = gameCamera;
  Transform& r = root->transform();
  buildCamera(e, r, l);

  GameObject* group = e.createObject("basePlaneGroup", &r);
  room->basePlaneGroup = group;
  room->basePlane = prop(e, group->transform(), "basePlane", Vec3(0, -0.05f, 0), Vec3(14, 0.1f, 10), kFloorColour);
  // Podium tops lie at 0.01 m and the floor's at 0, so the two faces don't flicker against each
  // other. The default spacing of 2.6 m puts them at x = -1.3 and 1.3, under the figures.
  for (float x : {-l.figureSpacing / 2, l.figureSpacing / 2})
    prop(e, group->transform(), "Podium", Vec3(x, -0.02f, 0), Vec3(1.2f, 0.06f, 1.2f), kPodiumColour);

  GameObject* scroll = prop(e, r, "InfinityScroll", Vec3(0, 3, 3), Vec3(16, 8, 0.1f), kBackdropColour);
  auto* drift = scroll->addComponent<texture_offset2>();
  drift->ScrollX = drift->targetVel = 0.1f;
  drift->run = true;
  room->InfinityScroll = scroll;

  GameObject* stage = e.createObject("EndroomObje", &r);
  room->EndroomObje = stage;
  Transform& s = stage->transform();
  // Player 2 and the computer are both built at +half as side 2, so only one of the two should be
  // visible at a time; the computer's figure starts hidden.
  const float half = l.figureSpacing / 2;
  Figure p1 = figure(e, s, "EndFigureP1", 1, -half, "P1", true);
  Figure p2 = figure(e, s, "EndFigureP2", 2, half, "P2", true);
  // Shown instead of player 2's in one-player mode, when the room starts.
  Figure bot = figure(e, s, "EndFigureBot", 2, half, "CPU", false);
  room->animPl1 = p1.anim;
  room->animPl2 = p2.anim;
  room->animBot = bot.anim;
  room->trophyPl1 = p1.trophy;
  room->trophyPl2 = p2.trophy;
  room->trophyBot = bot.trophy;
  // The order is player 1, player 2, computer, and the labels are separate objects from the
  // figures' own references.
  room->P1ANDP2TEXT = {p1.name, p2.name, bot.name};
  // Until the wardrobe's look appliers sit on the figures, the slots name the
  // figures themselves: the room still swaps player 2's figure for the
  // computer's, dressing them does nothing, and they keep their side colours.
  room->skinControlP1 = &p1.body.root->transform();
  room->skinControlP2 = &p2.body.root->transform();
  room->skinControlBot = &bot.body.root->transform();
  wireParts(p1.body,
            {&room->Head, &room->Body, &room->UpperRightArm, &room->LowerRightArm, &room->UpperLeftArm,
             &room->LowerLeftArm, &room->UpperRightLeg, &room->LowerRightLeg, &room->UpperLeftLeg,
             &room->LowerLeftLeg, &room->RightFoot, &room->LeftFoot});
  wireParts(p2.body,
            {&room->HeadP2, &room->BodyP2, &room->UpperRightArmP2, &room->LowerRightArmP2, &room->UpperLeftArmP2,
             &room->LowerLeftArmP2, &room->UpperRightLegP2, &room->LowerRightLegP2, &room->UpperLeftLegP2,
             &room->LowerLeftLegP2, &room->RightFootP2, &room->LeftFootP2});
  wireParts(bot.body,
            {&room->HeadBOT, &room->BodyBOT, &room->UpperRightArmBOT, &room->LowerRightArmBOT,
             &room->UpperLeftArmBOT, &room->LowerLeftArmBOT, &room->UpperRightLegBOT, &room->LowerRightLegBOT,
             &room->UpperLeftLegBOT, &room->LowerLeftLegBOT, &room->RightFootBOT, &room->LeftFootBOT});
  buildWinnerObjects(e, s, *room);
  // Hidden only after everything is wired, but still before the build is closed.
  root->setActive(false);
  e.endBuild();
  return room;
}

}  // namespace pd
