// The on-screen controls of "2_GameScene" in the hammer game: the control
// table decides which sticks and buttons show, the sticks on screen are the
// ones the hammer avatars read, both lie wholly on screen, and each wears its
// player's stored joystick skin.
#include <gtest/gtest.h>

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/controls/game_button_scene.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "platform/input/joystick.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

namespace pd {
namespace {

// These tests load the hammer game in a headless engine and compare its on-screen controls with
// what the match controller and avatars hold. The settings go into the store before the scene is
// loaded, and one frame runs before the controller and the controls are looked up. Both pointers
// refer to objects inside the runner's engine, so they last no longer than this struct, and either
// is null if the scene lacks the object. The tests then drive the sticks or run time forward and
// measure positions.
struct HammerScene {
  HeadlessRunner runner;
  GameControl* gc = nullptr;
  GameButton_Scene* controls = nullptr;

  explicit HammerScene(bool onePlayer) {
    registerScenes(runner.engine());
    runner.engine().store().setInt(keys::whatGame, 1);
    runner.engine().store().setInt(keys::inBot, onePlayer ? 1 : 0);
    runner.load(scene_names::Game);
    runner.frames(1);
    gc = runner.engine().findObjectOfType<GameControl>();
    controls = runner.engine().findObjectOfType<GameButton_Scene>();
  }
  // Gives null both for an item with no object and for one without a Joystick, so callers check
  // the result before using it. The controls pointer itself must already be set.
  Joystick* stick(GameControlItem item) {
    GameObject* g = controls->control(item).get();
    return g ? g->getComponent<Joystick>() : nullptr;
  }
  static Vec3 rootOf(const Ref<PlayerSettings>& p) { return p->rootTransform->position(); }
};

TEST(OnScreenControls, TheHammerGameShowsOneStickPerPersonAndNoGameButtons) {
  for (bool onePlayer : {true, false}) {
    SCOPED_TRACE(onePlayer ? "one player" : "two players");
    HammerScene s(onePlayer);
    ASSERT_NE(s.gc, nullptr);
    ASSERT_NE(s.controls, nullptr);
    ASSERT_TRUE(s.gc->ControlUI);
    EXPECT_EQ(&s.controls->gameObject(), s.gc->ControlUI.get());
    // Walks every item up to Count, so one added to the enum is expected to be hidden until the
    // rule below names it.
    for (int i = 0; i < static_cast<int>(GameControlItem::Count); ++i) {
      auto item = static_cast<GameControlItem>(i);
      GameObject* g = s.controls->control(item).get();
      ASSERT_NE(g, nullptr) << i;
      // With one player only JoystickPlayer1 passes; with two, JoystickPlayer2 passes as well.
      bool shown = item == GameControlItem::JoystickPlayer1 || (item == GameControlItem::JoystickPlayer2 && !onePlayer);
      EXPECT_EQ(g->activeInHierarchy(), shown) << i;
    }
    // The hammer avatars read the sticks on screen, not sticks of their own.
    EXPECT_EQ(s.gc->playerSettingsHammer1->aprController->joystick.get(), s.stick(GameControlItem::JoystickPlayer1));
    // This holds in the one-player round too, where the second stick is hidden but must still be
    // the one the avatar refers to.
    EXPECT_EQ(s.gc->playerSettingsHammer2->aprController->joystick.get(), s.stick(GameControlItem::JoystickPlayer2));
  }
}

TEST(OnScreenControls, PushingPlayerOnesStickMovesOnlyPlayerOnesAvatar) {
  HammerScene s(/*onePlayer=*/false);
  ASSERT_NE(s.controls, nullptr);
  // The starting positions are read only after the match has begun and the avatar obeys its stick;
  // pushes made earlier would not count as movement.
  ASSERT_TRUE(s.runner.until([&] { return s.gc->isStarted && s.gc->playerSettingsHammer1->aprController->useControls; }, 8));
  const Vec3 p1 = HammerScene::rootOf(s.gc->playerSettingsHammer1), p2 = HammerScene::rootOf(s.gc->playerSettingsHammer2);
  Joystick* stick = s.stick(GameControlItem::JoystickPlayer1);
  ASSERT_NE(stick, nullptr);
  for (int i = 0; i < 45; ++i) {
    // The axes are set again before each frame, so the push holds for all 45 frames.
    stick->setAxes(0, 1);  // up the screen: the field's +z
    s.runner.frames(1);
  }
  stick->setAxes(0, 0);
  const Vec3 q1 = HammerScene::rootOf(s.gc->playerSettingsHammer1), q2 = HammerScene::rootOf(s.gc->playerSettingsHammer2);
  EXPECT_GT(q1.z - p1.z, 1.5f);
  EXPECT_NEAR(q1.x, p1.x, 0.5f);
  // The other avatar need not stand perfectly still: half a unit of drift is allowed, against the
  // 1.5 units the pushed one must cover.
  EXPECT_LT(distance(q2, p2), 0.5f);
}

TEST(OnScreenControls, BothSticksLieWhollyOnScreenOnceInPlace) {
  for (Vec2 screen : {Vec2(1280, 720), Vec2(1920, 1080)}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
    HammerScene s(/*onePlayer=*/false);
    // Every canvas is resized before time runs, so the glide ends at places laid out for this
    // screen size.
    for (Canvas* c : s.runner.engine().findObjectsOfType<Canvas>()) c->matchScreen(screen);
    s.runner.seconds(1.2f);  // the layout glides them in over a second
    for (GameControlItem item : {GameControlItem::JoystickPlayer1, GameControlItem::JoystickPlayer2}) {
      Joystick* js = s.stick(item);
      ASSERT_NE(js, nullptr);
      SCOPED_TRACE(js->gameObject().name);
      // The limits come from the stick's own canvas, in the same units as its centre and radius,
      // not from the screen's pixels.
      const Vec2 size = js->gameObject().getComponentInParent<Canvas>()->size();
      // The ring the window draws, and the rectangle its pictures fill.
      const Vec2 c = js->baseCentre();
      // With a radius of 100, for example, the centre must lie at least 100 in from each of the
      // four edges.
      EXPECT_GE(c.x - js->radius, 0);
      EXPECT_GE(c.y - js->radius, 0);
      EXPECT_LE(c.x + js->radius, size.x);
      EXPECT_LE(c.y + js->radius, size.y);
      const auto* r = js->gameObject().getComponent<RectTransform>();
      // The rectangle's corners are local to the stick, so they are transformed before being
      // compared with the canvas. Ring and rectangle are tested separately because either may
      // reach further than the other.
      const Vec3 lo = js->transform().transformPoint({r->rect().min.x, r->rect().min.y, 0});
      const Vec3 hi = js->transform().transformPoint({r->rect().max().x, r->rect().max().y, 0});
      EXPECT_GE(lo.x, 0);
      EXPECT_GE(lo.y, 0);
      EXPECT_LE(hi.x, size.x);
      EXPECT_LE(hi.y, size.y);
    }
  }
}

TEST(OnScreenControls, EachStickWearsItsPlayersStoredJoystickSkin) {
  struct Case {
    int p1, p2;
    const char *knob1, *back1, *knob2, *back2;
  };
  // Skin 0 has a knob of its own for each player but one shared back, while a numbered skin puts
  // its number on both names: 3 gives joystickKnob3 and joystickBack3. The two cases swap the
  // roles, so each player is seen with both kinds.
  for (const Case& k : {Case{0, 3, "joystickKnobP1", "joystickBack", "joystickKnob3", "joystickBack3"},
                        Case{7, 0, "joystickKnob7", "joystickBack7", "joystickKnobP2", "joystickBack"}}) {
    SCOPED_TRACE(std::to_string(k.p1) + " and " + std::to_string(k.p2));
    // HammerScene loads the scene in its constructor, which would be too early here: the skins
    // have to be stored before the load.
    HeadlessRunner runner;
    registerScenes(runner.engine());
    SettingsStore& store = runner.engine().store();
    store.setInt(keys::whatGame, 1);
    store.setInt(keys::inBot, 0);
    store.setInt(keys::Player1JoystickP1, k.p1);
    store.setInt(keys::Player2JoystickP2, k.p2);
    runner.load(scene_names::Game);
    runner.frames(1);
    auto* controls = runner.engine().findObjectOfType<GameButton_Scene>();
    ASSERT_NE(controls, nullptr);
    // The knob is a child of the stick and the back is the stick's own image; the pair keeps that
    // order to match the expected names.
    auto pictures = [&](GameControlItem item) {
      GameObject* stick = controls->control(item).get();
      return std::pair{stick->transform().find("Knob")->gameObject().getComponent<Image>()->sprite,
                       stick->getComponent<Image>()->sprite};
    };
    EXPECT_EQ(pictures(GameControlItem::JoystickPlayer1), std::pair(std::string(k.knob1), std::string(k.back1)));
    EXPECT_EQ(pictures(GameControlItem::JoystickPlayer2), std::pair(std::string(k.knob2), std::string(k.back2)));
  }
}

}  // namespace
}  // namespace pd
