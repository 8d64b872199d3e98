// Scene start: the stored game and mode decide which mini-game is switched
// on, who plays side 2, which camera rig and labels are used and which
// tutorial panels show. The game's own part is its plug-in's; the helpers
// here are the steps the plug-ins share.
#include <string>

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/endroom/end_room_control.h"
#include "core/keys/store_keys.h"
#include "core/links/bot_flag_link.h"
#include "core/match/game_control.h"
#include "core/match/match_games.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/l10n/localization.h"
#include "platform/store/settings_store.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace pd {

// Counters from the store are outside input: negatives read as 0.
int GameControl::storedRounds(const char* key) {
  int v = prefs().getInt(key, 0);
  return v < 0 ? 0 : v;
}

// The order matters. setUpGame lets the plug-in swap avatars and camera, setUpMode then aims
// labels and passes the mode to whatever is current, and setUpTutorial needs both game_ and inBot.
// Running setUpMode first would point the labels at avatars that the plug-in may replace.
void GameControl::start() {
  SettingsStore& store = prefs();
  inDead = false;
  store.setInt(keys::BurgerFinish, 0);
  StopGameNewGames = false;
  engine().forceGC();

  withBot = store.getInt(keys::inBot, 0);
  const GameId stored = storedGame(store);
  whatGame = number(stored);
  setUpGame();
  setUpMode();
  // A rig that stays put is not given its start position, in line with useGameCamera, which
  // disables its follow component.
  if (!rigStaysPut(cameraOf(stored))) with(PD_REF(camControl), [](cameraFollow& c) { c.setStart(); });
  gameStartCount = 1;
  store.setInt(keys::startCount, 1);
  setUpTutorial();
  startCheckRounds();
}

void GameControl::show(const Ref<GameObject>& obj, const char* name, bool on) {
  with(obj, name, [on](GameObject& g) { g.setActive(on); });
}

// The game's plug-in switches it on; a number without a game, or a game
// nobody registered, sets up nothing.
void GameControl::setUpGame() {
  const GameId stored = static_cast<GameId>(whatGame);
  const GameRow* row = findGame(stored);
  playing_ = playedAs(stored);
  const MatchGames* games = engine().findModule<MatchGames>();
  game_ = row && games ? games->find(playing_) : nullptr;
  if (!game_) {
    log::warning("match", describe(stored) + " has no set-up in a party scene");
    return;
  }
  // Compares withBot directly because inBot is not set until setUpMode runs, after this call.
  game_->setUp(*this, withBot == 1);
}

// Hands the result to the plug-in, which may have its own work to do for a decided round; without
// a plug-in the call has no effect.
void GameControl::decided(int winner) {
  if (game_) game_->roundDecided(*this, winner);
}

void GameControl::setUpHunterBars() {
  sliceFill1 = sliceFill2 = 100;
  targetSlice1 = targetSlice2 = 1;
  inSlice1 = inSlice2 = true;
  show(PD_REF(CupP1), false);
  show(PD_REF(CupP2), false);
  // Index 4 needs at least five colours. With a shorter list the bars keep the colour they have.
  if (healthColors.size() > 4) {
    with(PD_REF(barImage1), [this](Image& i) { i.color = healthColors[4]; });
    with(PD_REF(barImage2), [this](Image& i) { i.color = healthColors[4]; });
  }
}

// Trades the bars and their round images for the N set. showStars lights both sets, so the count
// is right in either layout.
void GameControl::noBarLayout() {
  show(PD_REF(CupP1), false);
  show(PD_REF(CupP2), false);
  show(PD_REF(barMain1), false);
  show(PD_REF(barMain2), false);
  show(PD_REF(roundImages1obje), false);
  show(PD_REF(roundImages2obje), false);
  show(PD_REF(roundImages1Nobje), true);
  show(PD_REF(roundImages2Nobje), true);
  show(PD_REF(roundImages1NobjeBgr), true);
  show(PD_REF(roundImages2NobjeBgr), true);
}

