// The shop's wallet, counters and choices: set-up, the per-frame refresh,
// buying, selecting, leaving, and the advert buttons.
#include "frontend/wardrobe/wardrobe_shop.h"

#include <limits>
#include <string>

#include "core/keys/store_keys.h"
#include "frontend/ads/google_admob_controller.h"
#include "frontend/wardrobe/look_index.h"
#include "frontend/wardrobe/skin_control_main_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/statics.h"
#include "platform/diag/log.h"
#include "platform/render/renderer.h"
#include "platform/store/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace pd {

namespace {

// The flags are static and outlive the shops, so a reset is registered to keep a raised flag from
// carrying over.
const statics::Registration resetRefresh([] {
  SkinControlMainMenuChangeP1::coastTeksefer = false;
  SkinControlMainMenuChangeP2::coastTeksefer = false;
});

// "DressAdsSelect": the costume counters are not filled yet, filled, and
// filled and seen by player 1's shop.
constexpr int kCountersMissing = 0, kCountersFilled = 3, kCountersSeen = 4;
// A look the scene gave no price or advert count for can be neither bought
// nor unlocked.
constexpr int kNotOffered = std::numeric_limits<int>::max();

void show(const Ref<GameObject>& obj, bool on) {
  if (obj) obj->setActive(on);
}

void write(const Ref<Text>& label, int value) {
  if (label) label->text = std::to_string(value);
}

bool musicOn() { return prefs().getInt(keys::whatMusic) == 1; }

void play(const Ref<AudioSource>& sound) {
  if (sound) sound->play();
}

}  // namespace

// The flags belong to the classes, not to the instances, so a shop whose panel is closed finds its
// flag still raised at its next update.
void refreshBothShops() {
  SkinControlMainMenuChangeP1::coastTeksefer = true;
  SkinControlMainMenuChangeP2::coastTeksefer = true;
}

// At most one button is chosen. Ownership is tested first, so a bought skin 9 gives select and an
// unbought one gives buy; a locked costume 3 gives the advert. A look outside 0 to 22 that is not
// owned gives none.
ShopButtons WardrobeShop::buttonsFor(int look, bool ownedOrUnlocked) {
  ShopButtons b;
  if (look == looks::kPlain || ownedOrUnlocked) {
    b.select = true;
  } else if (looks::isSkin(look)) {
    b.buy = true;
  } else if (looks::isCostume(look)) {
    b.rewarded = true;
  }
  return b;
}

void WardrobeShop::registerMethods(MethodTable& m) {
  m.add("openDreesButton", [this] { openDreesButton(); });
  m.add("RightDressButton", [this] { RightDressButton(); });
  m.add("LeftDressButton", [this] { LeftDressButton(); });
  m.add("BuyDress", [this] { BuyDress(); });
  m.add("SelectVoid", [this] { SelectVoid(); });
  m.add("NoSelectVoid", [this] { NoSelectVoid(); });
  m.add("RewardedDress", [this] { RewardedDress(); });
  m.add("WatchAdsMoney", [this] { WatchAdsMoney(); });
  m.add("DressOpen", [this] { DressOpen(); });
  m.add("BuyWatchAdsDress", [this] { BuyWatchAdsDress(); });
  // pollAdvertReward schedules this method by name, so the text here and there must match.
  m.add("RewardedYetDelay", [this] { RewardedYetDelay(); });
}

// ---- Set-up ----

void WardrobeShop::awake() {
  // Exactly one of awake and start runs setUp, depending on the side. Player 1 takes this path, so
  // when both shops are created together its set-up can fill the shared costume counters before
  // player 2 reads them.
  if (side().setUpWhenCreated) setUp();
}

void WardrobeShop::start() {
  if (!side().setUpWhenCreated) setUp();
}

void WardrobeShop::setUp() {
  if (showcase()) {
    DressNumber = 1;
  } else {
    showWallet();
    ifSelectDress = prefs().getInt(side().selectedKey);
    // The list must reach 23 entries before fillOrReadCounters, which indexes 0 to 5 without a
    // check. With 20 prices, looks 20 to 22 get kNotOffered.
    if (costDress.size() < static_cast<size_t>(looks::kCount)) {
      log::warning("wardrobe", "player " + std::to_string(side().player) + "'s shop has " +
                                   std::to_string(costDress.size()) + " prices for 23 looks; the rest are not offered");
      costDress.resize(looks::kCount, kNotOffered);
    }
    fillOrReadCounters();
    // Without an earlier selection the plain look is both shown and stored, so other readers of
    // the key find a valid look.
    if (ifSelectDress == 1) {
      DressNumber = looks::storedLook(side().lookKey);
    } else {
      DressNumber = looks::kPlain;
      prefs().setInt(side().lookKey, looks::kPlain);
    }
  }
  DressNonSelect();
  ChangeKostumStart();
  putOnLook(DressNumber);
}

