/*
 * Drives buttons, toggles, sliders and pointer handlers on a headless canvas and checks which
 * listeners run, with what argument and how often. Input is simulated through the ui helpers or
 * the controls' setters. The outcome is read from a script component that records the calls made
 * to it by name, or from plain lambdas. The shared fixture creates that script once per test and
 * puts a control on a fresh element, under the canvas unless a parent is given.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/diag/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/events.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "tests/platform/ui/canvas_scene.h"

using namespace pd;

namespace {

// A scene script whose methods the controls call by name.
class Receiver : public ComponentOf<Receiver> {
 public:
  // Calls are kept in order as text with the argument, so one comparison covers the method, the
  // value, the number of calls and their sequence.
  std::vector<std::string> calls;
  void registerMethods(MethodTable& t) override {
    // The argument is read as an int here and as a float below, so a binding must supply the
    // matching type. Floats print with six decimals, hence "Volume:2.000000".
    t.addWithArg("Pick", [this](const MethodArg& a) { calls.push_back("Pick:" + std::to_string(std::get<int>(a))); });
    t.addWithArg("Volume",
                 [this](const MethodArg& a) { calls.push_back("Volume:" + std::to_string(std::get<float>(a))); });
  }
};

// The canvas base is constructed first, which is why the engine can already be used to create the
// script object here.
struct UiTest : pd::testing::CanvasScene {
  Receiver* receiver = e.createObject("Scripts")->addComponent<Receiver>();
  template <class T>
  T* control(const std::string& name, Transform* parent = nullptr) {
    return element(name, parent)->gameObject().template addComponent<T>();
  }
};

}  // namespace

// The toggle starts off. Of the five steps only two reach the listener: the first switch to on,
// and the click that turns it off. The last step changes the value to on without telling anyone.
TEST_F(UiTest, ToggleFiresOnlyWhenTheValueChanges) {
  auto* t = control<Toggle>("Toggle");
  std::vector<bool> seen;
  t->onValueChanged.add([&](bool v) { seen.push_back(v); });

  t->setIsOn(false);  // already off: silent
  t->setIsOn(true);
  t->setIsOn(true);  // set every frame from the store: silent
  ui::click(*t);     // a press flips it
  t->setIsOnWithoutNotify(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(t->isOn());
}

// One row of the click test: the name becomes part of the test name, the function alters the
// button or its parent, and the flag says whether a click should still get through.
struct ClickCase {
  const char* name;
  void (*arrange)(Button& b, GameObject& parent);
  bool fires;
};

class ButtonClick : public UiTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClick, IgnoredUnlessActiveEnabledAndInteractable) {
  GameObject& panel = element("Panel")->gameObject();
  auto* b = control<Button>("Button", &panel.transform());
  b->onClick.bind(receiver, "Pick", 3);
  GetParam().arrange(*b, panel);
  // A frame runs between the change and the click, so the click meets a settled scene.
  runner.frames(1);

  // The return value and the recorded calls must agree: a refused click returns false and also
  // leaves the listener uncalled.
  EXPECT_EQ(ui::click(*b), GetParam().fires);
  EXPECT_EQ(receiver->calls, GetParam().fires ? std::vector<std::string>{"Pick:3"} : std::vector<std::string>{});
}

// The cases block the click at different levels: on the button itself, on its parent object, and
// through a group on the parent. The names must be unique and made of letters, digits or
// underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonClick,
    ::testing::Values(ClickCase{"Plain", [](Button&, GameObject&) {}, true},
                      ClickCase{"NonInteractable", [](Button& b, GameObject&) { b.setInteractable(false); }, false},
                      ClickCase{"Inactive", [](Button& b, GameObject&) { b.gameObject().setActive(false); }, false},
                      ClickCase{"ParentInactive", [](Button&, GameObject& p) { p.setActive(false); }, false},
                      ClickCase{"Disabled", [](Button& b, GameObject&) { b.setEnabled(false); }, false},
                      ClickCase{"GroupNotInteractable",
                                [](Button&, GameObject& p) { p.addComponent<CanvasGroup>()->interactable = false; },
                                false},
                      ClickCase{"GroupIgnoredByInnerGroup",
                                [](Button& b, GameObject& p) {
                                  // The outer group alone would block the click, as in the case
                                  // before.
                                  p.addComponent<CanvasGroup>()->interactable = false;
                                  // The button's own group cuts it off from the outer one, so the
                                  // click works again.
                                  b.gameObject().addComponent<CanvasGroup>()->ignoreParentGroups = true;
                                },
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

// Three listeners are added in turn: one whose component is destroyed, a plain one, and one bound
// to a method that does not exist. The plain one must run once although its neighbours cannot be
// called.
TEST_F(UiTest, ButtonListenersOfDestroyedComponentsAreSkipped) {
  auto* b = control<Button>("Button");
  Receiver* gone = e.createObject("Old")->addComponent<Receiver>();
  int plain = 0;
  b->onClick.bind(gone, "Pick", 1);
  b->onClick.add([&] { ++plain; });
  b->onClick.bind(receiver, "Missing");
  e.destroy(&gone->gameObject());
  runner.frames(1);
  // Cleared just before the click, so that the count below covers only what the click itself logs.
  log::clearRecorded();

  EXPECT_TRUE(ui::click(*b));
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(log::countContaining("'Missing' not found"), 1);
}

// The value handed to the setter and the value that must be read back, for a range of 2 to 7.
struct SliderCase {
  float set;
  float expected;
};

class SliderClamp : public UiTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderClamp, ValueStaysInRange) {
  auto* s = control<Slider>("Slider");
  s->setMaxValue(7);
  s->setMinValue(2);  // value 0 is pulled up to 2
  s->setValue(GetParam().set);
  EXPECT_FLOAT_EQ(s->value(), GetParam().expected);
}

// 9 is cut to 7 and -3 is raised to 2. NaN and infinity must leave the slider at 2, which it
// already held, so even positive infinity does not end up at the maximum.
INSTANTIATE_TEST_SUITE_P(Cases, SliderClamp,
                         ::testing::Values(SliderCase{5, 5}, SliderCase{9, 7}, SliderCase{-3, 2}, SliderCase{NAN, 2},
                                           SliderCase{INFINITY, 2}));

// The binding gives no argument of its own, so the slider's value is passed. Four calls to change
// the value or the range after binding give three notifications, as repeating 2 is no change.
TEST_F(UiTest, SliderCallsOnRealChangesAndPassesTheValueToBoundMethods) {
  auto* s = control<Slider>("Slider");
  s->setMaxValue(3);
  s->onValueChanged.bind(receiver, "Volume");
  s->setValue(2);
  s->setValue(2);
  s->setValue(5);     // clamped to 3
  s->setMaxValue(1);  // pulls the value down to 1
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Volume:2.000000", "Volume:3.000000", "Volume:1.000000"}));
  // The value 1 now equals the lowered maximum, which puts the slider at the full end of its
  // range.
  EXPECT_FLOAT_EQ(s->normalizedValue(), 1);
}

TEST_F(UiTest, FillAmountAndGroupAlphaAreClamped) {
  auto* img = control<Image>("Fill");
  img->setFillAmount(1.5f);
  EXPECT_FLOAT_EQ(img->fillAmount(), 1);
  img->setFillAmount(-0.2f);
  EXPECT_FLOAT_EQ(img->fillAmount(), 0);
  auto* g = control<CanvasGroup>("Group");
  g->setAlpha(3);
  EXPECT_FLOAT_EQ(g->alpha(), 1);
}

namespace {
// Appends one letter per event, so the string shows both which events arrived and in what order.
class Hover : public ComponentOf<Hover>, public PointerHandler {
 public:
  std::string seen;
  void onPointerDown(const PointerEvent&) override { seen += "D"; }
  void onPointerUp(const PointerEvent&) override { seen += "U"; }
  void onPointerEnter(const PointerEvent&) override { seen += "E"; }
  void onPointerExit(const PointerEvent&) override { seen += "X"; }
};
}  // namespace

// The handler component and the event trigger sit on the same object, and one press has to reach
// both.
TEST_F(UiTest, PointerEventsReachHandlersOfActiveUnblockedObjects) {
  auto* h = control<Hover>("Hover");
  auto* trigger = h->gameObject().addComponent<EventTrigger>();
  int presses = 0;
  trigger->pointerDown.add([&] { ++presses; });
  GameObject& obj = h->gameObject();

  ui::pointerEnter(obj);
  ui::pointerDown(obj);
  ui::pointerUp(obj);
  ui::pointerExit(obj);
  // From here the object no longer takes pointer input: the second press must add neither a "D"
  // nor a count, though the object is still active.
  obj.addComponent<CanvasGroup>()->blocksRaycasts = false;
  ui::pointerDown(obj);
  EXPECT_EQ(h->seen, "EDUX");
  EXPECT_EQ(presses, 1);
}
