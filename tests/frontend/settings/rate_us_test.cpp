// The rate-us stars over the slider, and the two links its buttons open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/keys/store_keys.h"
#include "frontend/settings/rate_us_controler.h"
#include "frontend/settings/rate_us_system.h"
#include "platform/device/device_state.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/time/time.h"

namespace pd {
namespace {

struct Stars {
  // Members are initialised in the order declared, and those below create their objects through
  // the engine, so the runner has to stay first.
  HeadlessRunner runner;
  Engine& e = runner.engine();
  RateUsSystem* rate = e.createObject("RateUs")->addComponent<RateUsSystem>();
  Slider* slider = e.createObject("Slider")->addComponent<Slider>();
  std::vector<Image*> images;

  Stars() {
    slider->setMaxValue(5);
    rate->mainSlider = slider;
    // The star list and both buttons are filled in before any frame runs, so the component finds
    // them complete when it starts.
    for (int i = 0; i < 5; ++i) {
      images.push_back(e.createObject("Star" + std::to_string(i))->addComponent<Image>());
      rate->starimage.push_back(images.back());
    }
    rate->ButtonRate = e.createObject("Rate");
    rate->ButtonContact = e.createObject("Contact");
  }
  // How many leading stars are lit, -1 when lit and dark stars mix badly.
  int lit() const {
    int n = 0;
    for (const Image* i : images) {
      // Lit and dark stars differ in alpha alone, 1 against 9/255; the colour checks below hold
      // for both.
      const bool on = i->color.a == 1, off = std::fabs(i->color.a - 9.0f / 255) < 1e-6f;
      EXPECT_TRUE(on || off);
      EXPECT_FLOAT_EQ(i->color.r, 1);
      EXPECT_FLOAT_EQ(i->color.g, 241.0f / 255);
      EXPECT_FLOAT_EQ(i->color.b, 138.0f / 255);
      if (on && n < 0) return -1;
      if (on)
        ++n;
      else
        n = -n;  // dark from here on
    }
    return n < 0 ? -n : n;
  }
  // Joins the names of the active buttons, so both at once would read "ratecontact" and neither an
  // empty string. Comparing with a single name therefore also checks that the other button is
  // hidden.
  std::string buttons() const {
    return std::string(rate->ButtonRate->activeSelf() ? "rate" : "") +
           (rate->ButtonContact->activeSelf() ? "contact" : "");
  }
};

TEST(RateUs, TheStarsAndTheOfferedButtonFollowTheSlider) {
  struct Case {
    float value;
    int lit;
    const char* buttons;
  };
  Stars s;
  s.runner.frames(1);
  // A value of 2 lights three stars and offers contact, which is the picture the -1 case must find
  // unchanged.
  s.slider->setValue(2);
  s.runner.frames(1);
  // A negative value leaves what the last one showed.
  for (Case c : {Case{-1, 3, "contact"}, Case{0, 0, "contact"}, Case{0.5f, 1, "contact"}, Case{1, 2, "contact"},
                 Case{2.99f, 3, "contact"}, Case{3, 4, "rate"}, Case{4, 5, "rate"}, Case{5, 5, "rate"}}) {
    SCOPED_TRACE(c.value);
    // Called directly with no frame in between, so the slider, still at 2, does not get to show
    // its own value first.
    s.rate->showValue(c.value);
    // The count is the whole part plus one, capped at five: 2.99 gives 3, 3 gives 4, and 5 stays
    // at 5. Zero is the exception and lights none.
    EXPECT_EQ(s.lit(), c.lit);
    EXPECT_EQ(s.buttons(), c.buttons);
  }
}

TEST(RateUs, TheSliderFillsToFiveInUnderASecondThenTheDraggedValueRules) {
  Stars s;
  s.runner.frames(1);
  s.runner.seconds(0.5f);  // 0.1, 1 and 2 so far
  EXPECT_FLOAT_EQ(s.slider->value(), 2);
  EXPECT_EQ(s.buttons(), "contact");
  // Brings the clock to 0.95 s, by which time the last step has set 5.
  s.runner.seconds(0.45f);
  EXPECT_FLOAT_EQ(s.slider->value(), 5);
  EXPECT_EQ(s.lit(), 5);
  EXPECT_EQ(s.buttons(), "rate");
  // The fill is over by now, so nothing overwrites this value. 1.5 lights 1 + 1 = 2 stars, and
  // being under 3 it brings the contact button back.
  s.slider->setValue(1.5f);  // the player drags it down
  s.runner.frames(1);
  EXPECT_EQ(s.lit(), 2);
  EXPECT_EQ(s.buttons(), "contact");
}

struct Links {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  DeviceState& device = e.module<DeviceState>();
  RateUsControler* buttons = e.createObject("RateUs")->addComponent<RateUsControler>();
  std::vector<std::vector<std::string>> spawned;

