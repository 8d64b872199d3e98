// The boxers dressed in the real match scene, by role, look, the costume
// gates and the dressing mode: hats, body colour and whether the body
// shows. No boxer may end up invisible.
#include <string>

#include "platform/core/transform.h"

#include "core/avatar/part_tint.h"
#include "frontend/looks/random_skin_set.h"
#include "frontend/looks/skin_control.h"
#include "frontend/looks/skin_control_boxing.h"
#include "platform/render/renderer.h"
#include "tests/boxing/story/story_scene.h"

using namespace pd;

namespace {

enum class Role { Player1, Player2, Computer };

struct DressCase {
  const char* name;
  Role role;
  int look;         // stored for the boxer's side
  bool gates;       // "ifSelectDress" (and "ifSelectDress2") 1
  bool randomSkin;  // the second dressing mode
  bool hat;         // the look's hat shows (where its slot has one)
  bool material;    // the body wears the look's colour
  bool bodyShown;
};

class Dressing : public pd::test::StoryScene, public ::testing::WithParamInterface<DressCase> {};

TEST_P(Dressing, HatsMaterialAndBody) {
  const DressCase& c = GetParam();
  e.store().setInt(keys::ifSelectDress, c.gates ? 1 : 0);
  e.store().setInt(keys::ifSelectDress2, c.gates ? 1 : 0);
  e.store().setInt(c.role == Role::Player1 ? keys::DressNumber : keys::DressNumber2, c.look);
  load(c.role == Role::Computer ? 1 : 0);
  playerControllerBoxing& p = c.role == Role::Player1 ? *gc->player1 : side2();
  SkinControlBoxing& skin = *p.gameObject().getComponent<SkinControlBoxing>();
  if (c.randomSkin) {
    for (const auto& h : skin.hats)
      if (h) h->setActive(false);
    skin.randomSkin = true;
    skin.start();
  }
  ASSERT_EQ(skin.hats.size(), 23u);
  ASSERT_EQ(skin.skinMaterials.size(), 23u);
  ASSERT_EQ(skin.BodyParts.size(), 12u);
  for (size_t i = 0; i < skin.hats.size(); ++i) {
    if (!skin.hats[i]) continue;
    const bool expected = c.hat && static_cast<int>(i) == c.look;
    EXPECT_EQ(skin.hats[i]->activeSelf(), expected) << "hat " << i;
  }
  const Color worn = skin.baseMesh->sharedMaterial()->color;
  if (c.material) {
    EXPECT_EQ(worn, skin.skinMaterials[static_cast<size_t>(c.look)]->color);
    EXPECT_EQ(p.hitcontroller->baseColor, worn) << "a flash eases back to the look";
  }
  EXPECT_EQ(skin.bodyShown(), c.bodyShown);
  for (const auto& v : skin.bodyViews) EXPECT_EQ(v->enabled(), c.bodyShown);
  if (c.randomSkin && c.role != Role::Player1 && c.material) {
    EXPECT_EQ(p.hitcontroller->meshMaterials.front(), skin.baseMesh->sharedMaterial()) << "handed to setMesh";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Looks, Dressing,
    ::testing::Values(
        // name, role, look, gates, random, hat, material, body
        DressCase{"Player1Skin10", Role::Player1, 10, true, false, true, true, true},
        DressCase{"Player1Skin22", Role::Player1, 22, false, false, true, true, true},
        DressCase{"Player1Plain", Role::Player1, 6, true, false, true, true, true},
        DressCase{"Player1Robot", Role::Player1, 2, true, false, false, false, false},
        DressCase{"Player1RobotWithoutGates", Role::Player1, 2, false, false, false, false, true},
        DressCase{"Player1Bear", Role::Player1, 1, true, false, false, false, true},
        DressCase{"Player1Plumbo", Role::Player1, 4, true, false, false, false, true},
        DressCase{"Player2Dino", Role::Player2, 3, true, false, false, false, false},
        DressCase{"Player2DinoWithoutGates", Role::Player2, 3, false, false, false, false, true},
        DressCase{"Player2Skin15", Role::Player2, 15, true, false, true, true, true},
        DressCase{"ComputerInDino", Role::Computer, 3, true, false, true, true, true},
        DressCase{"ComputerSkin18", Role::Computer, 18, true, false, true, true, true},
        DressCase{"RandomPlayer1Skin12", Role::Player1, 12, true, true, true, true, true},
        DressCase{"RandomPlayer1Unicorn", Role::Player1, 0, true, true, false, false, false},
        DressCase{"RandomPlayer2Skin12", Role::Player2, 12, true, true, true, true, true},
        DressCase{"RandomPlayer2Cubrik", Role::Player2, 5, true, true, false, false, false},
        DressCase{"RandomComputerCubrik", Role::Computer, 5, true, true, true, true, true}),
    [](const ::testing::TestParamInfo<DressCase>& i) { return i.param.name; });

using Costumes = pd::test::StoryScene;

int partsOn(const SkinControlBoxing& skin) {
  int n = 0;
  for (const auto& anchor : skin.BodyParts) n += anchor ? anchor->transform().childCount() : 0;
  return n;
}

// Player 1 in a skin, player 2 in the robot: a quarter second in the robot
// parts sit snapped on player 2's anchors, and nothing on player 1's.
TEST_F(Costumes, TheRobotsPartsSitOnPlayerTwosAnchors) {
  e.store().setInt(keys::ifSelectDress, 1);
  e.store().setInt(keys::ifSelectDress2, 1);
  e.store().setInt(keys::DressNumber, 10);
  e.store().setInt(keys::DressNumber2, 2);
  load(0);
  const SkinControlBoxing& p1 = *gc->player1->gameObject().getComponent<SkinControlBoxing>();
  const SkinControlBoxing& p2 = *gc->player2->gameObject().getComponent<SkinControlBoxing>();
  const int before1 = partsOn(p1), before2 = partsOn(p2);
  run.seconds(randomSkinSet::kCostumeDelay + 0.1f);
  EXPECT_EQ(partsOn(p1), before1);
  EXPECT_GT(partsOn(p2), before2 + 3);
  const Transform& head = p2.BodyParts[0]->transform();
  const Transform& piece = *head.getChild(head.childCount() - 1);
  EXPECT_EQ(piece.localPosition(), Vec3(0));
  EXPECT_TRUE(piece.gameObject().activeInHierarchy());
}

// Against the computer the end room's figures wear their looks as skins,
// costumes included, so the winner never stands there without a body.
TEST_F(Costumes, AgainstTheComputerTheEndRoomWearsACostumeLookAsASkin) {
  e.store().setInt(keys::ifSelectDress, 1);
  e.store().setInt(keys::DressNumber, 2);
  load(1);
  SkinControl* p1 = nullptr;
  for (SkinControl* f : gc->EndRoom->getComponentsInChildren<SkinControl>(true))
    if (!f->isbot && f->player == 1) p1 = f;
  ASSERT_NE(p1, nullptr);
  p1->whatSkin = 2;
  p1->SetSkin();
  ASSERT_NE(p1->targetMat, nullptr);
  EXPECT_EQ(p1->targetMat, p1->skinMaterials[2]);
  const PartTint* tint = partTintOf(*p1->baseMesh);
  ASSERT_NE(tint, nullptr);
  for (const auto& v : tint->views) EXPECT_TRUE(v->enabled());
}

TEST_F(Costumes, AStoredLookOutsideTheWardrobeIsWornAsThePlainLook) {
  e.store().setInt(keys::DressNumber, 40);
  load(0);
  const SkinControlBoxing& p1 = *gc->player1->gameObject().getComponent<SkinControlBoxing>();
  EXPECT_EQ(p1.whatPlayerSelected, 6);
  EXPECT_EQ(p1.baseMesh->sharedMaterial()->color, p1.skinMaterials[6]->color);
  EXPECT_TRUE(p1.bodyShown());
}

}  // namespace
