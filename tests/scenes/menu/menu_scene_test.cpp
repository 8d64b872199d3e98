// The menu scene as a person uses it: each way from the menu into a game,
// from a party scene's end room and pause panel to the next game, the
// two-player switch across reloads, the wardrobes' tints, and stored values
// the menu cannot use.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/endroom/end_room_control.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "frontend/menu/pause_menu_game_select.h"
#include "frontend/menu/player_dress_script.h"
#include "frontend/wardrobe/wardrobe_shop.h"
#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/diag/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/test/headless_runner.h"
#include "platform/time/time.h"
#include "platform/ui/events.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
#include "tests/support/store_writes.h"
#include "tools/autoplay/ui_path.h"

namespace pd {
namespace {

namespace sn = scene_names;
using Writes = std::vector<std::pair<std::string, int>>;

// Seconds from the last press to the scene load, counted in the launch's own time. Paths into
// Game2, and into Boxing by PlayButton, take kPanel; paths into Game take kThroughLoading. A
// slowed time scale stretches them on the frame clock, so the end-room test divides by it.
constexpr float kPanel = 3, kThroughLoading = 3.45f;

// Member order matters here: e is taken from runner, and writes attaches to the store reached
// through e, so each must be declared after the one it uses.
struct MenuRun {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  testing::StoreWrites writes{e.store()};