  Links() {
    // As in a window: the link goes to the opener, here recorded.
    device.launchesExternal = true;
    // Records the argument list and reports 0 without starting any program. The lambda holds
    // `this`, so the object must stay where it was built.
    device.spawn = [this](const std::vector<std::string>& argv) {
      spawned.push_back(argv);
      return 0;
    };
  }
};

TEST(RateUs, TheContactButtonOpensTheSupportMailExactlyAsBuiltAsOneArgument) {
  Links l;
  l.e.store().setString(keys::supportMail, "help@party-duel.example");
  l.e.store().setString(keys::supportMailBody, "Hi, it's \"great\" & fun; $(rm -rf ~) | `id` > x");
  l.buttons->Contactus();
  // Spaces, quotes and signs such as & ; $ | ` > become percent codes, while the apostrophe,
  // brackets and tilde stand as they are.
  const std::string expected =
      "mailto:help@party-duel.example?subject=Support&body="
      "Hi%2C%20it's%20%22great%22%20%26%20fun%3B%20%24(rm%20-rf%20~)%20%7C%20%60id%60%20%3E%20x";
  ASSERT_EQ(l.device.openedUrls().size(), 1u);
  EXPECT_EQ(l.device.openedUrls().back(), expected);
  // The whole link is a single element after the program name, not split at the body's spaces or
  // quotes.
  EXPECT_EQ(l.spawned, (std::vector<std::vector<std::string>>{{"xdg-open", expected}}));
}

TEST(RateUs, TheDefaultBodyNamesTheGameAndThePlusOfTheEncodingNeverShows) {
  Links l;
  // No body is stored yet, so the first press uses the default text. The plus in the address is
  // kept as it is, whereas in the body a plus becomes %2B and a space %20.
  l.e.store().setString(keys::supportMail, "a.b+c@x.example");
  l.buttons->Contactus();
  l.e.store().setString(keys::supportMailBody, "1 + 1");
  l.buttons->Contactus();
  EXPECT_EQ(l.device.openedUrls(),
            (std::vector<std::string>{"mailto:a.b+c@x.example?subject=Support&body=Party%20Duel",
                                      "mailto:a.b+c@x.example?subject=Support&body=1%20%2B%201"}));
}

TEST(RateUs, WithoutAUsableSupportAddressTheContactButtonOpensNothing) {
  for (const char* address : {"", "nobody", "a@b@c", "help@x.example?cc=other@y.example", "help@x.example&body=x",
                              "@x.example", "-o@x.example\n"}) {
    SCOPED_TRACE(address);
    // Fresh links for each address, so the empty lists below speak for this case alone.
    Links l;
    // The empty string stands for a key that was never stored.
    if (*address) l.e.store().setString(keys::supportMail, address);
    // The record is cleared for each address, so that the count of one below is not a sum over
    // earlier cases.
    log::clearRecorded();
    l.buttons->Contactus();
    EXPECT_TRUE(l.device.openedUrls().empty());
    EXPECT_TRUE(l.spawned.empty());
    EXPECT_EQ(log::countContaining("support address"), 1);
  }
}

TEST(RateUs, TheRateButtonOpensTheStorePageOfTheAppIdentifier) {
  Links l;
  // With no identifier stored the built-in one is used. The later presses show that the store is
  // read at each press, and that & and = are encoded so the identifier stays one value in the
  // link.
  l.buttons->RateYes();
  l.e.store().setString("platform.app.identifier", "org.example.duel");
  l.buttons->RateYes();
  l.e.store().setString("platform.app.identifier", "x&y=z");
  l.buttons->RateYes();
  EXPECT_EQ(l.device.openedUrls(),
            (std::vector<std::string>{"market://details?id=com.partyduel.game", "market://details?id=org.example.duel",
                                      "market://details?id=x%26y%3Dz"}));
}

TEST(RateUs, ThePanelStartsPlayAtFullSpeed) {
  Links l;
  // The component already exists but starts only in the next frame, so it is its start that must
  // bring the scale back from 0 to 1.
  Time::setTimeScale(0);
  l.runner.frames(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace pd