// The first run copies the scene's advert counts into the store; later runs go the other way, so
// progress outlives the scene's values. If the scene says 3 for costume 2 and the store says 1,
// costDress[2] becomes 1. Both players share these counters.
void WardrobeShop::fillOrReadCounters() {
  SettingsStore& s = prefs();
  const int marker = s.getInt(keys::DressAdsSelect);
  if (marker == kCountersMissing) {
    s.setInt(keys::DressAdsSelect, kCountersFilled);
    for (int i = 0; i < looks::kCostumes; ++i) s.setInt(keys::indexed(keys::DressAds, i), costDress[static_cast<size_t>(i)]);
    return;
  }
  for (int i = 0; i < looks::kCostumes; ++i) costDress[static_cast<size_t>(i)] = storedCounter(i);
  // Uses the marker read at the top, so the run that fills the counters never also marks them
  // seen; that takes a later set-up by player 1's shop.
  if (side().marksCountersSeen && marker == kCountersFilled) s.setInt(keys::DressAdsSelect, kCountersSeen);
}

int WardrobeShop::storedCounter(int look) const { return prefs().getInt(keys::indexed(keys::DressAds, look)); }

// Costumes unlock for both players when their shared counter is 0, while skins are recorded per
// player under boughtStem. The plain look gives false here, and buttonsFor lets it through by
// itself.
bool WardrobeShop::ownedOrUnlocked(int look) const {
  if (looks::isCostume(look)) return storedCounter(look) == 0;
  if (looks::isSkin(look)) return prefs().getInt(keys::indexed(side().boughtStem, look)) == 1;
  return false;
}

// A look outside the list costs the largest int, the same as one the scene gave no price for.
int WardrobeShop::priceOf(int look) const {
  return look >= 0 && static_cast<size_t>(look) < costDress.size() ? costDress[static_cast<size_t>(look)] : kNotOffered;
}

void WardrobeShop::showWallet() {
  money = prefs().getInt(keys::moneyPR);
  write(moneyTxt, money);
}

void WardrobeShop::showCosts(int look) {
  write(costDresstextCost, priceOf(look));
  // Looks past 5 write a number here too, but showButtons hides this label for them.
  write(rewardedText, storedCounter(look));
}

// ---- Every frame, while the wardrobe is open ----

void WardrobeShop::update() {
  if (baseMesh) baseMesh->material()->color = Color::white();
  // The wallet is read again each frame, so coins paid elsewhere show up without a notification.
  showWallet();
  showButtons();
  bool& refresh = costumeRefresh();
  if (refresh) {
    // Lowered before the redraw, so one raise leads to one call of Coast, even when a skin is on
    // show.
    refresh = false;
    Coast();
  }
  if (side().pollsAdvertReward) pollAdvertReward();
}

void WardrobeShop::showButtons() {
  const int look = DressNumber;
  // Ownership comes from the store each frame, so a costume whose counter reaches 0 changes from
  // the advert button to select by itself.
  const bool owned = ownedOrUnlocked(look);
  const ShopButtons b = buttonsFor(look, owned);
  show(SelectButton, b.select);
  show(BuyButton, b.buy);
  show(RewardedButton, b.rewarded);
  if (rewardedText) rewardedText->gameObject().setActive(b.rewarded);
  // An unlocked costume rings the till, once at a time.
  if (looks::isCostume(look) && owned && musicOn() && CashChrtySound && !CashChrtySound->isPlaying())
    CashChrtySound->play();
}

void WardrobeShop::pollAdvertReward() {
  GoogleAdMobController* ads = googleAdMobController.get();
  if (!ads || !ads->RewerdedOk) return;
  // Cleared at once so that one reward is shown once. No coins are added here; showWallet only
  // reads the stored sum.
  ads->RewerdedOk = false;
  show(ParticalMoney, true);
  if (Button* b = AddAdsMoneyButton ? AddAdsMoneyButton->getComponent<Button>() : nullptr) b->setInteractable(false);
  showWallet();
  invoke("RewardedYetDelay", kRewardShownSeconds);
}

void WardrobeShop::RewardedYetDelay() {
  show(ParticalMoney, false);
  show(RewerdedNotYet, false);
}

// Only the costume on show is updated. With a skin or the plain look there is no counter to
// redraw.
void WardrobeShop::Coast() {
  if (!looks::isCostume(DressNumber) || static_cast<size_t>(DressNumber) >= costDress.size()) return;
  const int left = storedCounter(DressNumber);
  costDress[static_cast<size_t>(DressNumber)] = left;
  write(rewardedText, left);
}

// ---- Buttons ----

