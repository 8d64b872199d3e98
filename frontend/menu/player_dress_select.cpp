// The main-menu controller's game select: the card grid with its attract
// loop, the roulette, the info popup and the way back to the room. On the
// end-room canvas the pick waits for the popup's play buttons, which store
// it themselves.
#include <string>

#include "core/keys/store_keys.h"
#include "frontend/menu/game_index.h"
#include "frontend/menu/game_popup_info.h"
#include "frontend/menu/menu_refs.h"
#include "frontend/menu/player_dress_script.h"
#include "frontend/menu/random_game_panel.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/effects.h"
#include "platform/ui/ui_tweens.h"

namespace pd {

namespace {

// Black with zero alpha, so a tween to it darkens an image while fading it out.
const Color kClear(0, 0, 0, 0);
const Color kUnlit(2.0f / 3, 2.0f / 3, 2.0f / 3, 1);
constexpr float kFade = 1;
// The attract loop: whole seconds between passes, a float pause before a
// video, and the one index past the last that shows a video.
constexpr int kPassFrom = 3, kPassTo = 5;
constexpr float kPauseFrom = 1.5f, kPauseTo = 3, kAfterFade = 0.5f, kAfterShow = 0.15f;
constexpr int kVideoGames = 9;
// The roulette.
constexpr int kStepsFrom = 15, kStepsTo = 34;
constexpr float kFastStep = 0.1f, kSlowStep = 0.225f, kFinGap = 0.1f;
constexpr float kPulseScale = 1.15f, kPulseHalf = 0.15f, kAfterPulse = 0.35f, kAfterShine = 0.685f;
// Opening and leaving.
constexpr float kSlideDelay = 0.5f, kCloseDelay = 0.5f, kBackFirst = 1, kBackThen = 0.85f;
constexpr float kCoinsInRoomY = -430, kCoinsSeconds = 0.15f;

// An empty reference and a missing component both give null, so callers have one test to make.
template <class T>
T* part(const Ref<GameObject>& obj) {
  return obj ? obj->getComponent<T>() : nullptr;
}

// The per-game lists may differ in length; an index past the end of one gives null instead of
// reading beyond it.
template <class T>
T* partAt(const std::vector<Ref<GameObject>>& list, size_t i) {
  return i < list.size() ? part<T>(list[i]) : nullptr;
}

void setInteractable(const Ref<GameObject>& obj, bool on) {
  if (Button* b = part<Button>(obj)) b->setInteractable(on);
}

// Sets the colour at once. The roulette relights cards every 0.1 seconds at its fastest, and a
// fade of kFade would span ten such steps.
void setColor(Graphic* g, const Color& c) {
  if (g) g->color = c;
}

void tint(const Ref<Image>& image, const Color& c) {
  if (image) tween::color(*image, c, kFade);
}

// The pointer leads into the list itself, so it is good only while that list is unchanged.
const Color* colourAt(const std::vector<Color>& list, int index) {
  if (index >= 0 && index < static_cast<int>(list.size())) return &list[static_cast<size_t>(index)];
  log::warning("menu", "no background colour for game-select index " + std::to_string(index));
  return nullptr;
}

bool soundOn() { return prefs().getInt(keys::whatSound, 0) == 1; }

}  // namespace

void PlayerDressScript::registerSelectMethods(MethodTable& m) {
  m.add("GotoGameinfoPanel", [this] { GotoGameinfoPanel(); });
  menu::addIntMethod(m, "GameSelectButton", [this](int v) { GameSelectButton(v); });
  m.add("RandomSelectButton", [this] { RandomSelectButton(); });
  m.add("GameSelectButtonClose", [this] { GameSelectButtonClose(); });
  m.add("GameSelectBacKBtn", [this] { GameSelectBacKBtn(); });
  m.add("MenuSlide", [this] { MenuSlide(); });
  m.add("PopupInfoPanelClose", [this] { PopupInfoPanelClose(); });
}

void PlayerDressScript::showSecondPlayerExtras(bool on) {
  for (const Ref<GameObject>* o : {&playeraddp2, &playerremovep2, &playerdressp2, &Dress2Playereks}) menu::show(*o, on);
}

// ---- Opening ----

void PlayerDressScript::GotoGameinfoPanel() {
  // Cleared before the loop starts, because GameSelectBacKBtn leaves it true and a set flag would
  // end the new loop in its first pass.
  teksefer3 = false;
  startRoutine(RandomVideoPlayer());
  // The play button stays locked until the last step of GameSelectBack.
  setInteractable(MainMenuPlay, false);
  menu::show(GameSelectPanel, true);
  menu::showAll(Dress1CanvasFalse, false);
  showLogo(false);
  showSecondPlayerExtras(false);
  menu::setBool(CameraEfetAnim, "gotogamemenu", true);
  menu::setBool(GotoGamePanelAnim, "gotopanel", true);
  menu::show(RandomGameSelectPanel, true);
  menu::show(GameSelectPanelBackButton, true);
  menu::setBool(GameSelectPanelBackButton, "GameBack", true);
  // moveCoinsTo shows the display again on the way back.
  menu::show(BackGroundMoney, false);
  menu::setBool(MoreGames, "moregames", false);
  invoke("MenuSlide", kSlideDelay);
}

void PlayerDressScript::MenuSlide() {
  if (soundOn() && SelectedSound) SelectedSound->playOneShot(menuSlide, 1);
}

// Every picture back to white and every video image clear.
void PlayerDressScript::settleVideos() {
  // The video list sets the count, so a picture with no video entry at its index is not reset
  // here.
  for (size_t i = 0; i < GameSelectVideo.size(); ++i) {
    if (Image* picture = partAt<Image>(GameSelectButtonObje, i)) tween::color(*picture, Color::white(), kFade);
    if (RawImage* video = partAt<RawImage>(GameSelectVideo, i)) tween::color(*video, kClear, kFade);
  }
}

// One pass waits 3 to 5 whole seconds, fades back to the pictures, hides the videos, pauses 1.5 to
// 3 seconds and brings up one random video. It repeats until teksefer3 is seen or the routines are
// stopped.
Routine PlayerDressScript::RandomVideoPlayer() {
  for (;;) {
    co_await waitSeconds(static_cast<float>(rnd().rangeInt(kPassFrom, kPassTo + 1)));
    // The roulette can set the flag during any wait, so it is tested again after each one. Once
    // set, the pass makes no more changes and ends at the check after kAfterShow.
    if (!teksefer3) settleVideos();
    co_await waitSeconds(kAfterFade);
    if (!teksefer3) menu::showAll(GameSelectVideo, false);
    co_await waitSeconds(rnd().rangeFloat(kPauseFrom, kPauseTo));
    const int v = rnd().rangeInt(0, kVideoGames);
    if (!teksefer3) {
      if (GameObject* video = menu::entry(GameSelectVideo, v, "GameSelectVideo")) {
        video->setActive(true);
        if (RawImage* raw = video->getComponent<RawImage>()) tween::color(*raw, Color::white(), kFade);
      }
    }
    co_await waitSeconds(kAfterShow);
    if (teksefer3) co_return;
    // The picture starts to fade only after its video has had 0.15 seconds to begin appearing.
    if (Image* picture = partAt<Image>(GameSelectButtonObje, static_cast<size_t>(v)))
      tween::color(*picture, kClear, kFade);
  }
}

// ---- The roulette ----

void PlayerDressScript::lockCards(bool locked) {
  // This changes whether a button can be pressed, which is separate from the enabled state that
  // randomtime switches off. Closing the popup has to restore both.
  for (const Ref<GameObject>& card : GameSelectButtonUIObje) setInteractable(card, !locked);
  setInteractable(GameSelectPanelBackButton, !locked);
}

void PlayerDressScript::RandomSelectButton() {
  teksefer3 = true;
  // A second press neither draws a new step count nor starts another run. The flag stays set after
  // the roulette ends and is cleared when GameSelectButtonClose runs.
  if (!teksefer2) {
    teksefer2 = true;
    // The upper bound is exclusive, so the added 1 makes 34 steps possible: 15 to 34.
    random = rnd().rangeInt(kStepsFrom, kStepsTo + 1);
    startRoutine(randomtime());
  }
  lockCards(true);
}

void PlayerDressScript::pulsePick() {
  GameObject* picture = menu::entry(GameSelectButtonObje, sonrandom, "GameSelectButtonObje");
  if (!picture) return;
  Transform& t = picture->transform();
  // Growing and shrinking take 0.3 seconds together, within the 0.35 that randomtime waits before
  // the second pulse. The completion step holds the transform by reference, so the picture must
  // live until then.
  tween::scale(t, kPulseScale, kPulseHalf).onComplete([&t] { tween::scale(t, 1, kPulseHalf); });
}

Routine PlayerDressScript::randomtime() {
  for (const Ref<GameObject>& card : GameSelectButtonUIObje)
    if (Button* b = part<Button>(card)) b->setEnabled(false);
  // The wheel's statics are set before its routine starts, so the step count of this run is
  // already in place.
  RandomGamePanel::teksefer = false;
  RandomGamePanel::random = random;
  if (RandomGamePanel* wheel = RandomGamePanel::intance.get())
    wheel->startRoutine(wheel->randomtime());
  else
    log::debug("menu", "no roulette wheel to spin");

  // The frame list bounds the draw, and the drawn index later goes to GameSelectButton. Frames
  // must therefore stand in game-select order.
  const int frames = static_cast<int>(RandomSelectButtonBG.size());
  // Each step draws afresh, so a card may light twice running. The last draw is the result.
  for (int i = 0; i < random; ++i) {
    for (size_t k = 0; k < GameSelectButtonUIObje.size(); ++k) {
      setColor(partAt<Image>(GameSelectButtonUIObje, k), kUnlit);
      setColor(partAt<Image>(GameSelectButtonObje, k), kUnlit);
    }
    menu::showAll(RandomSelectButtonBG, false);
    // With no frames nothing is drawn and sonrandom keeps its earlier value, 0 at first.
    if (frames > 0) {
      sonrandom = rnd().rangeInt(0, frames);
      menu::show(RandomSelectButtonBG[static_cast<size_t>(sonrandom)], true);
      setColor(partAt<Image>(GameSelectButtonUIObje, static_cast<size_t>(sonrandom)), Color::white());
      setColor(partAt<Image>(GameSelectButtonObje, static_cast<size_t>(sonrandom)), Color::white());
    } else {
      log::debug("menu", "the roulette has no frames to light");
    }
    if (soundOn() && SelectedSound) SelectedSound->play();
    // The division is whole-number. For 20 steps the limit is 2 * 6 = 12: steps 0 to 12 take 0.1
    // seconds each and 13 to 19 take 0.225, about 2.9 seconds in all.
    co_await waitSeconds(i > 2 * (random / 3) ? kSlowStep : kFastStep);
  }
  // The gaps belong to the sound, so with sound off the result comes 0.2 seconds sooner.
  if (soundOn()) {
    for (int k = 0; k < 2; ++k) {
      co_await waitSeconds(kFinGap);
      if (SelectedSoundFin) SelectedSoundFin->play();
    }
  }
  pulsePick();
  co_await waitSeconds(kAfterPulse);
  pulsePick();
  if (GameObject* picture = menu::entry(GameSelectButtonObje, sonrandom, "GameSelectButtonObje"))
    if (ShineEffect* shine = picture->getComponent<ShineEffect>()) {
      shine->setEnabled(true);
      shine->play();
    }
  co_await waitSeconds(kAfterShine);
  // The result takes the same path as a card press; the locked cards do not matter because the
  // method is called directly.
  GameSelectButton(sonrandom);
  menu::showAll(RandomSelectButtonBG, false);
  menu::setBool(RandomGameSelectPanel, "random", true);
}

// ---- Choosing a game ----

void PlayerDressScript::GameSelectButton(int GameValue) {
  // Refused before anything is locked or shown, so a bad index leaves the grid usable.
  if (GameValue < 0 || GameValue >= kGameSelectCount) {
    log::warning("menu", "game-select index " + std::to_string(GameValue) + " is no game; ignored");
    return;
  }
  lockCards(true);
  setInteractable(MainMenuPlay, false);
  menu::show(popupGameInfo, true);
  // Closing the popup shrinks every prop to 0, so they are grown again here; only the chosen one
  // is switched on.
  for (const Ref<GameObject>& prop : GameBackGroundProb)
    if (prop) tween::scale(prop->transform(), 1, kFade);
  if (GameObject* prop = menu::entry(GameBackGroundProb, GameValue, "GameBackGroundProb")) prop->setActive(true);
  menu::showAll(BackGroundKapaAc, false);
  if (!onEndRoomCanvas()) prefs().setInt(keys::whatGame, gameOfIndex(GameValue));
  // Kept on either canvas. On the end-room canvas nothing is stored above, and endRoomPlay turns
  // this index into the stored game.
  GameValueLevel = GameValue;
  if (GamePopUpinfo* popup = part<GamePopUpinfo>(popupGameInfo)) {
    // The index is handed over before the popup is told to open.
    popup->GameValue = GameValue;
    popup->PopUpOpenPanel();
  } else {
    log::warning("menu", "the game select has no info popup");
  }
  menu::setBool(popupGameInfo, "popupInfo", true);
  // An index without a colour leaves the present tint; the light colours are looked up separately.
  if (const Color* c = colourAt(GameBackGroundEfetkColor, GameValue)) {
    tint(BackGround, *c);
    tint(ArkaPlan, *c);
  }
  if (const Color* c = colourAt(GameBackGroundLightColor, GameValue)) {
    tint(BackgroundLight, *c);
    tint(ArkaPlanLight, *c);
  }
}

// ---- Closing the popup and leaving ----

void PlayerDressScript::GameSelectButtonClose() {
  for (const Ref<GameObject>& prop : GameBackGroundProb)
    if (prop) tween::scale(prop->transform(), 0, kFade);
  teksefer3 = true;
  // Ends the attract loop and any roulette outright, so the single loop started below does not run
  // beside an old one.
  stopAllRoutines();
  menu::showAll(GameSelectVideo, false);
  settleVideos();
  tint(BackGround, GameBackGroundMain);
  tint(ArkaPlan, GameBackGroundMain);
  tint(BackgroundLight, GameBackGroundMainLight);
  tint(ArkaPlanLight, GameBackGroundMainLight);
  for (size_t k = 0; k < GameSelectButtonUIObje.size(); ++k) {
    // Undoes the disabling done by randomtime; lockCards below handles the separate interactable
    // state.
    if (Button* b = partAt<Button>(GameSelectButtonUIObje, k)) b->setEnabled(true);
    setColor(partAt<Image>(GameSelectButtonUIObje, k), Color::white());
    setColor(partAt<Image>(GameSelectButtonObje, k), Color::white());
    if (ShineEffect* shine = partAt<ShineEffect>(GameSelectButtonObje, k)) shine->setEnabled(false);
  }
  // A new loop would end in its first pass if the flag were still set.
  teksefer3 = false;
  startRoutine(RandomVideoPlayer());
  menu::setBool(RandomGameSelectPanel, "random", false);
  menu::setBool(popupGameInfo, "popupInfo", false);
  // The popup object is switched off half a second after its flag falls, which leaves its animator
  // time to respond.
  invoke("PopupInfoPanelClose", kCloseDelay);
  lockCards(false);
  menu::showAll(BackGroundKapaAc, true);
  menu::showAll(GameBackGroundProb, false);
  teksefer2 = false;
}

void PlayerDressScript::PopupInfoPanelClose() {
  menu::setBool(GameSelectPanelBackButton, "GameBack", false);
  menu::show(popupGameInfo, false);
  menu::showAll(GameBackGroundProb, false);
}

void PlayerDressScript::GameSelectBacKBtn() {
  // A second press during the return, about 1.85 seconds, is ignored.
  if (teksefer) return;
  teksefer3 = true;
  // Must come before GameSelectBack is started, or it would stop that routine too.
  stopAllRoutines();
  menu::showAll(GameSelectVideo, false);
  settleVideos();
  teksefer = true;
  startRoutine(GameSelectBack());
  menu::setBool(GotoGamePanelAnim, "gotopanel", false);
  menu::setBool(popupGameInfo, "popupInfo", false);
  invoke("PopupInfoPanelClose", kCloseDelay);
  menu::setBool(RandomGameSelectPanel, "random", true);
}

Routine PlayerDressScript::GameSelectBack() {
  menu::setBool(CameraEfetAnim, "gotogamemenu", false);
  menu::setBool(GameSelectPanelBackButton, "GameBack", false);
  menu::setBool(GameSelectPanel, "goback", true);
  co_await waitSeconds(kBackFirst);
  moveCoinsTo(kCoinsInRoomY, kCoinsSeconds);
  showLogo(true);
  menu::showAll(Dress1CanvasFalse, true);
  menu::show(RandomGameSelectPanel, false);
  // The end-room canvas shows the add button whatever the static mode says, as the switch has no
  // effect there.
  if (Open2Player && !onEndRoomCanvas()) {
    for (const Ref<GameObject>* o : {&playerremovep2, &playerdressp2, &Dress2Playereks}) menu::show(*o, true);
  } else {
    menu::show(playeraddp2, true);
  }
  menu::setBool(MoreGames, "moregames", false);
  co_await waitSeconds(kBackThen);
  // The flag is lowered while the panel is still active, so its animator receives it before the
  // panel is hidden.
  menu::setBool(GameSelectPanel, "goback", false);
  menu::show(GameSelectPanel, false);
  // Play and back are released last, once the panel is gone, so a new visit from the play button
  // cannot overlap this return.
  setInteractable(MainMenuPlay, true);
  teksefer = false;
}

}  // namespace pd
