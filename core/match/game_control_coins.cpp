// Coins into the wallet with their flash and sounds, and the winner's and
// loser's voices picked by look.
#include <string>
#include <vector>

#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/text.h"

namespace pd {

namespace {
constexpr int kCoinsPerPay = 10;

bool soundOn() { return prefs().getInt(keys::whatSound, 0) == 1; }

// The look of the side whose voice plays next, or -1 for no voice.
int voiceLook(int whoKostumP1, int whoKostumP2) {
  switch (prefs().getInt(keys::PlayerWhoSoundHit, 0)) {
    case 1:
      return whoKostumP1;
    case 2:
      return whoKostumP2;
    default:
      return -1;
  }
}
}  // namespace

void GameControl::MoneyEarn() {
  if (soundOn()) with(PD_REF(moneySoundCollect), [this](AudioSource& s) { s.playOneShot(moneySoundCollectClip, 1); });
  with(PD_REF(MoneyTextGame), [this](GameObject& g) {
    g.setActive(true);
    if (Text* t = g.getComponent<Text>()) t->text = "+ 10";
    if (Animator* a = g.getComponent<Animator>()) a->setBool("earnmoney", true);
  });
  invoke("DelayMoneyEarnAni", 0.1f);
  // One transaction on the stored wallet: rewards paid since the last frame,
  // and coins a second running copy added, are kept; a full wallet stays full.
  prefs().addInt(keys::moneyPR, kCoinsPerPay);
}

void GameControl::DelayMoneyEarnAni() {
  with(PD_REF(MoneyTextGame), [](GameObject& g) {
    if (Animator* a = g.getComponent<Animator>()) a->setBool("earnmoney", false);
  });
  invoke("DelayMoneyEarnAniSound", 0.75f);
}

void GameControl::DelayMoneyEarnAniSound() {
  if (soundOn()) with(PD_REF(moneySound), [this](AudioSource& s) { s.playOneShot(moneySoundClip, 1); });
  if (inHammer) invoke("PanelOpenSound", 0.07f);
}

void GameControl::PanelOpenSound() {
  if (soundOn()) with(PD_REF(PanelSound), [](AudioSource& s) { s.play(); });
}

void GameControl::WinnerSoundEfect() {
  const Ref<AudioSource>* voice = nullptr;
  switch (voiceLook(WhoKostumOkP1, WhoKostumOkP2)) {
    case 0:
      voice = &winnerSoundUnicorn;
      break;
    case 1:
      voice = &winnerSound;
      break;
    case 2:
      voice = &winnerSoundRobo;
      break;
    case 3:
      voice = &winnerSoundDino;
      break;
    case 4:
      voice = &winnerSoundPlumbo;
      break;
    case 5:
      voice = &winnerSoundCubrik;
      break;
    default:
      return;  // skins have no voice
  }
  with(*voice, "winner voice", [](AudioSource& s) { s.play(); });
}

void GameControl::waitOverSound() {
  const std::vector<Ref<AudioSource>>* list = nullptr;
  switch (voiceLook(WhoKostumOkP1, WhoKostumOkP2)) {
    case -1:
      return;
    case 0:
      list = &overSoundsUnicorn;
      break;
    case 2:
      list = &overSoundsRobot;
      break;
    case 3:
      list = &overSoundsDino;
      break;
    case 4:
      list = &overSoundsPlumbo;
      break;
    case 5:
      list = &overSoundsCubrik;
      break;
    default:
      list = &overSounds;
      break;
  }
  const int pick = engine().random().rangeInt(0, 3);
  if (pick >= static_cast<int>(list->size())) {
    refs_.note("loser voice list entry " + std::to_string(pick));
    return;
  }
  with((*list)[static_cast<size_t>(pick)], "loser voice", [](AudioSource& s) { s.play(); });
}

}  // namespace pd
