/*
 * Exercises joystick placement, the stored joystick choices and the key that toggles the buttons.
 * The placer reads the choices as the texts "True" and "False" from the settings store, then sets
 * the joystick type, the name labels and the anchored positions, to which the sticks glide. A
 * party scene and the menu preview behave differently: the first holds time until a delayed call,
 * the second keeps time running and follows the store as it changes. The settings component is
 * tested on the same keys, for a first run and for a later one.
 */
#include <gtest/gtest.h>

#include "core/controls/button_feedback.h"
#include "core/controls/joystick_ekstra.h"
#include "core/controls/joystick_settings.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "platform/input/input_system.h"
#include "platform/input/joystick.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/time/time.h"
#include "platform/tween/tween_module.h"
#include "platform/ui/canvas.h"
#include "platform/ui/toggle.h"

using namespace pd;

namespace {

// The pointers stay null until build() has loaded the scene, so a test must call it before using
// them.
struct JoystickScene : ::testing::Test {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  JoystickEkstra* placer = nullptr;
  Joystick *js1 = nullptr, *js2 = nullptr;
  RectTransform *rect1 = nullptr, *rect2 = nullptr;
  GameObject *name1 = nullptr, *name2 = nullptr, *name1eks = nullptr, *name2eks = nullptr;

  // A scene with the placer; `index` 1 is the menu.
  void build(int index, bool preview = false, bool withMatch = true) {
    // The options are captured by value, so the builder does not depend on build()'s parameters
    // still being alive when it runs.
    e.scenes().add("scene", index, [=, this](Engine& en) {
      Canvas* canvas = ui::createCanvas(en, "Canvas");
      rect1 = ui::createElement(en, "JoystickP1", canvas->transform());
      rect2 = ui::createElement(en, "JoystickP2", canvas->transform());
      js1 = rect1->gameObject().addComponent<Joystick>();
      js2 = rect2->gameObject().addComponent<Joystick>();
      name1 = en.createObject("NameP1");
      name2 = en.createObject("NameP2");
      name1eks = en.createObject("NameP1eks");
      name2eks = en.createObject("NameP2eks");
      // Without a match the placer gets a null controller, which is the menu's situation.
      GameControl* gc = nullptr;
      if (withMatch) {
        gc = en.createObject("GameControl")->addComponent<GameControl>();
      }
      placer = en.createObject("JoystickEkstra")->addComponent<JoystickEkstra>();
      placer->JoystickP1 = &rect1->gameObject();
      placer->JoystickP2 = &rect2->gameObject();
      placer->JoystickNameP1 = name1;
      placer->JoystickNameP2 = name2;
      placer->JoystickNameP1eks = name1eks;
      placer->JoystickNameP2eks = name2eks;
      placer->AnaMenu = preview;
      placer->gameControl = gc;
    });
    // No frame is run here, so a test can first check what loading alone has changed.
    runner.load("scene");
  }
};

}  // namespace