  MenuRun() {
    registerScenes(e);
    e.store().setString("platform.ads.fill", "never");  // the way back to the menu shows no advert
  }
  // Returns one frame after the load, so presses and lookups act on a scene that has already run.
  // Writes made while the scene starts are recorded too: a test clears the record before this call
  // to check them, or after it to leave them out.
  void open(const char* scene) {
    runner.load(scene);
    runner.frames(1);
  }
  const std::string& active() const { return e.scenes().activeScene().name; }
  // Clicks what shows at `path`, as the harness's --press does.
  bool press(const std::string& path) {
    // A missing or hidden control gives null and so false, which lets the caller's ASSERT_TRUE
    // report the path instead of dereferencing nothing.
    GameObject* g = findOnScreen(e, path);
    return g && ui::click(*g);
  }
  // Measures by counting frames, not by reading game time, so the result holds even when the time
  // scale is 0. The baseline is taken on entry: call this straight after the press, since a load
  // that has already happened is not seen. Returns -1 when no load comes within max seconds, which
  // fails both the near and the greater-than-zero checks.
  float secondsToNextLoad(float max = 10) {
    const int before = e.scenes().loadCount();
    int frames = 0;
    // The comma expression counts a frame only when no load was found, then yields false to keep
    // waiting. With frames of 0.02 s, 150 such checks give 3 s.
    if (!runner.until([&] { return e.scenes().loadCount() > before || (++frames, false); }, max)) return -1;
    return static_cast<float>(frames) * runner.frameSeconds();
  }
  GameControl* match() { return e.findObjectOfType<GameControl>(); }
  PlayerDressScript* mainMenu() { return e.findObjectOfType<PlayerDressScript>(); }
  // A load can only be noticed on a whole frame, so an exact match is not possible; this allows
  // one frame and a half either way.
  float tolerance() const { return 1.5f * runner.frameSeconds(); }
};

TEST(MenuScene, AFreshStartReachesTheMenuWithTheFirstRunLayoutAndNoMatchUnderWay) {
  MenuRun run;
  run.open(sn::Start);
  const float took = run.secondsToNextLoad();
  EXPECT_NEAR(took, 5, run.tolerance());
  EXPECT_EQ(run.active(), sn::Menu);
  run.runner.frames(1);
  SettingsStore& s = run.e.store();
  EXPECT_EQ(s.getInt(keys::JoystickRightLeftSelect), 1);
  EXPECT_EQ(s.getString(keys::JoystickLeftRightSC), "False");
  EXPECT_EQ(s.getString(keys::FixedJoystickSC), "False");
  // The default of -1 tells a stored 0 from a key that was never written.
  for (const char* k : {keys::whatPlay, keys::p1Rounds, keys::p2Rounds}) EXPECT_EQ(s.getInt(k, -1), 0) << k;
  EXPECT_FALSE(PlayerDressScript::Open2Player);

  // The first-run layout is written once: a later menu leaves a chosen one.
  s.setString(keys::FixedJoystickSC, "True");
  // Cleared after the test's own setString, so that only the second menu's writes are checked.
  run.writes.clear();
  run.open(sn::Menu);
  EXPECT_FALSE(run.writes.wrote(keys::JoystickRightLeftSelect));
  EXPECT_EQ(s.getString(keys::FixedJoystickSC), "True");
}

// One way from the menu into a game. The writes are compared as a whole list, so order counts and
// an extra whole-number write fails the row.
struct MenuPath {
  const char* name;
  int storedGame;  // 0: none stored
  std::vector<const char*> presses;  // a frame apart; the last starts the launch
  Writes writes;                     // whole-number writes from the first press on
  const char* loads;
  float after;  // seconds after the last press
};

TEST(MenuScene, EachStartPathWritesItsChoicesAndLoadsItsGameOnTime) {
  // The game buttons store their number plus one: button 3 stores 4 and button 8 stores 9. Rows
  // with a stored game expect no whatGame write, because the launch uses the value already there.
  // The boxing button loads Boxing although 4 is stored, and leaves that 4 alone.
  const MenuPath paths[] = {
      {"game button 3, two players, start", 0, {"MenuGameButton3", "AddPlayer2", "PlayButton"},
       {{"whatGame", 4}, {"inbotMainMenu", 1}, {"inBot", 0}}, sn::Game, kThroughLoading},
      {"game button 8, start", 0, {"MenuGameButton8", "PlayButton"}, {{"whatGame", 9}, {"inBot", 1}}, sn::Boxing,
       kPanel},
      {"stored 13, start", 13, {"PlayButton"}, {{"inBot", 1}}, sn::Game2, kPanel},
      {"boxing 2P", 4, {"Boxing2PButton"}, {{"inBot", 0}}, sn::Boxing, 0.1f},
      // No game has 11: the first party scene builds its match core only.
      {"stored 11, start", 11, {"PlayButton"}, {{"inBot", 1}}, sn::Game, kThroughLoading},
  };
  for (const MenuPath& p : paths) {
    SCOPED_TRACE(p.name);
    MenuRun run;
    if (p.storedGame) run.e.store().setInt(keys::whatGame, p.storedGame);
    run.open(sn::Menu);
    // Cleared once the menu is up, which drops both the stored game set above and whatever the
    // menu writes as it starts.
    run.writes.clear();
    for (const char* path : p.presses) {
      ASSERT_TRUE(run.press(path)) << path;
      // No frame follows the last press, as the timing starts there. The comparison is between
      // pointers, not text, so a row must not name the same button twice.
      if (path != p.presses.back()) run.runner.frames(1);
    }
    const float took = run.secondsToNextLoad();
    EXPECT_EQ(run.active(), p.loads);
    EXPECT_NEAR(took, p.after, run.tolerance());
    EXPECT_EQ(run.writes.ints(), p.writes);
  }
}

TEST(MenuScene, TheEndRoomsOnePlayerButtonStartsTheGameJustPlayedAgainstTheComputer) {
  MenuRun run;
  SettingsStore& s = run.e.store();
  s.setInt(keys::whatGame, 1);
  s.setInt(keys::inBot, 0);
  // Two rounds stored before the scene loads leave player 1 one point short of the match, so a
  // single point check ends it.
  s.setInt(keys::p1Rounds, 2);
  run.open(sn::Game);
  GameControl* gc = run.match();
  ASSERT_NE(gc, nullptr);
  ASSERT_TRUE(run.runner.until([&] { return gc->isStarted; }, 6));
  gc->player1PointCheck();  // the third round: the match is won
  const std::string button = std::string(PlayerDressScript::kEndRoomCanvas) + "/PlayButton1P";
  // The button showing is not enough: the wait also needs inDead to clear before the press.
  ASSERT_TRUE(run.runner.until([&] { return findOnScreen(run.e, button) && !gc->inDead; }, 10));
  run.writes.clear();
  // The end room keeps the match's slow motion, and the launch waits in its time.
  const float timeScale = Time::timeScale();
  ASSERT_GT(timeScale, 0);
  ASSERT_TRUE(run.press(button));
  const float took = run.secondsToNextLoad();
  EXPECT_EQ(run.active(), sn::Game);
  // Each of the three waits ends on a frame of slowed time.
  EXPECT_NEAR(took, kThroughLoading / timeScale, 3 * run.tolerance());
  EXPECT_EQ(run.writes.ints(), (Writes{{"inbotMainMenu", 0}, {"inBot", 1}, {"whatGame", 1}}));
  run.runner.frames(1);
  ASSERT_NE(run.match(), nullptr);
  EXPECT_TRUE(run.match()->inBot);
  EXPECT_EQ(run.match()->playerRounds1, 0) << "a fresh match";
}

TEST(MenuScene, TheEndRoomMenusCharactersAreTheStagesFiguresAndEachLooksAtTheTimeOnce) {
  for (bool onePlayer : {true, false}) {
    SCOPED_TRACE(onePlayer ? "against the computer" : "two players");
    MenuRun run;
    run.e.store().setInt(keys::whatGame, 1);
    run.e.store().setInt(keys::inBot, onePlayer ? 1 : 0);
    run.e.store().setInt(keys::p1Rounds, 2);
    run.open(sn::Game);
    GameControl* gc = run.match();
    ASSERT_TRUE(run.runner.until([&] { return gc->isStarted; }, 6));
    const endRoomControl& room = *gc->endRoomControl;
    Transform* canvas = gc->EndRoom->transform().find(PlayerDressScript::kEndRoomCanvas);
    ASSERT_NE(canvas, nullptr);
    PlayerDressScript& menu = *canvas->gameObject().getComponent<PlayerDressScript>();
    ASSERT_EQ(menu.player1.get(), &room.animPl1->gameObject());
    // The second figure depends on the mode: the computer's in a one-player match, player 2's
    // otherwise.
    ASSERT_EQ(menu.player2.get(), &(onePlayer ? room.animBot : room.animPl2)->gameObject());
    EXPECT_EQ(menu.player1Anima, menu.player1);
    EXPECT_EQ(menu.player2Anima, menu.player2);

    gc->player1PointCheck();  // the third round: the room opens
    Animator* looks[] = {menu.player1Anima->getComponent<Animator>(), menu.player2Anima->getComponent<Animator>()};
    ASSERT_TRUE(looks[0] && looks[1]);
    int looked[2] = {0, 0};
    bool was[2] = {false, false};
    // Idle waits are under 15 s and the room plays in slowed time.
    run.runner.until(
        [&] {
          for (int i = 0; i < 2; ++i) {
            const bool now = looks[i]->getBool("timeLook");
            // Counts rising edges, not frames: samples of 0, 1, 1, 0 add one look, while 0, 1, 0,
            // 1 add two.
            looked[i] += now && !was[i];
            was[i] = now;
          }
          // Never true, so the wait runs its full 60 seconds and serves only to sample each frame.
          // A second look anywhere in that span would be counted.
          return false;
        },
        60);
    EXPECT_EQ(looked[0], 1);
    EXPECT_EQ(looked[1], 1);
  }
}

TEST(MenuScene, ThePauseSelectStartsAnotherGameWhileTheMatchStaysFrozen) {
  MenuRun run;
  run.e.store().setInt(keys::whatGame, 1);
  run.e.store().setInt(keys::inBot, 1);
  run.open(sn::Game);
  GameControl* gc = run.match();
  ASSERT_TRUE(run.runner.until([&] { return gc->isStarted && findOnScreen(run.e, "gamePanel/PauseButton"); }, 8));
  ASSERT_TRUE(run.press("gamePanel/PauseButton"));
  run.runner.frames(1);
  auto* select = run.e.findObjectOfType<PauseMenuGameSelect>();
  ASSERT_NE(select, nullptr);
  int shown = 0;
  for (const auto* list : {&select->GameButtonLeft, &select->GameButtonRight})
    for (const auto& b : *list) shown += b->activeSelf();
  EXPECT_EQ(shown, 2) << "one suggestion from each side";
  run.writes.clear();
  const double gameTime = run.e.time().time;
  // The argument is not the stored game: 11 here is stored as 13, the game that loads Game2. Only
  // whatGame is written, so inBot keeps the 1 set at the top.
  select->oneOrtwoPlayer(11);
  const float took = run.secondsToNextLoad();
  EXPECT_EQ(run.active(), sn::Game2);
  EXPECT_NEAR(took, kPanel, run.tolerance());
  EXPECT_EQ(run.writes.ints(), (Writes{{"whatGame", 13}}));
  // Read before the new scene has run a frame, so this is still the pause's frozen scale. Running
  // frames first would let the new scene replace it.
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_DOUBLE_EQ(run.e.time().time, gameTime) << "no game time passed behind the panel";
  run.runner.frames(2);
  EXPECT_EQ(Time::timeScale(), 1) << "the new scene sets its own";
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
}

TEST(MenuScene, StoredGameElevenLoadsTheMatchCoreWhosePausePanelLeadsBackToTheMenu) {
  MenuRun run;
  run.e.store().setInt(keys::whatGame, 11);
  run.open(sn::Menu);
  // Cleared before the press so that the count below covers this launch alone.
  log::clearRecorded();
  ASSERT_TRUE(run.press("PlayButton"));
  ASSERT_GT(run.secondsToNextLoad(), 0);
  ASSERT_EQ(run.active(), sn::Game);
  EXPECT_EQ(log::countContaining("building the match core only"), 1);
  GameControl* gc = run.match();
  ASSERT_TRUE(run.runner.until([&] { return gc->isStarted && findOnScreen(run.e, "gamePanel/PauseButton"); }, 8));
  ASSERT_TRUE(run.press("gamePanel/PauseButton"));
  run.runner.frames(1);
  ASSERT_TRUE(run.press("pausePanel/MenuButton"));
  ASSERT_GT(run.secondsToNextLoad(), 0);
  EXPECT_EQ(run.active(), sn::Menu);
}

TEST(MenuScene, TheTwoPlayerSwitchHoldsAcrossReloadsAndItsFirstCallIsSilent) {
  MenuRun run;
  run.e.store().setInt(keys::whatSound, 1);
  run.open(sn::Menu);
  PlayerDressScript* menu = run.mainMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->Remove2player->playCount(), 0) << "the start's switch call makes no sound";
  EXPECT_FALSE(menu->player2->activeSelf());
  ASSERT_TRUE(run.press("AddPlayer2"));
  EXPECT_EQ(menu->Add2player->playCount(), 1);
  EXPECT_TRUE(PlayerDressScript::Open2Player);
  EXPECT_EQ(run.e.store().getInt(keys::inbotMainMenu), 1);