// Reassigns camControl itself, so that later calls through it, such as the inBot hand-over in
// setUpMode and the finish moves at a round's end, reach the new rig and not the one just switched
// off.
void GameControl::switchCamera(const Ref<cameraFollow>& to, const char* name) {
  with(PD_REF(camControl), [](cameraFollow& c) { c.gameObject().setActive(false); });
  camControl = to.get();
  with(to, name, [](cameraFollow& c) { c.gameObject().setActive(true); });
}

void GameControl::useGameCamera() {
  // Looks up playing_, so a stored 9 takes the car drop's camera and not boxing's OwnScene.
  const CameraFollow kind = cameraOf(playing_);
  switch (kind) {
    case CameraFollow::Players:
    case CameraFollow::OwnScene:
      return;
    case CameraFollow::RoofPlayers:
    case CameraFollow::RoofFixed:
      switchCamera(PD_REF(camControlRoof));
      break;
    case CameraFollow::SniperFixed:
      switchCamera(PD_REF(camControlSniper));
      break;
  }
  // Stops the component but leaves its object active: the camera still shows the scene, it just no
  // longer follows anyone. This has to come after switchCamera, or the old rig would be the one
  // disabled.
  if (rigStaysPut(kind)) with(PD_REF(camControl), [](cameraFollow& c) { c.setEnabled(false); });
}

void GameControl::turnLabels() {
  auto turn = [this](const Ref<Transform>& child, const char* name) {
    with(child, name, [](Transform& t) { t.setLocalEulerAngles(Vec3(0, 270, 0)); });
  };
  turn(PD_REF(nameChildOneP1));
  turn(PD_REF(nameChildOneP2));
  turn(PD_REF(nameChildTwoP1));
  turn(PD_REF(nameChildTwoP2));
}

// Replaces the three references that setUpMode and startAvatars work on, so a plug-in has to call
// it during setUp, before the labels are aimed.
void GameControl::useTriplet(const Ref<PlayerSettings>& p1, const Ref<PlayerSettings>& p2,
                             const Ref<PlayerSettings>& bot) {
  playerSettings1 = p1;
  playerSettings2 = p2;
  botPlayerSettings = bot;
}

void GameControl::setUpMode() {
  auto aim = [this](const Ref<nameFollow>& label, const char* name, const Ref<PlayerSettings>& who) {
    with(label, name, [&who](nameFollow& l) {
      l.gameObject().setActive(true);
      // With no avatar in the reference, the label is still shown and keeps the target it had.
      if (PlayerSettings* p = who.get()) l.target = p->rootTransform.get();
    });
  };
  auto setTexts = [this](const char* who) {
    with(PD_REF(LightPlayer2orCpu), [who](Text& t) { t.text = who; });
    with(PD_REF(EndGamePlayer2orCpu), [who](Text& t) { t.text = who; });
  };
  inBot = withBot == 1;
  with(PD_REF(endRoomControl), [this](pd::endRoomControl& e) { e.inBot = inBot; });
  with(PD_REF(camControl), [this](cameraFollow& c) { c.inBot = inBot; });
  // Two players use the nameFollowTwo pair and return here; one player uses the nameFollowOne
  // pair, aimed at side 1 and the computer's avatar. Only the one-player path switches avatars,
  // putting the computer's in place of player 2's.
  if (!inBot) {
    aim(PD_REF(nameFollowTwoP1), playerSettings1);
    aim(PD_REF(nameFollowTwoP2), playerSettings2);
    setTexts("P2");
    return;
  }
  // The first scene's launcher and spawner hear of the mode in every game.
  with(PD_REF(gunControl), [](BotFlagLink& g) { g.inBot = true; });
  with(PD_REF(pinSpawnControl), [](BotFlagLink& p) { p.inBot = true; });
  aim(PD_REF(nameFollowOneP1), playerSettings1);
  aim(PD_REF(nameFollowOneP2), botPlayerSettings);
  with(PD_REF(playerSettings2), [](PlayerSettings& p) { p.gameObject().setActive(false); });
  with(PD_REF(botPlayerSettings), [](PlayerSettings& p) { p.gameObject().setActive(true); });
  setTexts("CPU");
}

