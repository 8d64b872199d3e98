/*
 * Checks how the end room presents a finished game: which figure wins or loses, which trophy and
 * game object appear, and how the stage is dressed on start. The first two tests build a full room
 * through a registered scene, call an endSet method and read back what is active or playing. The
 * last two set up just the links and stored settings they need and look at the room after its
 * first frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/endroom/end_room_control.h"
#include "core/keys/store_keys.h"
#include "platform/anim/legacy_animation.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"

using namespace pd;

namespace {

// Stands in for the look applier: remembers the look it was dressed in.
class LookProbe : public ComponentOf<LookProbe> {
 public:
  // -1 tells a probe that was never called from one dressed in look 0.
  int look = -1;
  void registerMethods(MethodTable& m) override {
    m.addWithArg("SetSkin", [this](const MethodArg& a) { look = std::get<int>(a); });
  }
};

Animation* figure(Engine& e, const char* name) {
  auto* anim = e.createObject(name)->addComponent<Animation>();
  // With automatic play off, a playing clip has to come from the room's own call.
  anim->playAutomatically = false;
  anim->addClip(AnimationClip("EndWinnerAnim", 2));
  anim->addClip(AnimationClip("EndLoserAnim", 2));
  return anim;
}

GameObject* hidden(Engine& e, const std::string& name) {
  GameObject* o = e.createObject(name);
  o->setActive(false);
  return o;
}

struct EndRoom {
  HeadlessRunner runner;
  // Must stay below runner: members are initialised in declaration order, and this binds to the
  // runner's engine.
  Engine& e = runner.engine();
  endRoomControl* room = nullptr;
  GameObject* camera = nullptr;
  GameObject *floor = nullptr, *floorGroup = nullptr, *scroll = nullptr;

  explicit EndRoom(bool onePlayer, int buildIndex = 2) {
    // The builder fills this object's members when the scene is built, so it captures this by
    // pointer and the fixture must stay where it was constructed.
    e.scenes().add("room", buildIndex, [=, this](Engine& en) {
      room = en.createObject("EndRoom")->addComponent<endRoomControl>();
      room->inBot = onePlayer;
      camera = en.createObject("MainCamera");
      room->mainCamera = camera;
      room->animPl1 = figure(en, "P1");
      room->animPl2 = figure(en, "P2");
      room->animBot = figure(en, "Bot");
      room->trophyPl1 = hidden(en, "TrophyP1");
      room->trophyPl2 = hidden(en, "TrophyP2");
      room->trophyBot = hidden(en, "TrophyBot");
      for (int i = 0; i < 16; ++i) room->winnerObjects.push_back(hidden(en, "Game" + std::to_string(i)));
      floor = en.createObject("Floor");
      floorGroup = en.createObject("FloorGroup");
      scroll = en.createObject("Scroll");
      room->basePlane = floor;
      room->basePlaneGroup = floorGroup;
      room->InfinityScroll = scroll;
    });
    runner.load("room");
    runner.frames(1);
  }
  int shownObject() const {
    // Stays -1 when nothing is active and turns to -2 at the second active object, so a match with
    // one index also shows that no other object is visible.
    int found = -1;
    for (int i = 0; i < 16; ++i)
      if (room->winnerObjects[i]->activeSelf()) found = found == -1 ? i : -2;
    return found;
  }
};

enum class Winner { P1, P2, Bot };

}  // namespace

TEST(EndRoomTest, WinnerAndLoserPosesPerGame) {
  struct Case {
    int game;
    Winner winner;
    bool onePlayer;
    const char* winnerFigure;
    const char* loserFigure;
    const char* trophy;
    int object;
  };
  // Games 1, 2, 9 and 10 show the object at game - 1, while 12, 14 and 15 show the one at their
  // own number: game 10 gives index 9, game 12 gives index 12.
  const Case cases[] = {
      {2, Winner::P1, false, "P1", "P2", "TrophyP1", 1},
      {2, Winner::P1, true, "P1", "Bot", "TrophyP1", 1},
      {1, Winner::P2, false, "P2", "P1", "TrophyP2", 0},
      {1, Winner::Bot, true, "Bot", "P1", "TrophyBot", 0},
      {10, Winner::P1, true, "P1", "Bot", "TrophyP1", 9},
      {9, Winner::P1, false, "P1", "P2", "TrophyP1", 8},
      {12, Winner::P2, false, "P2", "P1", "TrophyP2", 12},
      {14, Winner::Bot, true, "Bot", "P1", "TrophyBot", 14},
      {15, Winner::P1, true, "P1", "Bot", "TrophyP1", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("game " + std::to_string(c.game));
    EndRoom r(c.onePlayer);
    switch (c.winner) {
      case Winner::P1: r.room->endSetPl1(c.game); break;
      case Winner::P2: r.room->endSetPl2(c.game); break;
      case Winner::Bot: r.room->endSetBot(c.game); break;
    }
    EXPECT_FALSE(r.camera->activeSelf());
    for (const char* name : {"P1", "P2", "Bot"}) {
      Animation* anim = r.e.findByName(name)->getComponent<Animation>();
      // The std::string on one side makes this a comparison of text; two char pointers would
      // compare addresses. The figure that took no part must play nothing, hence the empty string.
      std::string expected = name == std::string(c.winnerFigure)  ? "EndWinnerAnim"
                             : name == std::string(c.loserFigure) ? "EndLoserAnim"
                                                                  : "";
      EXPECT_EQ(anim->isPlaying() ? anim->currentClip() : "", expected) << name;
    }
    // findByName passes over inactive objects, so a trophy is found by name once it has been
    // shown.
    for (const char* name : {"TrophyP1", "TrophyP2", "TrophyBot"})
      EXPECT_EQ(r.e.findByName(name) != nullptr, name == std::string(c.trophy)) << name;
    EXPECT_EQ(r.shownObject(), c.object);
  }
}

TEST(EndRoomTest, GameNumberWithoutAnObjectShowsNone) {
  EndRoom r(false);
  r.room->winnerObjects.resize(5);
  r.room->endSetPl1(12);
  r.room->endSetPl2(0);
  EXPECT_EQ(r.shownObject(), -1);
  EXPECT_TRUE(r.e.findByName("TrophyP1"));
}

TEST(EndRoomTest, RunnerHidesTheFloorOnlyOutsideTheBoxingScene) {
  // The stored game is the same in both rounds; the build index alone differs, and index 3 is the
  // one that keeps the floor.
  for (int index : {2, 3}) {
    HeadlessRunner runner;
    Engine& e = runner.engine();
    e.store().setInt(keys::whatGame, 13);
    e.scenes().add("room", index, [](Engine& en) {
      auto* room = en.createObject("EndRoom")->addComponent<endRoomControl>();
      room->basePlane = en.createObject("Floor");
    });
    runner.load("room");
    runner.frames(1);
    EXPECT_EQ(e.findByName("Floor") != nullptr, index == 3) << "build index " << index;
  }
}

TEST(EndRoomTest, StartDressesTheFiguresFillsAnchorsAndMirrorsForTheLayout) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  e.store().setInt(keys::DressNumber, 3);
  e.store().setInt(keys::DressNumber2, 40);  // out of range: the plain look
  e.store().setInt(keys::whatBot, 5);
  e.store().setString(keys::JoystickLeftRightSC, "True");
  auto* room = e.createObject("EndRoom")->addComponent<endRoomControl>();
  room->inBot = true;
  LookProbe* looks[3];
  Ref<Component>* slots[3] = {&room->skinControlP1, &room->skinControlP2, &room->skinControlBot};
  for (int i = 0; i < 3; ++i) {
    looks[i] = e.createObject("Figure" + std::to_string(i))->addComponent<LookProbe>();
    *slots[i] = looks[i];
  }
  // Hidden beforehand so that the check below proves the room itself switches the bot's figure on
  // in one-player mode.
  looks[2]->gameObject().setActive(false);
  Ref<GameObject>* parts[12] = {&room->Head,          &room->Body,          &room->UpperRightArm,
                                &room->LowerRightArm, &room->UpperLeftArm,  &room->LowerLeftArm,
                                &room->UpperRightLeg, &room->LowerRightLeg, &room->UpperLeftLeg,
                                &room->LowerLeftLeg,  &room->RightFoot,     &room->LeftFoot};
  for (int i = 0; i < 12; ++i) {
    GameObject* part = e.createObject("Part" + std::to_string(i));
    // Each part gets a child because the room collects the children, not the parts, in the order
    // of the list above: BodyParts[0] is the head's Anchor0 and BodyParts[11] the left foot's
    // Anchor11.
    e.createObject("Anchor" + std::to_string(i), &part->transform());
    *parts[i] = part;
  }
  room->EndroomObje = e.createObject("Stage");
  // The room reads its settings and links on this first frame, so everything above has to be in
  // place before it.
  runner.frames(1);
  EXPECT_EQ(looks[0]->look, 3);
  // The stored 40 falls back to look 6.
  EXPECT_EQ(looks[1]->look, 6);
  EXPECT_EQ(looks[2]->look, 5);
  EXPECT_FALSE(looks[1]->gameObject().activeSelf()) << "one player: player 2's figure is hidden";
  EXPECT_TRUE(looks[2]->gameObject().activeSelf());
  ASSERT_EQ(room->BodyParts.size(), 12u);
  EXPECT_EQ(room->BodyParts[0]->name, "Anchor0");
  EXPECT_EQ(room->BodyParts[11]->name, "Anchor11");
  EXPECT_TRUE(room->BodyPartsP2.empty()) << "a figure without a head gets no anchors";
  EXPECT_EQ(room->EndroomObje->transform().localScale(), Vec3(-1, 1, 1));
}
