// "2_GameSceneBoxing" holds what its match controller drives: a match
// played from the first round to the end room and its buttons skips
// nothing, and every control group's hold buttons drive their boxer.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "boxing/camera_follow.h"
#include "boxing/game_control.h"
#include "boxing/health_control.h"
#include "boxing/hit_controller.h"
#include "boxing/player_controller.h"
#include "core/keys/store_keys.h"
#include "core/match/scene_names.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/events.h"
#include "scenes/register_scenes.h"

using namespace pd;

namespace {

// Checks the scene's wiring by using it, in a two-player load with the unmirrored layout. One test
// plays a decided match, reads the controller's record of missing parts, then leaves through the
// rematch, pause and menu buttons. The other presses the hold buttons of each control group and
// reads the flags they set on the boxer.
class BoxingSceneContent : public ::testing::Test {
 protected:
  HeadlessRunner run;
  Engine& e = run.engine();
  // Leaves the round counts alone, so a test can store a score before calling it.
  GameControlBoxing* load() {
    log::setPrintLevel(log::Level::Error);
    registerScenes(e);
    e.store().setInt(keys::inBot, 0);
    e.store().setString(keys::JoystickLeftRightSC, "False");
    if (!run.load(scene_names::Boxing)) return nullptr;
    GameControlBoxing* gc = nullptr;
    run.until([&] { return (gc = e.findObjectOfType<GameControlBoxing>()) && gc->isStarted; }, 3);
    return gc;
  }
  static std::string joined(const std::set<std::string>& names) {
    std::string s;
    for (const std::string& n : names) s += n + " ";
    return s;
  }
};

}  // namespace

TEST_F(BoxingSceneContent, AMatchToTheEndRoomAndItsButtonsSkipNothing) {
  // With 1-0 stored, the one knock-out below makes it 2-0 and takes the controller all the way to
  // the end room.
  e.store().setInt(keys::p1Rounds, 1);
  GameControlBoxing* gc = load();
  ASSERT_TRUE(gc && gc->isStarted);
  EXPECT_GE(gc->overSounds.size(), 3u);
  EXPECT_GE(gc->roundImages1.size(), 2u);
  EXPECT_GE(gc->roundImages2.size(), 2u);
  // The computer's boxer is inactive in a two-player match, so its set-up is checked here rather
  // than by playing.
  for (playerControllerBoxing* p : {gc->player1.get(), gc->player2.get(), gc->botPlayer2.get()}) {
    SCOPED_TRACE(p->gameObject().name);
    const hitControllerBoxing& hc = *p->hitcontroller;
    EXPECT_GT(std::abs(hc.hitColor.g - hc.baseColor.g), 0.1f) << "a flash can end only on green";
    // With 2, the third landed blow arms the super punch.
    EXPECT_EQ(hc.superCount, 2);
    ASSERT_FALSE(hc.meshMaterials.empty());
  }
  for (const char* clip : {"camRightRot", "camLeftRot"}) EXPECT_TRUE(gc->camControl->camAnim->getClip(clip)) << clip;
  gc->player2->healthControl->health = 0;
  gc->player2->healthControl->healthCheck();
  ASSERT_TRUE(run.until([&] { return gc->EndRoom->activeInHierarchy() && !gc->inDead; }, 6));
  Transform* rematch = gc->winPartGame->transform().find("RematchButton");
  ASSERT_NE(rematch, nullptr);
  // Read only now, when the intro, the knock-out and the end room have each had the chance to
  // record a part they skipped.
  EXPECT_TRUE(gc->missing().names().empty()) << "skipped: " << joined(gc->missing().names());

  // The rematch loads the scene that is already active, so its name would not change; the load
  // count does.
  const int loads = e.scenes().loadCount();
  ui::click(rematch->gameObject());
  ASSERT_TRUE(run.until([&] { return e.scenes().loadCount() > loads; }, 1)) << "the rematch loads the scene";
  EXPECT_EQ(e.store().getInt(keys::p1Rounds), 0);
  // The rematch brought a new controller, so the old pointer must not be used; the two seconds let
  // its intro bring up the game panel that holds the pause button.
  gc = e.findObjectOfType<GameControlBoxing>();
  run.seconds(2);
  ui::click(gc->gamePanel->transform().find("PauseButton")->gameObject());
  ui::click(gc->pausePanel->transform().find("MenuButton")->gameObject());
  ASSERT_TRUE(run.until([&] { return e.scenes().activeScene().name == scene_names::Menu; }, 1));
}

namespace {
struct GroupCase {
  const char* group;
  int side;
};
}  // namespace

TEST_F(BoxingSceneContent, EveryControlGroupsHoldButtonsDriveItsBoxer) {
  GameControlBoxing* gc = load();
  ASSERT_NE(gc, nullptr);
  const GroupCase groups[] = {{"ControlUIP1", 1},
                              {"ControlUIP1Reverse", 1},
                              {"ControlUIP1vsBot", 1},
                              {"ControlUIAlt", 2},
                              {"ControlUIAltReverse", 2}};
  for (const GroupCase& g : groups) {
    SCOPED_TRACE(g.group);
    Transform* group = gc->controlPanel->transform().find(g.group);
    ASSERT_NE(group, nullptr);
    // A two-player load shows just two of these groups, so each is switched on before its buttons
    // are pressed.
    group->gameObject().setActive(true);
    playerControllerBoxing& p = g.side == 1 ? *gc->player1 : *gc->player2;
    const std::pair<const char*, bool playerControllerBoxing::*> holds[] = {
        {"ForwardButton", &playerControllerBoxing::forwardAimButton},
        {"BackButton", &playerControllerBoxing::backwardAimButton},
        {"JumpButton", &playerControllerBoxing::jumpKeycodeButton},
        {"PunchButton", &playerControllerBoxing::punchKeycodeButton}};
    for (const auto& [name, flag] : holds) {
      SCOPED_TRACE(name);
      Transform* b = group->find(name);
      ASSERT_NE(b, nullptr);
      // No frame runs between press and release, so the flag must follow the pointer events
      // themselves. The check after the release also shows that the next group for the same boxer
      // does not start with the flag still set.
      ui::pointerDown(b->gameObject());
      EXPECT_TRUE(p.*flag);
      ui::pointerUp(b->gameObject());
      EXPECT_FALSE(p.*flag);
    }
  }
}
