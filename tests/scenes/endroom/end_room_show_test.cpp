// A whole hammer match, played by the tools' scripted player, ends in the
// end room: its own camera shows the figures, the winner's pose, trophy and
// the hammer's object.
#include <gtest/gtest.h>

#include <string>

#include "core/keys/store_keys.h"
#include "core/endroom/end_room_control.h"
#include "core/match/game_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/avatar/avatar_looks.h"
#include "tests/support/end_room_run.h"

namespace pd {
namespace {

// Plays one match per mode, against the computer and with two players, then inspects the stage it
// ends on. The stored round count says which side won and the mode says which of two figures
// stands for side 2; the pose, trophy and figure checks all follow from those two facts. The
// parent-chain walk here ties the main camera to the end room.
bool under(const GameObject& obj, const GameObject& root) {
  for (const Transform* t = &obj.transform(); t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

struct Mode {
  bool againstComputer;
  const char* name;
};

class EndRoomShow : public ::testing::TestWithParam<Mode> {};

TEST_P(EndRoomShow, TheMatchEndsOnTheStageSeenThroughItsOwnCamera) {
  log::setPrintLevel(log::Level::Warning);
  const bool onePlayer = GetParam().againstComputer;
  HeadlessRunner runner;
  Engine& e = runner.engine();
  // Looks outside the wardrobe's range read as the plain one.
  e.store().setInt(keys::DressNumber, 40);
  e.store().setInt(keys::whatBot, -2);
  ASSERT_TRUE(pd::testing::playToEndRoom(runner, 1, onePlayer, 7));

  GameControl* gc = e.findObjectOfType<GameControl>();
  ASSERT_NE(gc, nullptr);
  endRoomControl& room = *gc->endRoomControl;
  ASSERT_TRUE(gc->EndRoom->activeInHierarchy());
  EXPECT_FALSE(gc->MainCamera->activeInHierarchy()) << "the game camera gave way";
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  EXPECT_TRUE(under(cam->gameObject(), *gc->EndRoom)) << cam->gameObject().name;

  // Three round wins take the match, so any other count means side 2 won.
  const bool p1Won = e.store().getInt(keys::p1Rounds) == 3;
  // Against the computer with player 1 on 2 rounds, side2 and winner are animBot, loser is animPl1
  // and idle is animPl2.
  Animation* side2 = onePlayer ? room.animBot.get() : room.animPl2.get();
  Animation* idle = onePlayer ? room.animPl2.get() : room.animBot.get();
  Animation* winner = p1Won ? room.animPl1.get() : side2;
  Animation* loser = p1Won ? side2 : room.animPl1.get();
  EXPECT_TRUE(winner->isPlaying("EndWinnerAnim"));
  EXPECT_TRUE(loser->isPlaying("EndLoserAnim"));
  EXPECT_FALSE(idle->gameObject().activeInHierarchy()) << "only side 2's figure of this mode stands";
  EXPECT_TRUE(side2->gameObject().activeInHierarchy());

  const GameObject* trophies[] = {room.trophyPl1.get(), room.trophyPl2.get(), room.trophyBot.get()};
  // A side 2 win picks the computer's trophy, index 2, in one-player mode and player 2's, index 1,
  // otherwise.
  const GameObject* won = p1Won ? trophies[0] : trophies[onePlayer ? 2 : 1];
  for (const GameObject* t : trophies) EXPECT_EQ(t->activeSelf(), t == won) << t->name;

  ASSERT_GE(room.winnerObjects.size(), 16u);
  for (size_t i = 0; i < room.winnerObjects.size(); ++i)
    EXPECT_EQ(room.winnerObjects[i]->activeInHierarchy(), i == 0) << "winner object " << i;

  // Both figures stand in view, head and feet, in their side colours.
  for (auto [figure, side] : {std::pair{room.animPl1.get(), 1}, {side2, 2}}) {
    SCOPED_TRACE(figure->gameObject().name);
    // Two passes: the figure's root first, then its Head, which ends the loop.
    for (const Transform* t = &figure->transform(); t;) {
      const Vec3 v = cam->worldToViewportPoint(t->position());
      // A positive z means in front of the camera; the other bounds keep a margin of 5% at each
      // edge.
      EXPECT_TRUE(v.z > 0 && v.x > 0.05f && v.x < 0.95f && v.y > 0.05f && v.y < 0.95f)
          << t->gameObject().name << " at viewport " << v.x << ", " << v.y;
      t = t->gameObject().name == "Head" ? nullptr : t->find("Root/Body/Head");
    }
    auto views = figure->gameObject().getComponentsInChildren<MeshRenderer>();
    int tinted = 0;
    // Each comparison adds 1 or 0, so views in another colour are left out of the count, not
    // failed.
    for (MeshRenderer* v : views) tinted += v->sharedMaterial()->color == sideColour(side);
    EXPECT_EQ(tinted, 13) << "one view per body part";
  }

  // The anchors a look is dressed on: each body part's first child.
  for (const auto* anchors : {&room.BodyParts, &room.BodyPartsP2, &room.BodyPartsBOR}) {
    ASSERT_EQ(anchors->size(), 12u);
    // Anchor i belongs to body part anchorPart[i], so the lists must keep that table's order and
    // not the order of names.
    for (size_t i = 0; i < 12; ++i) {
      ASSERT_TRUE((*anchors)[i]);
      EXPECT_EQ((*anchors)[i]->name, std::string(body_part::names[body_part::anchorPart[i]]) + "Anchor");
    }
  }
  // The stored 40 and -2 both come out as 6, the plain look.
  EXPECT_EQ(room.skinInt1, 6);
  EXPECT_EQ(room.skinIntBot, 6);
}

// The string in each Mode becomes part of the test's name, so it must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Hammer, EndRoomShow,
                         ::testing::Values(Mode{true, "AgainstTheComputer"}, Mode{false, "TwoPlayers"}),
                         [](const ::testing::TestParamInfo<Mode>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace pd