  run.open(sn::Menu);
  // The reload builds a new menu, so the earlier pointer must not be used again. The play counts
  // below belong to the new menu's sources and start from 0.
  menu = run.mainMenu();
  EXPECT_TRUE(PlayerDressScript::Open2Player);
  for (const Ref<GameObject>* o : {&menu->player2, &menu->playerremovep2, &menu->playerdressp2, &menu->Dress2Playereks})
    EXPECT_TRUE((*o)->activeSelf()) << (*o)->name;
  EXPECT_FALSE(menu->playeraddp2->activeSelf());
  EXPECT_EQ(menu->Add2player->playCount(), 0) << "restoring the switch is silent";
  ASSERT_TRUE(run.press("RemovePlayer2"));
  EXPECT_EQ(menu->Remove2player->playCount(), 1);
  EXPECT_FALSE(PlayerDressScript::Open2Player);
  EXPECT_FALSE(menu->player2->activeSelf());
  EXPECT_EQ(run.e.store().getInt(keys::inbotMainMenu), 0);
}

TEST(MenuScene, AStoredSwitchOtherThanOnOrOffLeavesTheSwitchAlone) {
  for (bool before : {false, true}) {
    SCOPED_TRACE(before ? "switch on before" : "switch off before");
    MenuRun run;
    // The switch is static and outlives a scene, so it is set by hand for each case, before the
    // load that reads the stored value.
    PlayerDressScript::Open2Player = before;
    run.e.store().setInt(keys::inbotMainMenu, 7);
    // Drops the test's own write of 7, which would otherwise look like the menu writing the key.
    run.writes.clear();
    log::clearRecorded();
    run.open(sn::Menu);
    EXPECT_EQ(PlayerDressScript::Open2Player, before);
    EXPECT_EQ(log::countContaining("inbotMainMenu"), 1);
    EXPECT_FALSE(run.writes.wrote(keys::inbotMainMenu));
    EXPECT_EQ(run.e.store().getInt(keys::inbotMainMenu), 7);
  }
}

TEST(MenuScene, AWardrobeGreysTheOtherCharacterAndClosingWhitensBoth) {
  MenuRun run;
  // Two-player mode, so that player 2's wardrobe button is there to press.
  run.e.store().setInt(keys::inbotMainMenu, 1);
  run.open(sn::Menu);
  PlayerDressScript* menu = run.mainMenu();
  // The tint the main menu puts on a character's body (its shop's
  // `baseMesh`, on the character's wardrobe panel).
  auto skin = [&](const Ref<GameObject>& who) -> Color {
    // Chooses the panel by comparing the object itself: whatever is not player1 reads player 2's
    // shop, so pass only these two.
    const Ref<GameObject>& panel = who == menu->player1 ? menu->DressPlayer1Menu : menu->DressPlayer2Menu;
    return panel->getComponent<WardrobeShop>()->baseMesh->material()->color;
  };
  // 100 / 255 is about 0.392. Half a second in, the tint must still be above 0.402; after 1.05 s
  // in all it must be within 0.001 of the grey.
  const float grey = 100.0f / 255;
  ASSERT_TRUE(run.press("DressPlayer2Button"));
  EXPECT_TRUE(menu->DressPlayer2Menu->activeSelf());
  EXPECT_FALSE(findOnScreen(run.e, "PlayButton")) << "the menu's buttons give way to the wardrobe";
  run.runner.seconds(0.5f);
  EXPECT_GT(skin(menu->player1).r, grey + 0.01f) << "still on its way";
  run.runner.seconds(0.55f);
  EXPECT_NEAR(skin(menu->player1).r, grey, 1e-3f);
  EXPECT_NEAR(skin(menu->player1).b, grey, 1e-3f);
  EXPECT_NEAR(skin(menu->player2).r, 1, 1e-3f) << "the dressed one keeps its colour";

  ASSERT_TRUE(run.press("DressPlayer2Menu/DressBackButton2"));
  run.runner.seconds(1.05f);
  for (const Ref<GameObject>* c : {&menu->player1, &menu->player2}) {
    const Color k = skin(*c);
    // White at full alpha adds up to 4, while the grey would give about 3 * 0.392 + 1 = 2.18.
    EXPECT_NEAR(k.r + k.g + k.b + k.a, 4, 1e-3f) << (*c)->name;
  }
  EXPECT_TRUE(findOnScreen(run.e, "PlayButton"));
  EXPECT_FALSE(menu->DressPlayer2Menu->activeSelf());
}

}  // namespace
}  // namespace pd
