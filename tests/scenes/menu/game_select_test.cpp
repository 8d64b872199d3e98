// The game select as a person uses it, in the menu and in a party scene's
// end room: the cards and what they store, the roulette's rhythm and pick,
// the popup's language and video, the attract loop, and the guards that
// keep a press from cutting into a transition.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "core/match/game_table.h"
#include "frontend/language/language_settings.h"
#include "frontend/menu/game_popup_info.h"
#include "frontend/menu/player_dress_script.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/device/app.h"
#include "platform/diag/log.h"
#include "platform/l10n/localization.h"
#include "platform/scene/scene_manager.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/button.h"
#include "platform/ui/events.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
#include "scenes/text/interface_text.h"
#include "tests/support/store_writes.h"
#include "tools/autoplay/ui_path.h"

namespace pd {
namespace {

namespace sn = scene_names;
using Writes = std::vector<std::pair<std::string, int>>;

// The game number each card stores, card 0 first: 11 has no game.
constexpr int kCardGames[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15};

struct SelectRun {
  // Must stay the first member: the engine reference and the recorder of store writes are both
  // initialised from it.
  HeadlessRunner runner;
  Engine& e = runner.engine();
  testing::StoreWrites writes{e.store()};

  // The frame length sets how finely a test can time things: 1/200 s for the roulette's rhythm,
  // 1/30 s to get through a long wait with fewer frames.
  explicit SelectRun(float frameSeconds = 1.0f / 60) : runner(frameSeconds) {
    registerScenes(e);
    log::setPrintLevel(log::Level::Warning);
  }
  // The frame after the load lets the scene start before its button is looked for. A failed ASSERT
  // returns from this method only, so the calling test goes on.
  void openMenu() {
    runner.load(sn::Menu);
    runner.frames(1);
    ASSERT_TRUE(press("AllGamesButton"));
    runner.frames(1);
  }
  // False when the target is not on screen or the click is not taken. Tests therefore use it both
  // to act and to prove that a control is hidden or locked.
  bool press(const std::string& path) {
    GameObject* g = findOnScreen(e, path);
    return g && ui::click(*g);
  }
  // Looked up anew at each call, because a scene load replaces the object. It must not be called
  // in a scene without a menu script, as the result is dereferenced unchecked.
  PlayerDressScript& menu() { return *e.findObjectOfType<PlayerDressScript>(); }
  GamePopUpinfo& popup() { return *menu().popupGameInfo->getComponent<GamePopUpinfo>(); }
  std::string shownName() { return popup().GameNameText->text; }
  // Gives -1 when no load comes within max, which is why callers ask for more than 0.
  float secondsToNextLoad(float max = 12) {
    const int before = e.scenes().loadCount();
    int frames = 0;
    // The comma expression counts a frame and yields false, so each poll that sees no new load
    // adds one. At 1/60 s a frame, 90 such polls give 1.5 s.
    if (!runner.until([&] { return e.scenes().loadCount() > before || (++frames, false); }, max)) return -1;
    return static_cast<float>(frames) * runner.frameSeconds();
  }
  // The card whose roulette frame is lit, or -1.
  int litCard() {
    // Goes by activeSelf and returns the lowest lit index should two frames be lit at once.
    const auto& frames = menu().RandomSelectButtonBG;
    for (size_t i = 0; i < frames.size(); ++i)
      if (frames[i]->activeSelf()) return static_cast<int>(i);
    return -1;
  }
  const std::string& active() const { return e.scenes().activeScene().name; }
};

// A hammer match whose third round has just been won, with its end-room
// select open.
PlayerDressScript* openEndRoomSelect(SelectRun& run) {
  SettingsStore& s = run.e.store();
  s.setInt(keys::whatGame, 1);
  s.setInt(keys::inBot, 0);
  // Two rounds are stored as already won, so the single point given below is the third and decides
  // the match.
  s.setInt(keys::p1Rounds, 2);
  run.runner.load(sn::Game);
  run.runner.frames(1);
  GameControl* gc = run.e.findObjectOfType<GameControl>();
  // The point is held back until the round has started. This and the failures below return null,
  // which the caller has to check.
  if (!gc || !run.runner.until([&] { return gc->isStarted; }, 6)) return nullptr;
  gc->player1PointCheck();
  const std::string opener = std::string(PlayerDressScript::kEndRoomCanvas) + "/OtherGamesButton";
  // Waits for the button to be on screen and for inDead to be cleared, so the press does not fall
  // into the end of the round.
  if (!run.runner.until([&] { return findOnScreen(run.e, opener) && !gc->inDead; }, 10)) return nullptr;
  if (!run.press(opener)) return nullptr;
  run.runner.frames(1);
  Transform* canvas = gc->EndRoom->transform().find(PlayerDressScript::kEndRoomCanvas);
  return canvas ? canvas->gameObject().getComponent<PlayerDressScript>() : nullptr;
}

TEST(GameSelect, EveryMenuCardStoresItsGameAndShowsItsName) {
  SelectRun run;
  run.openMenu();
  for (int i = 0; i < 14; ++i) {
    SCOPED_TRACE("card " + std::to_string(i));
    run.writes.clear();
    ASSERT_TRUE(run.press("GameCard" + std::to_string(i)));
    // Compares the whole list, so a second or different int write would fail too. Card 9 stores 10
    // and card 10 stores 12.
    EXPECT_EQ(run.writes.ints(), (Writes{{"whatGame", kCardGames[i]}}));
    EXPECT_EQ(run.shownName(), findGame(kCardGames[i])->name);
    EXPECT_EQ(run.menu().GameValueLevel, i);
    EXPECT_FALSE(findOnScreen(run.e, "GameCard0")) << "the grid gives way to the popup";
    ASSERT_TRUE(run.press("PopupClose"));
    // Long enough for the popup to shrink away, so that the next card is on screen again when the
    // loop presses it.
    run.runner.seconds(0.55f);
    EXPECT_FALSE(run.menu().popupGameInfo->activeSelf());
  }
  // A card the scene binds past the list is one log line and changes nothing.
  run.writes.clear();
  log::clearRecorded();
  // The cards are 0 to 13, so 14 is the first index past the end. It is called directly because no
  // button on screen carries it.
  run.menu().GameSelectButton(14);
  EXPECT_TRUE(run.writes.ints().empty());
  EXPECT_EQ(log::countContaining("game-select index 14"), 1);
}

struct CardStart {
  int card;
  const char* play;
  const char* loads;
  int inBot;
};

TEST(GameSelect, APopupPlayButtonStartsThePickedGameInItsScene) {
  // One row for each of three scenes: card 10 is game 12, card 8 is game 9 and card 0 is game 1.
  // The one-player button must store inBot 1 and the two-player button 0.
  const CardStart starts[] = {
      {10, "PopupPlay1P", sn::Game2, 1},
      {8, "PopupPlay1P", sn::Boxing, 1},
      {0, "PopupPlay2P", sn::Game, 0},
  };
  for (const CardStart& c : starts) {
    SCOPED_TRACE("card " + std::to_string(c.card) + " " + c.play);
    // A fresh run for each row, since the play button leaves the menu scene and fills the store.
    SelectRun run;
    run.openMenu();
    ASSERT_TRUE(run.press("GameCard" + std::to_string(c.card)));
    run.runner.seconds(0.3f);  // the popup has grown in
    ASSERT_TRUE(run.press(std::string("GamePopup/") + c.play));
    ASSERT_GT(run.secondsToNextLoad(), 0);
    EXPECT_EQ(run.active(), c.loads);
    EXPECT_EQ(run.e.store().getInt(keys::whatGame), kCardGames[c.card]);
    EXPECT_EQ(run.e.store().getInt(keys::inBot), c.inBot);
  }
}

TEST(GameSelect, TheEndRoomPickWaitsForItsPlayButtonAndStartsAFreshMatch) {
  SelectRun run;
  PlayerDressScript* menu = openEndRoomSelect(run);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->GameSelectPanel->activeSelf());
  const std::string canvas = std::string(PlayerDressScript::kEndRoomCanvas) + "/";
  EXPECT_FALSE(findOnScreen(run.e, canvas + "PlayButton1P")) << "the room's own buttons give way";
  // Cleared before the card is pressed, so the list checked after the load holds the writes of the
  // card and the play button together.
  run.writes.clear();
  ASSERT_TRUE(run.press(canvas + "GameSelectPanel/GameCards/GameCard1"));
  EXPECT_FALSE(run.writes.wrote(keys::whatGame)) << "the end room stores the game only on play";
  EXPECT_EQ(menu->GameValueLevel, 1);
  run.runner.seconds(0.3f);
  ASSERT_TRUE(run.press(canvas + "GameSelectPanel/GamePopup/PopupPlay1P"));
  ASSERT_GT(run.secondsToNextLoad(), 0);
  EXPECT_EQ(run.active(), sn::Game);
  // The order counts as well as the values, because the lists are compared element by element: the
  // mode is stored before the game. Card 1 is game 2.
  EXPECT_EQ(run.writes.ints(), (Writes{{"inbotMainMenu", 0}, {"inBot", 1}, {"whatGame", 2}}));
  run.runner.frames(1);
  GameControl* gc = run.e.findObjectOfType<GameControl>();
  ASSERT_NE(gc, nullptr);
  EXPECT_TRUE(gc->inBot);
  EXPECT_TRUE(gc->inSlicer);
  // The match before began with two rounds stored for player 1, so a count carried over would show
  // here.
  EXPECT_EQ(gc->playerRounds1, 0) << "a new match";
  EXPECT_EQ(gc->playerRounds2, 0);
}

struct Spin {
  int steps;
  bool sound;
  int fastSteps;       // steps followed by 0.1 s; the rest by 0.225 s
  float spinToPopup;   // seconds from the start to the popup
};

TEST(GameSelect, TheRouletteSlowsDownForItsLastThirdAndOpensTheLastLitCard) {
  // The sums are the two step speeds plus the waits up to the popup, where the 0.2 s belongs to
  // the sound rows. 15 steps with sound give 1.1 + 0.9 + 0.2 + 0.35 + 0.685 = 3.235 s, and 34
  // steps give 2.3 + 2.475 + 1.235 = 6.01 s.
  const Spin spins[] = {
      {15, true, 11, 11 * 0.1f + 4 * 0.225f + 0.2f + 0.35f + 0.685f},
      {15, false, 11, 11 * 0.1f + 4 * 0.225f + 0.35f + 0.685f},
      {34, true, 23, 23 * 0.1f + 11 * 0.225f + 0.2f + 0.35f + 0.685f},
      {34, false, 23, 23 * 0.1f + 11 * 0.225f + 0.35f + 0.685f},
  };
  for (const Spin& s : spins) {
    SCOPED_TRACE(std::to_string(s.steps) + (s.sound ? " steps, sound on" : " steps, sound off"));
    // At 5 ms a frame, 0.1 s is 20 frames and 0.225 s is 45, so the two speeds stand far apart
    // from the tolerance of 1.5 frames used below.
    SelectRun run(1.0f / 200);
    run.openMenu();
    run.runner.seconds(0.6f);  // past the panel's slide sound
    run.e.store().setInt(keys::whatSound, s.sound ? 1 : 0);  // after the menu's first-run switch-on
    PlayerDressScript& menu = run.menu();
    // The routine is started by hand so that the row can fix the number of steps. The two flags
    // are therefore set here too; closing the popup is what clears them, as a later test shows.
    menu.teksefer3 = true;
    menu.teksefer2 = true;
    menu.random = s.steps;
    run.writes.clear();
    const double start = run.e.time().time;
    menu.startRoutine(menu.randomtime());
    // Step 0 sounds as the roulette starts; the others are timed from it.
    std::vector<double> ticks;
    // Read after the routine has started, so the sound of step 0 is already in the baseline and
    // does not become a tick.
    int lastTicks = menu.SelectedSound->playCount(), lastLit = -1;
    double opened = -1;
    run.runner.until(
        [&] {
          const int now = menu.SelectedSound->playCount();
          if (now > lastTicks) ticks.push_back(run.e.time().time - start);
          lastTicks = now;
          // The frames go out with the pick, so the last card seen lit is kept instead of being
          // overwritten with -1.
          if (run.litCard() >= 0) lastLit = run.litCard();
          if (menu.popupGameInfo->activeSelf() && opened < 0) opened = run.e.time().time - start;
          return opened >= 0;
        },
        10);
    const float frame = run.runner.frameSeconds();
    // A wait ends on a frame boundary and can overrun by up to a frame, so the allowance grows
    // with the steps: 21 frames or 0.105 s for 15 steps, 40 frames or 0.2 s for 34.
    EXPECT_NEAR(opened, s.spinToPopup, (s.steps + 6) * frame);
    EXPECT_EQ(menu.SelectedSoundFin->playCount(), s.sound ? 2 : 0);
    // Ticks are read from the sound's play count, so the silent rows are judged by their total
    // time alone.
    if (s.sound) {
      // Step 0 is missing from the ticks: 15 steps leave 14 and 34 leave 33.
      ASSERT_EQ(static_cast<int>(ticks.size()) + 1, s.steps);
      int fast = 0, slow = 0;
      double previous = 0;
      for (double tick : ticks) {
        const double gap = tick - previous;
        previous = tick;
        if (std::abs(gap - 0.1) < 1.5 * frame)
          ++fast;
        else if (std::abs(gap - 0.225) < 1.5 * frame)
          ++slow;
        else
          ADD_FAILURE() << "a step of " << gap << " s at " << tick << " s";
      }
      EXPECT_EQ(fast, s.fastSteps);
      // For 15 steps that is 15 - 11 - 1 = 3 slow gaps, for 34 steps 34 - 23 - 1 = 10.
      EXPECT_EQ(slow, s.steps - s.fastSteps - 1) << "the last step's wait leads to the pulse";
    }
    ASSERT_GE(lastLit, 0);
    EXPECT_EQ(menu.GameValueLevel, lastLit);
    EXPECT_EQ(run.popup().GameValue, lastLit);
    EXPECT_EQ(run.writes.ints(), (Writes{{"whatGame", kCardGames[lastLit]}}));
    EXPECT_EQ(run.litCard(), -1) << "the frames go out with the pick";
  }
}

// The roulette pick as the player sees it, from the button, with its seed.
struct RoulettePick {
  int card = -1;
  int stored = 0;
  std::string shown;
  std::string loaded;
};

// Plays one whole visit in an engine of its own, from the button to the loaded scene. On a failed
// press the fields keep their defaults, so card -1 or an empty scene name tells the caller how far
// it got.
RoulettePick spinWithSeed(uint64_t seed) {
  SelectRun run;
  // Seeded before the menu opens, so that random draws made on the way to the roulette repeat as
  // well.
  run.e.random().seed(seed);
  run.openMenu();
  RoulettePick pick;
  if (!run.press("RandomButton")) return pick;
  int lit = -1;
  run.runner.until(
      [&] {
        if (run.litCard() >= 0) lit = run.litCard();
        return run.menu().popupGameInfo->activeSelf();
      },
      10);
  pick.card = lit;
  // Read before the play button is pressed, so it shows what the roulette itself stored.
  pick.stored = run.e.store().getInt(keys::whatGame);
  pick.shown = run.shownName();
  run.runner.seconds(0.3f);
  if (run.press("PopupPlay1P") && run.secondsToNextLoad() > 0) pick.loaded = run.active();
  return pick;
}

TEST(GameSelect, ASeededRouletteStoresAndStartsTheCardItShowsAndRepeatsWithItsSeed) {
  std::set<int> picks;
  for (uint64_t seed : {3u, 8u, 21u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const RoulettePick pick = spinWithSeed(seed);
    ASSERT_GE(pick.card, 0);
    const GameRow* row = findGame(kCardGames[pick.card]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(pick.stored, kCardGames[pick.card]);
    EXPECT_EQ(pick.shown, row->name);
    EXPECT_EQ(pick.loaded, row->scene);
    // A second engine with the same seed has to land on the same card; nothing is carried over
    // from the first.
    const RoulettePick again = spinWithSeed(seed);
    EXPECT_EQ(again.card, pick.card);
    picks.insert(pick.card);
  }
  // Two of the three seeds may agree; the check fails only if all three give one card, as a pick
  // that ignored the seed would.
  EXPECT_GT(picks.size(), 1u) << "different seeds pick differently";
}

TEST(GameSelect, PressesDuringTheRouletteAndTheWayBackOnlyLock) {
  SelectRun run;
  run.openMenu();
  PlayerDressScript& menu = run.menu();
  ASSERT_TRUE(run.press("RandomButton"));
  const int steps = menu.random;
  run.runner.seconds(0.5f);
  run.writes.clear();
  EXPECT_FALSE(run.press("GameCard3")) << "the cards are locked";
  EXPECT_FALSE(run.press("GameSelectBackButton"));
  // Unlike the cards and the back button, this button still takes the click. The guard is in what
  // the click does: the step count must not be drawn again.
  ASSERT_TRUE(run.press("RandomButton"));
  EXPECT_EQ(menu.random, steps) << "the running roulette goes on";
  EXPECT_TRUE(run.writes.ints().empty());
  ASSERT_TRUE(run.runner.until([&] { return menu.popupGameInfo->activeSelf(); }, 10));
  EXPECT_TRUE(menu.teksefer2) << "no second roulette before the popup closes";

  // Closing unlocks the cards at once and restarts the attract loop.
  ASSERT_TRUE(run.press("PopupClose"));
  // Checked before another frame runs, so the flags have to fall in the press itself. The cards
  // get one frame to become pressable.
  EXPECT_FALSE(menu.teksefer2);
  EXPECT_FALSE(menu.teksefer3);
  run.runner.frames(1);
  EXPECT_TRUE(menu.GameSelectButtonUIObje[3]->getComponent<Button>()->isInteractable());
  EXPECT_TRUE(menu.popupGameInfo->activeSelf()) << "the popup shrinks away first";
  run.runner.seconds(0.5f);
  EXPECT_FALSE(menu.popupGameInfo->activeSelf());

  // Back to the room: the room returns after 1 s, the panel closes after
  // 1.85 s, and a second press on the way is ignored.
  Button* play = menu.MainMenuPlay->getComponent<Button>();
  ASSERT_TRUE(run.press("GameSelectBackButton"));
  run.runner.seconds(0.5f);
  // Called directly, so the method's own guard is tested and not a locked button. If it began the
  // way back again at 0.5 s, the room would return at 1.5 s and the panel close at 2.35 s, and
  // both checks below would fail.
  menu.GameSelectBacKBtn();
  run.runner.seconds(0.52f);
  EXPECT_TRUE(findOnScreen(run.e, "PlayButton")) << "the room's buttons are back";
  EXPECT_FALSE(play->interactable());
  EXPECT_TRUE(menu.GameSelectPanel->activeSelf());
  // The waits add up to 0.5 + 0.52 = 1.02 s at the first checks and 1.87 s here, each just past
  // its mark.
  run.runner.seconds(0.85f);
  EXPECT_FALSE(menu.GameSelectPanel->activeSelf());
  EXPECT_TRUE(play->interactable());
  EXPECT_FALSE(menu.teksefer);
}

TEST(GameSelect, ClosingThePopupEndsTheRoomsIdleLoopsForTheRestOfTheVisit) {
  SelectRun run;
  run.runner.load(sn::Menu);
  run.runner.frames(1);
  Animator* looks = run.menu().player1Anima->getComponent<Animator>();
  ASSERT_NE(looks, nullptr);
  // Shows first that the flag does come up within 16 s when the loop runs; otherwise its absence
  // at the end would prove nothing.
  ASSERT_TRUE(run.runner.until([&] { return looks->getBool("timeLook"); }, 16)) << "the loop runs in the room";
  ASSERT_TRUE(run.press("AllGamesButton"));
  run.runner.seconds(1.1f);
  ASSERT_TRUE(run.press("GameCard5"));
  ASSERT_TRUE(run.press("PopupClose"));
  // 40 s is two and a half times the wait that was enough above, so a loop still running would
  // have been caught.
  EXPECT_FALSE(run.runner.until([&] { return looks->getBool("timeLook"); }, 40));
}

TEST(GameSelect, TheAttractLoopShowsOnlyTheFirstNineGamesVideos) {
  SelectRun run(1.0f / 30);
  run.openMenu();
  const auto& videos = run.menu().GameSelectVideo;
  std::set<size_t> shown;
  run.runner.until(
      [&] {
        for (size_t i = 0; i < videos.size(); ++i)
          if (videos[i]->activeSelf()) shown.insert(i);
        // False on each poll keeps the run going for the full 240 s, which at 1/30 s a frame is
        // about 7200 frames.
        return false;
      },
      240);
  ASSERT_FALSE(shown.empty());
  // The largest index seen must be 8 or less. The set is known not to be empty here, so rbegin can
  // be read.
  EXPECT_LT(*shown.rbegin(), 9u);
  EXPECT_GT(shown.size(), 3u) << "a new video each pass";
}

// Flag index (package order) -> what the popup shows for card 3.
TEST(GameSelect, ThePopupSpeaksTheFirstSetLanguageAndEnglishWithoutOne) {
  SelectRun run;
  run.openMenu();
  auto* language = run.e.createObject("LanguageSettings")->addComponent<LanguageSettings>();
  run.runner.seconds(0.2f);  // it has read the package's language
  const interface_text::Texts& names = *interface_text::find("car soccer");
  const interface_text::Texts& infos = *interface_text::find("Drive your car and score goals.");
  // Opens card 3, reads name and description, and waits for the popup to shrink away so that the
  // next opening starts from the grid.
  auto open = [&] {
    EXPECT_TRUE(run.press("GameCard3"));
    const std::pair<std::string, std::string> shown{run.shownName(), run.popup().GameInfoText->text};
    EXPECT_TRUE(run.press("PopupClose"));
    run.runner.seconds(0.55f);
    return shown;
  };
  for (int flag = 0; flag < 12; ++flag) {
    SCOPED_TRACE(std::string(Localization::kLanguages[static_cast<size_t>(flag)]));
    // The flags are independent of each other, so the one from the pass before has to be cleared
    // or two would be set.
    language->clearFlags();
    language->flag(flag) = true;
    EXPECT_EQ(open(), (std::pair<std::string, std::string>{names[static_cast<size_t>(flag)], infos[static_cast<size_t>(flag)]}));
  }
  language->clearFlags();
  EXPECT_EQ(open().first, "car soccer") << "no flag: English";
  // Two flags: Arabic is asked before Turkish.
  language->flag(0) = true;
  language->flag(9) = true;
  // Index 9 wins although index 0 is also set, so the order of asking is not the order of the
  // indices.
  EXPECT_EQ(open().first, names[9]);
}

TEST(GameSelect, ThePopupPlaysThePickedGamesFileFromTheAssetsFolder) {
  SelectRun run;
  run.openMenu();
  ASSERT_TRUE(run.press("GameCard11"));
  run.runner.frames(2);
  auto* player = run.popup().VideoPlayerURL->getComponent<VideoPlayer>();
  EXPECT_EQ(player->url, App::streamingAssetsPath() + "/preview_runner.mp4");
  EXPECT_TRUE(player->isPlaying()) << "the build puts the assets folder beside the tests";
  EXPECT_TRUE(std::filesystem::path(App::streamingAssetsPath()).is_absolute());
  // The video fades in over the picture.
  run.runner.seconds(1.6f);
  // The cross-fade has ended after 1.6 s: the video's alpha has reached 1 while the picture's red
  // has gone down to 0.
  EXPECT_NEAR(run.popup().GameVideoPlayer->color.a, 1, 1e-3f);
  EXPECT_NEAR(run.popup().GameImage->color.r, 0, 1e-3f);
}

TEST(GameSelect, AMissingFileOrAShortSceneListIsOneLogLineAndThePopupStillOpens) {
  SelectRun run;
  run.openMenu();
  GamePopUpinfo& popup = run.popup();
  // The two faults hit different cards. Card 2 gets a file that does not exist, and a list cut to
  // 5 descriptions ends at index 4, so card 10 has none while card 2 keeps its own.
  popup.VideoFileName[2] = "no_such_preview.mp4";
  popup.GameInfo.resize(5);
  log::clearRecorded();
  ASSERT_TRUE(run.press("GameCard2"));
  run.runner.frames(3);  // the popup's own start asks again
  // The file is asked for twice, by the press and by the popup's start, yet it must be logged
  // once.
  EXPECT_EQ(log::countContaining("no_such_preview.mp4"), 1);
  EXPECT_EQ(run.shownName(), "hunter");
  EXPECT_EQ(run.e.store().getInt(keys::whatGame), 3);
  ASSERT_TRUE(run.press("PopupClose"));
  run.runner.seconds(0.55f);
  log::clearRecorded();
  ASSERT_TRUE(run.press("GameCard10"));
  run.runner.frames(3);
  EXPECT_EQ(log::countContaining("no description for index 10"), 1);
  EXPECT_EQ(run.shownName(), "restaurant");
  // The missing description must not hold up the video, nor may the failed file of card 2 keep the
  // player from playing the next one.
  EXPECT_TRUE(popup.VideoPlayerURL->getComponent<VideoPlayer>()->isPlaying());
}

}  // namespace
}  // namespace pd