TEST_F(JoystickScene, PartySceneForcesTheNormalLayoutAndHoldsTimeUntilTheDelayedCall) {
  // The mirrored choice is stored as "True" beforehand, so that the forced "False" is visible as a
  // change.
  e.store().setString(keys::JoystickLeftRightSC, "True");
  e.store().setString(keys::FixedJoystickSC, "True");
  e.store().setInt(keys::inBot, 1);
  build(2);
  EXPECT_EQ(e.store().getString(keys::JoystickLeftRightSC), "False");
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  runner.frames(1);
  EXPECT_EQ(js1->type, JoystickType::Fixed);
  EXPECT_EQ(js2->type, JoystickType::Fixed);
  EXPECT_TRUE(name1->activeSelf());
  EXPECT_FALSE(name2->activeSelf()) << "one player: no label for player 2";
  EXPECT_FALSE(name1eks->activeSelf());
  // Nothing but the delayed call lets time run here, and it waits in scaled time.
  runner.seconds(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  // The 0.3 s at half scale give the waiting call only about 0.15 s of scaled time. The scale then
  // reads 1 and not 0.5, which shows that the call ran.
  Time::setTimeScale(0.5f);
  runner.seconds(0.3f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "the delayed call found the match controller";
  runner.seconds(1.1f);
  EXPECT_NEAR(rect1->anchoredPosition().x, 468, 0.01f);
  EXPECT_NEAR(rect2->anchoredPosition().y, 53, 0.01f);
  // An anchor of (1, 0) is the right end of the bottom edge: in the normal layout it belongs to
  // player 2, in the mirrored one to player 1.
  EXPECT_EQ(rect2->anchorMin(), Vec2(1, 0));
}

TEST_F(JoystickScene, DynamicJoysticksWhenTheFixedChoiceIsOff) {
  e.store().setString(keys::FixedJoystickSC, "False");
  build(2);
  runner.frames(1);
  EXPECT_EQ(js1->type, JoystickType::Dynamic);
  EXPECT_EQ(js2->type, JoystickType::Dynamic);
}

TEST_F(JoystickScene, MenuPreviewFollowsTheMirroredToggleWithoutPilingUpTweens) {
  build(1, /*preview=*/true, /*withMatch=*/false);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "the menu keeps its time scale";
  // Restarted every frame, the glide closes in on its target.
  runner.seconds(5);
  EXPECT_NEAR(rect1->anchoredPosition().x, -551, 0.5f);
  e.store().setString(keys::JoystickLeftRightSC, "True");
  // The choice was changed in the store alone, with no call to the placer, so one frame must be
  // enough for the preview to reread it.
  runner.frames(1);
  EXPECT_FALSE(name1->activeSelf());
  EXPECT_TRUE(name1eks->activeSelf());
  EXPECT_EQ(rect1->anchorMin(), Vec2(1, 0));
  // Frozen time: a new glide every frame must replace, not stack.
  Time::setTimeScale(0);
  // With time frozen no tween can finish and drop out of the count, so thirty frames of stacked
  // glides would show up as growth.
  size_t before = e.module<TweenModule>().activeCount();
  runner.frames(30);
  EXPECT_EQ(e.module<TweenModule>().activeCount(), before);
  Time::setTimeScale(1);
  runner.seconds(5);
  EXPECT_NEAR(rect1->anchoredPosition().x, 509, 0.5f);
  EXPECT_NEAR(rect2->anchoredPosition().y, -263, 0.5f);
}

// An empty store stands for the first run: the select key is written as 1 and both choices as
// "False".
TEST(JoystickSettingsTest, FirstRunWritesTheDefaultsAndTogglesStoreText) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  GameObject* panel = e.createObject("Settings");
  auto* settings = panel->addComponent<JoystickSettings>();
  auto* fixedToggle = e.createObject("Fixed")->addComponent<Toggle>();
  auto* sideToggle = e.createObject("Side")->addComponent<Toggle>();
  // Switched on beforehand, so reading it as off later proves that the component set the toggle
  // from the stored default.
  fixedToggle->setIsOnWithoutNotify(true);
  settings->FixedJoystickToogle = fixedToggle;
  settings->JoystickLeftRightToogles = sideToggle;
  runner.frames(1);
  EXPECT_EQ(e.store().getInt(keys::JoystickRightLeftSelect), 1);
  EXPECT_EQ(e.store().getString(keys::JoystickLeftRightSC), "False");
  EXPECT_EQ(e.store().getString(keys::FixedJoystickSC), "False");
  EXPECT_FALSE(fixedToggle->isOn());
  EXPECT_FALSE(sideToggle->isOn());
  settings->JoystickLeftRightToogle();
  runner.frames(1);
  EXPECT_EQ(e.store().getString(keys::JoystickLeftRightSC), "True");
  EXPECT_TRUE(sideToggle->isOn());
  settings->JoystickLeftRightToogle();
  // Read without running a frame: the toggle method writes the store within the call, whereas the
  // widget was checked after a frame.
  EXPECT_EQ(e.store().getString(keys::JoystickLeftRightSC), "False");
}

TEST(JoystickSettingsTest, LaterRunsKeepTheStoredChoices) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  // The select key already at 1 marks a later run; without it the defaults would replace the
  // "True" stored below. No toggles are linked in this test.
  e.store().setInt(keys::JoystickRightLeftSelect, 1);
  e.store().setString(keys::FixedJoystickSC, "True");
  auto* settings = e.createObject("Settings")->addComponent<JoystickSettings>();
  runner.frames(1);
  EXPECT_TRUE(settings->FixedJoystick);
  EXPECT_EQ(e.store().getString(keys::FixedJoystickSC), "True");
}

TEST(HideShowButtonsTest, TabHidesThenShowsTheButtons) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  GameObject* buttons = e.createObject("Buttons");
  // The component sits on a separate object, so hiding the buttons does not deactivate the thing
  // that listens for the key.
  e.createObject("Tab")->addComponent<HideShowButtons>()->buttons = buttons;
  runner.frames(1);
  for (bool expected : {false, true}) {
    input::press(KeyCode::Tab);
    runner.frames(1);
    input::release(KeyCode::Tab);
    // The frame after the release lets the key be seen as up, so the second pass counts as a new
    // press and not as a held key.
    runner.frames(1);
    EXPECT_EQ(buttons->activeSelf(), expected);
  }
}
