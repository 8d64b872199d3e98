// The main menu room: the two-player switch, the wardrobe buttons, the idle
// and greeting loops and the more-games panel.
#include <string>

#include "core/keys/store_keys.h"
#include "frontend/menu/menu_refs.h"
#include "frontend/menu/player_dress_script.h"
#include "frontend/wardrobe/skin_control_main_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/statics.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

namespace pd {

namespace {

// The switch is static and outlives a scene's objects, so its reset is registered apart from
// start.
const statics::Registration resetSwitch([] { PlayerDressScript::Open2Player = false; });

// The other character greys out while a wardrobe is open.
const Color kGreyedOut(100.0f / 255, 100.0f / 255, 100.0f / 255, 1);
constexpr float kTintSeconds = 1;
// The coin display drops into view over a wardrobe and rises back after.
constexpr float kCoinsOverWardrobeY = -100, kCoinsOverWardrobeSeconds = 0.25f;
constexpr float kCoinsInRoomY = -430, kCoinsInRoomSeconds = 0.15f;
// Idle waits are whole seconds below this bound.
constexpr int kIdleWaitBound = 15;
// How long a look or greeting flag stays true before it is cleared.
constexpr float kLookSeconds = 1;

// A character's shop sits on the character or on its wardrobe panel.
Renderer* bodyOf(const Ref<GameObject>& character, const Ref<GameObject>& wardrobe) {
  // The character is searched before the wardrobe panel, and on each the P1 component before the
  // P2 one. The first component found decides the result: if its baseMesh is empty the answer is
  // null and the search does not go on.
  for (const Ref<GameObject>* holder : {&character, &wardrobe}) {
    if (!*holder) continue;
    if (auto* s = (*holder)->getComponent<SkinControlMainMenuChangeP1>()) return s->baseMesh.get();
    if (auto* s = (*holder)->getComponent<SkinControlMainMenuChangeP2>()) return s->baseMesh.get();
  }
  return nullptr;
}

void tint(const Ref<GameObject>& character, const Ref<GameObject>& wardrobe, const Color& c) {
  if (Renderer* body = bodyOf(character, wardrobe))
    tween::color(*body, c, kTintSeconds);
  else
    log::debug("menu", "a menu character without a body to tint");
}

void logoImage(const Ref<GameObject>& logo, bool on) {
  if (Image* image = logo ? logo->getComponent<Image>() : nullptr) image->setEnabled(on);
}

void moveCoins(const Ref<GameObject>& coins, float y, float seconds) {
  // Shown before the tween because the game select hides the coin display; this is also how it
  // comes back on the return to the room.
  menu::show(coins, true);
  if (RectTransform* r = coins ? coins->getComponent<RectTransform>() : nullptr) tween::anchorPosY(*r, y, seconds);
}

// The bound is exclusive: from 7, the wait is 7 to 14 seconds.
int idleWait(int from) { return rnd().rangeInt(from, kIdleWaitBound); }

}  // namespace

// The object's name is the whole test, so renaming that canvas in the scene would turn the menu
// behaviour back on there.
bool PlayerDressScript::onEndRoomCanvas() const { return gameObject().name == kEndRoomCanvas; }

void PlayerDressScript::showLogo(bool on) { logoImage(Logo, on); }
void PlayerDressScript::moveCoinsTo(float y, float seconds) { moveCoins(BackGroundMoney, y, seconds); }

void PlayerDressScript::registerMethods(MethodTable& m) {
  registerLaunchMethods(m);
  registerSelectMethods(m);
  menu::addDressMethods(m, *this);
  m.add("MoreGamesButton", [this] { MoreGamesButton(); });
  m.add("PlayButtonEndRoomP1", [this] { PlayButtonEndRoomP1(); });
  m.add("PlayButtonEndRoomP2", [this] { PlayButtonEndRoomP2(); });
  m.add("oneOrtwoPlayer", [this] { oneOrtwoPlayer(); });
}

void PlayerDressScript::start() {
  const int stored = prefs().getInt(keys::inbotMainMenu, 0);
  if (stored == 1 || stored == 0) {
    // The stored mode is restored through the same methods a button press uses, so the sound is
    // muted once beforehand; otherwise the menu would open with a switch sound.
    tekseferSoundTwoplayermod = true;
    if (stored == 1)
      twoplayermodeOn();
    else
      twoplayermodeOff();
  } else {
    log::warning("menu", "stored \"inbotMainMenu\" " + std::to_string(stored) +
                             " is neither on (1) nor off (0); the two-player switch stays as it is");
  }
  // Each character runs its own chain with its own random waits, so the two do not move in step.
  startRoutine(timeCheck1());
  startRoutine(timeCheck2());
}

// ---- The two-player switch ----

void PlayerDressScript::switchSound(const Ref<AudioSource>& sound) {
  // The first call uses the flag up, so the next press is heard if the sound setting is 1.
  if (tekseferSoundTwoplayermod) {
    tekseferSoundTwoplayermod = false;
    return;
  }
  if (prefs().getInt(keys::whatSound, 0) == 1 && sound) sound->play();
}

// The add button is the inverse of the other objects: it shows only while player 2 is absent.
void PlayerDressScript::showSecondPlayer(bool on) {
  menu::show(player2, on);
  menu::show(playerremovep2, on);
  menu::show(playerdressp2, on);
  menu::show(Dress2Playereks, on);
  menu::show(playeraddp2, !on);
  menu::setBool(Logo, "logo2player", on);
}

void PlayerDressScript::twoplayermodeOn() {
  // Leaving before the first write keeps the static, the stored mode and the objects in agreement;
  // a press on the end-room canvas changes none of them.
  if (onEndRoomCanvas()) return;
  Open2Player = true;
  prefs().setInt(keys::inbotMainMenu, 1);
  switchSound(Add2player);
  showSecondPlayer(true);
}

void PlayerDressScript::twoplayermodeOff() {
  if (onEndRoomCanvas()) return;
  Open2Player = false;
  prefs().setInt(keys::inbotMainMenu, 0);
  switchSound(Remove2player);
  showSecondPlayer(false);
}

// ---- Wardrobes ----

void PlayerDressScript::openWardrobe(int who) {
  // Any value but 1 opens player 2's wardrobe.
  const bool first = who == 1;
  menu::setBool(CameraEfetAnim, first ? "dressPlayer1" : "dressPlayer2", true);
  menu::showAll(Dress1CanvasFalse, false);
  menu::show(first ? DressPlayer1Menu : DressPlayer2Menu, true);
  startRoutine(Hello(who));
  // The add button goes too, whichever mode is on. SelectPlayerDressBack brings back the set that
  // fits Open2Player.
  for (const Ref<GameObject>* o : {&playerremovep2, &playerdressp2, &Dress2Playereks, &playeraddp2})
    menu::show(*o, false);
  menu::setBool(first ? player1 : player2, "dressgo", true);
  const Ref<GameObject>& other = first ? player2 : player1;
  // The character and the panel passed here must belong to the same player, since the body may be
  // found on either.
  tint(other, first ? DressPlayer2Menu : DressPlayer1Menu, kGreyedOut);
  menu::setBool(other, "playerDress", true);
  moveCoins(BackGroundMoney, kCoinsOverWardrobeY, kCoinsOverWardrobeSeconds);
  logoImage(Logo, false);
}

void PlayerDressScript::SelectPlayer1Dress() { openWardrobe(1); }
void PlayerDressScript::SelectPlayer2Dress() { openWardrobe(2); }

// Nothing records which wardrobe was open, so the flags, panels and tints of both players are put
// back.
void PlayerDressScript::SelectPlayerDressBack() {
  menu::setBool(CameraEfetAnim, "dressPlayer1", false);
  menu::setBool(CameraEfetAnim, "dressPlayer2", false);
  menu::setBool(Dress1Player, "dressgo", false);
  menu::setBool(Dress2Player, "dressgo", false);
  // Player 2 and its controls return only in two-player mode. In one-player mode just the add
  // button is shown and player 2 is left alone.
  if (Open2Player) {
    for (const Ref<GameObject>* o : {&player2, &playerremovep2, &playerdressp2, &Dress2Playereks}) menu::show(*o, true);
  } else {
    menu::show(playeraddp2, true);
  }
  menu::show(player1, true);
  menu::show(DressPlayer1Menu, false);
  menu::show(DressPlayer2Menu, false);
  menu::showAll(DressCanvasTrue, true);
  logoImage(Logo, true);
  tint(player1, DressPlayer1Menu, Color::white());
  tint(player2, DressPlayer2Menu, Color::white());
  for (const Ref<GameObject>* c : {&player1, &player2}) menu::setBool(*c, "playerDress", false);
  menu::setBool(MoreGames, "moregames", false);
  moveCoins(BackGroundMoney, kCoinsInRoomY, kCoinsInRoomSeconds);
}

void PlayerDressScript::MoreGamesButton() {
  saysMoreGames = !saysMoreGames;
  menu::setBool(MoreGames, "moregames", saysMoreGames);
}

// ---- Greeting and idle loops ----

Routine PlayerDressScript::Hello(int who) {
  // One round holds the flag for 1 second, then waits 8 to 14, so greetings come 9 to 15 seconds
  // apart. A number other than 1 or 2 sets no flag but keeps the same timing.
  if (who == 1 || who == 2) menu::setBool(who == 1 ? player1Anima : player2Anima, "hello", true);
  co_await waitSeconds(kLookSeconds);
  menu::setBool(player1Anima, "hello", false);
  menu::setBool(player2Anima, "hello", false);
  co_await waitSeconds(static_cast<float>(rnd().rangeInt(8, kIdleWaitBound)));
  // The round repeats by starting a fresh routine and ending, not by looping.
  startRoutine(Hello(who));
}

// With both minimums at 7 a run takes 15 to 29 seconds: 7 to 14 waiting, 1 with the flag up, 7 to
// 14 waiting. The object is held by reference and the flag name by pointer across the waits, so
// both must outlive the routine; the callers pass members and literals.
Routine PlayerDressScript::idleLook(const Ref<GameObject>& anima, const char* flag, int firstFrom, int thenFrom) {
  co_await waitSeconds(static_cast<float>(idleWait(firstFrom)));
  menu::setBool(anima, flag, true);
  co_await waitSeconds(kLookSeconds);
  menu::setBool(anima, flag, false);
  co_await waitSeconds(static_cast<float>(idleWait(thenFrom)));
}

// Alternates with HelloCheck1: each waits for its own idleLook to finish and then starts the
// other, so this chain does not raise both flags at once.
Routine PlayerDressScript::timeCheck1() {
  co_await waitRoutine(startRoutine(idleLook(player1Anima, "timeLook", 7, 7)));
  startRoutine(HelloCheck1());
}

Routine PlayerDressScript::HelloCheck1() {
  // On the end-room canvas the chain stops here, after the single look that timeCheck1 has already
  // played.
  if (onEndRoomCanvas()) co_return;
  co_await waitRoutine(startRoutine(idleLook(player1Anima, "hello", 7, 7)));
  startRoutine(timeCheck1());
}

// Player 2's chain works like player 1's but waits at least 9 seconds before a look, so 9 to 14.
Routine PlayerDressScript::timeCheck2() {
  co_await waitRoutine(startRoutine(idleLook(player2Anima, "timeLook", 9, 9)));
  startRoutine(HelloCheck2());
}

Routine PlayerDressScript::HelloCheck2() {
  if (onEndRoomCanvas()) co_return;
  // The wait after the greeting may be a second shorter than the one before it: 8 to 14 seconds
  // against 9 to 14.
  co_await waitRoutine(startRoutine(idleLook(player2Anima, "hello", 9, 8)));
  startRoutine(timeCheck2());
}

}  // namespace pd