void WardrobeShop::openDreesButton() {
  // Before any look was chosen the wardrobe opens on the first costume.
  DressNumber = ifSelectDress == 1 ? looks::storedLook(side().lookKey) : 0;
  showCosts(DressNumber);
  putOnLook(DressNumber);
  DressNonSelect();
  ChangeKostumStart();
}

void WardrobeShop::BuyDress() {
  const int look = DressNumber;
  // Only a skin not bought yet is for sale, so nothing is charged twice.
  if (!looks::isSkin(look) || ownedOrUnlocked(look)) return;
  // The price check and the payment are one step on the stored wallet; on failure nothing is
  // marked as bought and the panel appears.
  if (!prefs().spendInt(keys::moneyPR, priceOf(look))) {
    // Stops an earlier noMoney still waiting, which would otherwise hide the panel too soon after
    // a second failed try.
    stopAllRoutines();
    show(NoMoney, true);
    startRoutine(noMoney());
    return;
  }
  prefs().setInt(keys::indexed(side().boughtStem, look), 1);
  showWallet();
  // Switches the buttons now instead of waiting for the next update, which would reach the same
  // state from the store.
  show(SelectButton, true);
  show(BuyButton, false);
  if (musicOn()) play(CashChrtySound);
}

Routine WardrobeShop::noMoney() {
  if (musicOn()) play(NoMoneySound);
  co_await waitSeconds(kNoMoneySeconds);
  show(NoMoney, false);
}

void WardrobeShop::SelectVoid() {
  SettingsStore& s = prefs();
  // The flag is stored along with the look, because setUp replaces the look with the plain one
  // when the flag is not 1.
  s.setInt(side().selectedKey, 1);
  ifSelectDress = s.getInt(side().selectedKey);
  s.setInt(side().lookKey, DressNumber);
  // Look 3 stores joystick skin 4, while look 9 gives no value and leaves the player's joystick
  // choice alone.
  if (std::optional<int> stick = looks::joystickSkinFor(DressNumber)) s.setInt(side().joystickKey, *stick);
  if (musicOn()) play(SelectChrtySound);
  show(Kostum2UnicornEffect, false);
}

// Drops a look that was only browsed and goes back to the stored one, or to the plain look if none
// was selected; openDreesButton falls back to costume 0 instead.
void WardrobeShop::NoSelectVoid() {
  DressNumber = ifSelectDress == 1 ? looks::storedLook(side().lookKey) : looks::kPlain;
  putOnLook(DressNumber);
  DressNonSelect();
  ChangeKostumStart();
}

void WardrobeShop::RewardedDress() {
  if (GoogleAdMobController* ads = googleAdMobController.get())
    ads->ShowRewardedInterstitialAdDress(DressNumber);
  else
    log::debug("wardrobe", "no advert service in this scene; no costume advert");
  // Both flags are raised because the costume counters are shared; each shop reads its counter
  // again at its next update.
  refreshBothShops();
}

void WardrobeShop::WatchAdsMoney() {
  // Player 2's side pays 10 coins straight into the stored wallet, with no advert.
  if (!side().coinsByAdvert) {
    prefs().addInt(keys::moneyPR, kCoinsWithoutAdvert);
    showWallet();
    return;
  }
  if (GoogleAdMobController* ads = googleAdMobController.get())
    ads->ShowRewardedAd(0);
  else
    log::debug("wardrobe", "no advert service in this scene; no coin advert");
}

// ---- The twins ----

namespace {
// Filled by position, so these values must keep the field order of ShopSide; the five flags start
// with setUpWhenCreated.
constexpr ShopSide kPlayer1{1,    keys::DressNumber, keys::ifSelectDress, keys::SelectDR, keys::Player1JoystickP1,
                            true, true,              true,                true,           true};
// Player 2 has separate keys for look, selection, bought skins and joystick, while the wallet and
// the costume counters use keys common to both shops.
constexpr ShopSide kPlayer2{2,     keys::DressNumber2, keys::ifSelectDress2, keys::SelectDR2, keys::Player2JoystickP2,
                            false, false,              false,                false,           false};
}  // namespace

const ShopSide& SkinControlMainMenuChangeP1::side() const { return kPlayer1; }
const ShopSide& SkinControlMainMenuChangeP2::side() const { return kPlayer2; }

void SkinControlMainMenuChangeP1::registerMethods(MethodTable& m) {
  // The base names are registered first, so this shop keeps all the shared buttons and adds one.
  WardrobeShop::registerMethods(m);
  m.add("TestButton", [this] { TestButton(); });
}

void SkinControlMainMenuChangeP1::TestButton() {
  // A counter of 0 is what ownedOrUnlocked reads as unlocked, so this opens the costumes for both
  // players.
  for (int i = 0; i < looks::kCostumes; ++i) prefs().setInt(keys::indexed(keys::DressAds, i), 0);
  prefs().setInt(keys::moneyPR, 99999);
}

}  // namespace pd
