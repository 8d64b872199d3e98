// The wardrobe's looks on the figures of a party match: the players' costume
// parts on their avatars' anchors and on the end-room figures, player 2's
// skin, the computer's look drawn once per match, and a figure never left
// invisible by a costume whose parts are not coming.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "boxing/game_control.h"
#include "core/avatar/apr_controller.h"
#include "core/avatar/part_tint.h"
#include "core/avatar/player_settings.h"
#include "core/endroom/end_room_control.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "core/match/scene_names.h"
#include "frontend/looks/random_skin_set.h"
#include "frontend/looks/skin_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/render/renderer.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/avatar/display_figure.h"
#include "scenes/looks/figure_looks.h"
#include "scenes/register_scenes.h"
#include "tests/support/match_play.h"

namespace pd {
namespace {

// Look numbers count from 0, so 3 goes with Kostum4Dino and 4 with Kostum5Plumbo. The same number
// indexes skinMaterials and hats; look 12 is checked below by its material's colour.
constexpr int kDino = 3, kPlumbo = 4, kSkin = 12;

// One enabled view is enough for the body to count as shown, so false means that all of its views
// are off or gone. The base mesh must carry a PartTint, because the pointer is used unchecked.
bool bodyShown(const SkinControl& sc) {
  const PartTint* tint = partTintOf(*sc.baseMesh);
  for (const auto& v : tint->views)
    if (v && v->enabled()) return true;
  return false;
}

// Counts by activeSelf, so a hat that is switched on counts even while its figure is inactive.
// Empty slots add nothing.
int hatsShown(const SkinControl& sc) {
  int n = 0;
  for (const auto& h : sc.hats) n += h && h->activeSelf();
  return n;
}

// Anchors holding a shown clone of the template in the same slot, and
// whether every clone sits exactly on its anchor.
struct Placed {
  int parts = 0;
  // Stays true when no clone is found at all, so it says something only together with a part count
  // above zero.
  bool snapped = true;
};
// Slots are paired by index up to the shorter list, and a clone is known by having its template's
// name. The clone must be active in the hierarchy, so parts on a hidden figure count as not
// placed.
Placed placed(const std::vector<Ref<GameObject>>& anchors, const std::vector<Ref<GameObject>>& templates) {
  Placed p;
  for (size_t i = 0; i < anchors.size() && i < templates.size(); ++i) {
    if (!templates[i] || !anchors[i]) continue;
    for (Transform* c : anchors[i]->transform().children())
      if (c->gameObject().name == templates[i]->name && c->gameObject().activeInHierarchy()) {
        ++p.parts;
        // One clone further than 1e-5 from its anchor turns this false for the whole set, and
        // later clones cannot turn it back.
        p.snapped = p.snapped && length(c->localPosition()) < 1e-5f;
      }
  }
  return p;
}

// The number of parts a complete costume shows when every filled slot is cloned once. Empty
// template slots are left out here just as placed() skips them, so the two numbers can be compared
// directly.
int templateCount(const std::vector<Ref<GameObject>>& templates) {
  int n = 0;
  for (const auto& t : templates) n += t ? 1 : 0;
  return n;
}

struct TwoPlayerHammer {
  // Must stay declared before the engine reference, which is initialised from it.
  HeadlessRunner run;
  Engine& e = run.engine();
  GameControl* gc = nullptr;
  randomSkinSet* dresser = nullptr;