void GameControl::setUpTutorial() {
  show(PD_REF(tutorPanelMain), true);
  // Without a plug-in the shared joystick panels serve as the fallback.
  if (game_)
    game_->setUpTutorial(*this, inBot);
  else
    joystickTutorial(inBot);
}

// With two players nothing is touched, so the shared panels stay as the scene has them.
void GameControl::joystickTutorial(bool onePlayer) {
  if (!onePlayer) return;
  show(PD_REF(tutorPanelFor1p), true);
  show(PD_REF(tutorPanel2), false);
}

void GameControl::ownTutorialPair(const Ref<GameObject>& p1, const char* p1Name, const Ref<GameObject>& p2,
                                  const char* p2Name) {
  show(PD_REF(tutorPanel1), false);
  show(PD_REF(tutorPanel2), false);
  show(p1, p1Name, true);
  show(p2, p2Name, true);
}

// The pair is put up first and then corrected for one player: p2's panel is hidden again, leaving
// p1's and the one-player panel visible.
void GameControl::ownTutorialPair(const Ref<GameObject>& p1, const char* p1Name, const Ref<GameObject>& p2,
                                  const char* p2Name, const Ref<GameObject>& onePlayerPanel,
                                  const char* onePlayerName, bool onePlayer) {
  ownTutorialPair(p1, p1Name, p2, p2Name);
  if (!onePlayer) return;
  show(onePlayerPanel, onePlayerName, true);
  show(p2, p2Name, false);
}

// Differs from the one-player overload above in keeping the shared one-player joystick panel as
// well. One player ends up with tutorPanelFor1p, p1 and the extra panel, while p2 is hidden.
void GameControl::ownTutorialWithExtra(const Ref<GameObject>& p1, const char* p1Name, const Ref<GameObject>& p2,
                                       const char* p2Name, const Ref<GameObject>& extra, const char* extraName,
                                       bool onePlayer) {
  ownTutorialPair(p1, p1Name, p2, p2Name);
  if (!onePlayer) return;
  joystickTutorial(true);
  show(p1, p1Name, true);
  show(extra, extraName, true);
  show(p2, p2Name, false);
}

void GameControl::startCheckRounds() {
  playerRounds1 = storedRounds(keys::p1Rounds);
  playerRounds2 = storedRounds(keys::p2Rounds);
  show(PD_REF(introPanel), true);
  // The limit is a plain 2, not taken from roundsToWin, so changing the table does not move it.
  // Stored counts of 3 and 1 are cleared and open round 1; counts of 2 and 1 are kept and give 2 +
  // 1 + 1, round 4.
  if (playerRounds1 > 2 || playerRounds2 > 2) {
    // A match started from the end room's game select: a fresh match.
    playerRounds1 = playerRounds2 = 0;
    prefs().setInt(keys::p1Rounds, 0);
    prefs().setInt(keys::p2Rounds, 0);
  }
  roundCount = playerRounds1 + playerRounds2 + 1;
  with(PD_REF(roundText), [this](Text& t) { t.text = l10n::text("ROUND") + std::to_string(roundCount); });
  showStars();
}

// Only switches stars on, never off. A count larger than the list is cut to its size: 3 wins with
// two stars light both and stop.
void GameControl::showStars() {
  auto showFirst = [this](std::vector<Ref<GameObject>>& stars, int count) {
    for (int i = 0; i < count && i < static_cast<int>(stars.size()); ++i)
      show(stars[static_cast<size_t>(i)], "round star", true);
  };
  showFirst(roundImages1, playerRounds1);
  showFirst(roundImages1N, playerRounds1);
  showFirst(roundImages2, playerRounds2);
  showFirst(roundImages2N, playerRounds2);
}

}  // namespace pd
