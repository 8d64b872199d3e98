// The joystick skin chooser on bare pictures: which sprites and tints a
// stored skin shows, the arrows' wrap-round, a scene without skins, and
// stored numbers it has no skin for.
#include <gtest/gtest.h>

#include <string>

#include "core/keys/store_keys.h"
#include "frontend/wardrobe/sejoystick.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/graphic.h"

namespace pd {
namespace {

// Stored numbers 1 to 7 name skins and 0 the base look; 8 is the first number past the end.
constexpr int kSkins = 7;

struct Chooser {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  SettingsStore& store = e.store();
  GameObject* object = nullptr;
  sejoystick* skins = nullptr;
  Image *knob1, *back1, *knob2, *back2, *knob1eks, *back1eks;

  Chooser() {
    object = e.createObject("Skins");
    // Kept inactive until show(), so that the component first reads the stored number once the
    // pictures, the lists and the test's own setInt are all in place.
    object->setActive(false);
    skins = object->addComponent<sejoystick>();
    auto image = [&](const char* name) { return e.createObject(name)->addComponent<Image>(); };
    knob1 = image("Knob1");
    back1 = image("Back1");
    knob2 = image("Knob2");
    back2 = image("Back2");
    knob1eks = image("Knob1eks");
    back1eks = image("Back1eks");
    skins->imageComponentp1 = knob1;
    skins->imageComponentP1Back = back1;
    skins->imageComponentp2 = knob2;
    skins->imageComponentP2Back = back2;
    skins->imageComponentp1eks = knob1eks;
    skins->imageComponentP1Backeks = back1eks;
    // Player 2's second pictures are left unset.
    skins->imagesBaseP1 = "baseKnob1";
    skins->imagesBaseP2 = "baseKnob2";
    skins->JoystickColorBaseSprite = "baseBack";
    // 51 of 255 is the alpha of 0.2 that the base look is checked for.
    skins->JoystickColorBase = {255, 255, 255, 51};
    for (int k = 1; k <= kSkins; ++k) {
      skins->images.push_back("knob" + std::to_string(k));
      skins->imagesBack.push_back("back" + std::to_string(k));
      // Entry k - 1 belongs to skin k and has a tint no other skin shares. Skin 3 gets {30, 0,
      // 255, 255} for player 1 and {255, 60, 0, 102} for player 2, where 102 / 255 is an alpha of
      // 0.4. The largest value, 20 * 7 = 140, still fits a byte.
      skins->JoystickColorP1.push_back({static_cast<uint8_t>(10 * k), 0, 255, 255});
      skins->JoystickColorP2.push_back({255, static_cast<uint8_t>(20 * k), 0, 102});
    }
  }
  void show() {
    object->setActive(true);
    runner.frames(1);
  }
};

TEST(JoystickSkins, AStoredSkinShowsItsPicturesAndItsPlayersTintOnBothPictures) {
  Chooser c;
  c.store.setInt(keys::Player1JoystickP1, 3);
  c.store.setInt(keys::Player2JoystickP2, 3);
  c.show();
  // Skin 3 is the third entry of each list.
  EXPECT_EQ(c.knob1->sprite, "knob3");
  EXPECT_EQ(c.back1->sprite, "back3");
  EXPECT_EQ(c.back1->color, Color(30 / 255.0f, 0, 1, 1));
  EXPECT_EQ(c.knob1eks->sprite, "knob3");
  EXPECT_EQ(c.back1eks->sprite, "back3");
  EXPECT_EQ(c.back1eks->color, c.back1->color);
  EXPECT_EQ(c.knob2->sprite, "knob3");
  EXPECT_EQ(c.back2->color, Color(1, 60 / 255.0f, 0, 0.4f));
  EXPECT_EQ(c.knob1->color, Color::white()) << "the knob keeps its own colour";
}

TEST(JoystickSkins, TheArrowsWrapRoundThroughTheBaseLookAndStoreEachStep) {
  struct Case {
    int stored;
    bool next;
    int shows;
  };
  // The stored number runs round a ring of eight, 0 to 7: next from 7 gives 0 and previous from 0
  // gives 7, so the base look lies between the last skin and the first. The other two cases are
  // plain steps, one between skins and one from skin 1 down to the base look.
  for (const Case& k : {Case{kSkins, true, 0}, Case{0, false, kSkins}, Case{2, true, 3}, Case{1, false, 0}}) {
    SCOPED_TRACE(std::to_string(k.stored) + (k.next ? " next" : " previous"));
    for (int player : {1, 2}) {
      // A new chooser for each player and case, so that nothing an earlier press stored or showed
      // can carry over into the next check.
      Chooser c;
      const char* key = player == 1 ? keys::Player1JoystickP1 : keys::Player2JoystickP2;
      c.store.setInt(key, k.stored);
      c.show();
      if (player == 1)
        k.next ? c.skins->ShowNextImage() : c.skins->ShowPreviousImage();
      else
        k.next ? c.skins->ShowNextImageP2() : c.skins->ShowPreviousImageP2();
      EXPECT_EQ(c.store.getInt(key), k.shows) << "player " << player;
      const Image* knob = player == 1 ? c.knob1 : c.knob2;
      const std::string base = player == 1 ? "baseKnob1" : "baseKnob2";
      EXPECT_EQ(knob->sprite, k.shows == 0 ? base : "knob" + std::to_string(k.shows)) << "player " << player;
    }
  }
}

TEST(JoystickSkins, WithoutSkinsOrForANumberItHasNoSkinForTheBaseLookShows) {
  struct Case {
    const char* name;
    int stored;
    bool emptyLists;
    int logLines;
  };
  for (const Case& k : {Case{"no skins in the scene", 0, true, 0}, Case{"past the last skin", kSkins + 1, false, 1},
                        Case{"below zero", -2, false, 1}}) {
    SCOPED_TRACE(k.name);
    Chooser c;
    // Clearing the knob list alone is enough to count as having no skins; the back pictures and
    // the tints still hold their seven entries.
    if (k.emptyLists) c.skins->images.clear();
    c.store.setInt(keys::Player1JoystickP1, k.stored);
    log::clearRecorded();
    c.show();
    EXPECT_EQ(c.knob1->sprite, "baseKnob1");
    EXPECT_EQ(c.back1->sprite, "baseBack");
    EXPECT_EQ(c.back1->color, Color(1, 1, 1, 0.2f));
    EXPECT_EQ(log::countContaining("Player1JoystickP1"), k.logLines) << "once, though read on enable and start";
    EXPECT_EQ(c.store.getInt(keys::Player1JoystickP1), k.stored) << "a stored value is never rewritten unasked";
  }
  Chooser empty;
  empty.skins->images.clear();
  empty.show();
  // The number is unset here and reads 0 before the press, so a step in either direction would
  // show as another number.
  empty.skins->ShowNextImage();
  EXPECT_EQ(empty.store.getInt(keys::Player1JoystickP1), 0) << "nothing to step through";
}

}  // namespace
}  // namespace pd