  // Both players get the same chosen flag but their own look number. All keys are stored before
  // the load, so that the scene finds them when it starts.
  explicit TwoPlayerHammer(int chosen, int look1, int look2) {
    log::setPrintLevel(log::Level::Error);
    registerScenes(e);
    SettingsStore& s = e.store();
    s.setInt(keys::whatGame, 1);
    s.setInt(keys::inBot, 0);
    s.setInt(keys::ifSelectDress, chosen);
    s.setInt(keys::ifSelectDress2, chosen);
    s.setInt(keys::DressNumber, look1);
    s.setInt(keys::DressNumber2, look2);
    // With 2 stored beforehand, look2 survives the start of the match. The draw test below sees a
    // first match write 2 here together with look 6 for player 2, and a second match write
    // neither.
    s.setInt(keys::TekseferP2kiyafet, 2);
    // ASSERT cannot be used in a constructor, so a failed load is recorded and construction goes
    // on. The pointers below may then stay null.
    EXPECT_TRUE(run.load(scene_names::Game));
    gc = e.findObjectOfType<GameControl>();
    // The dresser is picked by name because a scene can hold more than one; the end room's is
    // called EndRoomLooks.
    for (randomSkinSet* d : e.findObjectsOfType<randomSkinSet>())
      if (d->gameObject().name == "RandomSkinSet") dresser = d;
    // The costume parts go on a quarter second after the scene starts.
    run.seconds(0.4f);
  }
  SkinControl& skin(int player) {
    const Ref<PlayerSettings>& p = player == 1 ? gc->playerSettingsHammer1 : gc->playerSettingsHammer2;
    return *p->gameObject().getComponent<SkinControl>();
  }
  // The slots line up by index with the dresser's costume lists, which is what placed() relies on.
  const std::vector<Ref<GameObject>>& anchors(int player) {
    const Ref<PlayerSettings>& p = player == 1 ? gc->playerSettingsHammer1 : gc->playerSettingsHammer2;
    return p->gameObject().getComponent<APRController>()->BodyParts;
  }
};

TEST(LooksInPlay, ChosenCostumesSitOnTheAnchorsAndASkinIsWorn) {
  TwoPlayerHammer m(1, kDino, kSkin);
  ASSERT_NE(m.dresser, nullptr);
  ASSERT_EQ(m.gc->WhoKostumOkP1, kDino);
  EXPECT_EQ(m.gc->WhoKostumOkP2, kSkin);

  const Placed dino = placed(m.anchors(1), m.dresser->Kostum4Dino);
  EXPECT_EQ(dino.parts, templateCount(m.dresser->Kostum4Dino));
  // Without this, an empty template list would pass the line above as 0 == 0.
  EXPECT_GT(dino.parts, 0);
  EXPECT_TRUE(dino.snapped) << "the dinosaur's parts sit at zero offset";
  EXPECT_FALSE(bodyShown(m.skin(1))) << "the dinosaur covers the body";
  EXPECT_EQ(hatsShown(m.skin(1)), 0);

  SkinControl& p2 = m.skin(2);
  EXPECT_TRUE(bodyShown(p2));
  EXPECT_EQ(partTintOf(*p2.baseMesh)->shown(), p2.skinMaterials[kSkin]->color);
  // Player 1's costume must not spill over to the other avatar.
  EXPECT_EQ(placed(m.anchors(2), m.dresser->Kostum4Dino).parts, 0);
}

TEST(LooksInPlay, ATemplatePoseCostumeKeepsTheBodyAndThePosesOfItsParts) {
  // The contrast to the dinosaur: all parts are on and the body still shows. Player 2 wears look
  // 6, the plain one, and is not examined.
  TwoPlayerHammer m(1, kPlumbo, 6);
  const Placed plumbo = placed(m.anchors(1), m.dresser->Kostum5Plumbo);
  EXPECT_EQ(plumbo.parts, templateCount(m.dresser->Kostum5Plumbo));
  EXPECT_TRUE(bodyShown(m.skin(1))) << "the plumber's parts dress a visible body";
}

TEST(LooksInPlay, BeforeALookWasEverChosenNoCostumeIsPlacedAndNoBodyHidden) {
  // Both look numbers name the dinosaur while both chosen flags are 0, so a stored number alone
  // must neither place parts nor hide a body.
  TwoPlayerHammer m(0, kDino, kDino);
  for (int player : {1, 2}) {
    SCOPED_TRACE(player);
    EXPECT_EQ(placed(m.anchors(player), m.dresser->Kostum4Dino).parts, 0);
    EXPECT_TRUE(bodyShown(m.skin(player))) << "a costume without its parts must not leave the avatar invisible";
  }
}

TEST(LooksInPlay, TheEndRoomFiguresWearThePlayersCostumeAndSkin) {
  // Lets the frame hook judge a single time, and at the end proves that it got that far at all.
  bool checked = false;
  testing::MatchPlay play;
  play.againstComputer = false;
  play.seed = 2;
  play.prepare = [](Engine& e) {
    SettingsStore& s = e.store();
    s.setInt(keys::ifSelectDress, 1);
    s.setInt(keys::ifSelectDress2, 1);
    s.setInt(keys::DressNumber, kDino);
    s.setInt(keys::DressNumber2, kSkin);
    s.setInt(keys::TekseferP2kiyafet, 2);
  };
  play.eachFrame = [&checked](Engine& e) {
    const endRoomControl* room = e.findObjectOfType<endRoomControl>();
    if (checked || !room || !room->gameObject().activeInHierarchy() || room->BodyParts.empty()) return;
    randomSkinSet* dresser = nullptr;
    for (randomSkinSet* d : e.findObjectsOfType<randomSkinSet>())
      if (d->gameObject().name == "EndRoomLooks") dresser = d;
    // Waits for the first dinosaur part, so the checks below also demand that the remaining parts
    // went on in that same frame.
    if (!dresser || placed(room->BodyParts, dresser->Kostum4Dino).parts == 0) return;
    // Set before the expectations, so a failing one is reported once and not again on later
    // frames.
    checked = true;
    EXPECT_EQ(placed(room->BodyParts, dresser->Kostum4Dino).parts, templateCount(dresser->Kostum4Dino));
    EXPECT_EQ(placed(room->BodyPartsP2, dresser->Kostum4Dino).parts, 0);
    const SkinControl* p2 = dynamic_cast<const SkinControl*>(room->skinControlP2.get());
    // Inside the lambda a failed ASSERT leaves just this callback; the match plays on.
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(partTintOf(*p2->baseMesh)->shown(), p2->skinMaterials[kSkin]->color);
  };
  const testing::MatchLog log = testing::playMatches(play);
  EXPECT_EQ(log.matchesEnded, 1);
  EXPECT_TRUE(checked) << "the end room never showed the dinosaur on player 1's figure";
}

// What each match's rounds write of the drawn looks.
TEST(LooksInPlay, TheComputersLookIsDrawnAtEachMatchsFirstRoundOnly) {
  struct Round {
    int whatPlay;
    std::map<std::string, int> looks;  // the look keys written, with their values
  };
  std::vector<Round> rounds;
  testing::MatchPlay play;
  play.matches = 2;
  play.seed = 4;
  play.prepare = [&rounds](Engine& e) {
    // Writes without an int value are ignored. The observer holds a reference to the list of
    // rounds, which therefore has to outlive the matches.
    e.store().setWriteObserver([&rounds](const std::string& key, const SettingsStore::Value* v) {
      const int* i = v ? std::get_if<int>(v) : nullptr;
      if (!i) return;
      // A write of whatPlay opens a new round, and look writes are booked to the latest one. Looks
      // written before the first whatPlay are dropped, and a key written twice in a round keeps
      // its last value.
      if (key == keys::whatPlay) rounds.push_back({*i, {}});
      else if (!rounds.empty() && (key == keys::whatPl1 || key == keys::whatPl2 || key == keys::whatBot ||
                                   key == keys::TekseferP2kiyafet || key == keys::DressNumber2))
        rounds.back().looks[key] = *i;
    });
  };
  const testing::MatchLog log = testing::playMatches(play);
  ASSERT_EQ(log.matchesEnded, 2);
  auto keysOf = [](const Round& r) {
    std::set<std::string> k;
    for (const auto& [key, value] : r.looks) k.insert(key);
    return k;
  };
  // Pointers into rounds hold because the matches are over and the list no longer grows.
  std::vector<const Round*> firsts;
  for (const Round& r : rounds) {
    // A 0 with no look written after it is not taken for a match's first round, so a mere reset of
    // the counter does not upset the count of two.
    if (r.whatPlay == 0 && !r.looks.empty()) firsts.push_back(&r);
    if (r.whatPlay != 0) {
      EXPECT_TRUE(r.looks.empty()) << "a later round drew looks again";
    }
  }
  ASSERT_EQ(firsts.size(), 2u);
  // The first match draws for the two players and gives player 2 the plain look 6; the computer's
  // own draw appears from the second match on.
  EXPECT_EQ(keysOf(*firsts[0]),
            (std::set<std::string>{keys::whatPl1, keys::whatPl2, keys::TekseferP2kiyafet, keys::DressNumber2}));
  EXPECT_EQ(firsts[0]->looks.at(keys::TekseferP2kiyafet), 2);
  EXPECT_EQ(firsts[0]->looks.at(keys::DressNumber2), 6);
  EXPECT_EQ(keysOf(*firsts[1]), (std::set<std::string>{keys::whatPl1, keys::whatPl2, keys::whatBot}));
  // Three draws without putting back: three different looks.
  const auto& drawn = firsts[1]->looks;
  EXPECT_EQ((std::set<int>{drawn.at(keys::whatPl1), drawn.at(keys::whatPl2), drawn.at(keys::whatBot)}).size(), 3u);
}

// ---- One figure, dressed directly ----

struct Figure {
  HeadlessRunner run;
  Engine& e = run.engine();
  SkinControl* sc = nullptr;
  // The parameter bot says that this figure is the computer's, while inBot is the stored mode of
  // the match. The flags are stored before the control is added, and one frame lets it start
  // before a test calls SetSkin.
  explicit Figure(int player, bool bot, int chosen, int chosen2 = 0, int inBot = 0) {
    log::setPrintLevel(log::Level::Error);
    e.store().setInt(keys::ifSelectDress, chosen);
    e.store().setInt(keys::ifSelectDress2, chosen2);
    e.store().setInt(keys::inBot, inBot);
    DisplayFigureOptions o;
    o.name = "Figure";
    o.side = player;
    const DisplayFigure f = buildDisplayFigure(e, o);
    sc = addSkinControl(e, *f.root, f.body, f.anchors[body_part::Head], player, bot);
    run.frames(1);
  }
};

TEST(LooksInPlay, SetSkinOverLooksSidesAndChoices) {
  struct Case {
    const char* what;
    int look, player;
    bool bot;
    int chosen, chosen2, inBot;
    bool body;
    int hats;  // shown
  };
  // Several rows differ in one condition. Look 5 on player 2 hides the body with inBot 0 and keeps
  // it with inBot 1; look 2 keeps it with chosen 1 and chosen2 0, so player 1's choice does not
  // count for player 2.
  const Case cases[] = {
      {"a chosen costume that covers the body", 0, 1, false, 1, 0, 0, false, 0},
      {"the bear head keeps the body", 1, 1, false, 1, 0, 0, true, 0},
      {"a costume not yet chosen keeps the body", 3, 1, false, 0, 0, 0, true, 0},
      {"player 2's costume in a game for two", 5, 2, false, 1, 1, 0, false, 0},
      {"player 2's costume against the computer", 5, 2, false, 1, 1, 1, true, 0},
      {"player 2 has never chosen", 2, 2, false, 1, 0, 0, true, 0},
      {"the computer wears a costume's material", 0, 2, true, 1, 1, 0, true, 0},
      {"the plain look", 6, 1, false, 1, 0, 0, true, 0},
      {"a skin with a hat", 10, 1, false, 1, 0, 0, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Figure f(c.player, c.bot, c.chosen, c.chosen2, c.inBot);
    // A hat is expected only where the figure has one at this index, so the look 10 row expects 1
    // with a filled slot and 0 without.
    const bool hatSlot = f.sc->hats.size() > static_cast<size_t>(c.look) && f.sc->hats[static_cast<size_t>(c.look)];
    f.sc->callMethod("SetSkin", c.look);
    EXPECT_EQ(f.sc->whatSkin, c.look);
    EXPECT_EQ(bodyShown(*f.sc), c.body);
    EXPECT_EQ(hatsShown(*f.sc), c.hats > 0 && hatSlot ? 1 : 0);
    // The material's colour matters only while the body can be seen; under a covering costume it
    // is left unchecked.
    if (c.body) {
      EXPECT_EQ(partTintOf(*f.sc->baseMesh)->shown(), f.sc->skinMaterials[static_cast<size_t>(c.look)]->color);
    }
  }
}

TEST(LooksInPlay, ACustomerDrawsOnlyTheFirstSeventeenLooksAndDropsItsOldHat) {
  Figure f(2, false, 0);
  std::set<int> drawn;
  // If the 17 looks are drawn evenly, 400 draws miss a given one about three times in a hundred
  // billion, so both ends of the range, 0 and 16, can be demanded. One figure is reused
  // throughout, so a hat left on from an earlier draw would show as a second one.
  for (int i = 0; i < 400; ++i) {
    f.sc->setCustomerSkin();
    drawn.insert(f.sc->whatSkin);
    EXPECT_LE(hatsShown(*f.sc), 1);
  }
  EXPECT_EQ(*drawn.begin(), 0);
  EXPECT_EQ(*drawn.rbegin(), 16);
}

TEST(LooksInPlay, InTheBoxingRoomAgainstTheComputerACostumeIsOnlyAMaterial) {
  HeadlessRunner run;
  Engine& e = run.engine();
  log::setPrintLevel(log::Level::Error);
  registerScenes(e);
  e.store().setInt(keys::ifSelectDress, 1);
  ASSERT_TRUE(run.load(scene_names::Boxing));
  GameControlBoxing* boxing = e.findObjectOfType<GameControlBoxing>();
  ASSERT_NE(boxing, nullptr);
  boxing->inBot = true;
  DisplayFigureOptions o;
  o.name = "Figure";
  const DisplayFigure fig = buildDisplayFigure(e, o);
  SkinControl* sc = addSkinControl(e, *fig.root, fig.body, fig.anchors[body_part::Head], 1, false);
  // Linked by hand before SetSkin runs. Look 0 with the same chosen flag hides player 1's body in
  // the table above, so the difference here comes from the boxing control and its inBot.
  sc->GameControlBoxingSc = boxing;
  sc->callMethod("SetSkin", 0);
  EXPECT_TRUE(bodyShown(*sc));
  EXPECT_EQ(partTintOf(*sc->baseMesh)->shown(), sc->skinMaterials[0]->color);
}

}  // namespace
}  // namespace pd
