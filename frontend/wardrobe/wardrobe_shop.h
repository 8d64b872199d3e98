#pragma once
// One player's shop in the menu's wardrobe: it dresses that player's menu
// character, browses the 23 looks, sells skins for coins, unlocks costumes
// through rewarded adverts and stores the chosen look. Both players' shops
// are this class; the twin table `ShopSide` holds where they differ.
//
// The shop sits on its player's wardrobe panel, so its per-frame step (the
// body's tint back to white, the buttons, the wallet) runs only while that
// wardrobe is open and never fights the other character's grey-out.
//
// Every wallet change is one transaction on the stored wallet: a purchase
// takes the price from what is stored at that moment, so coins paid in the
// same frame by an advert, a gift or a second running copy are kept.
#include <string>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"

namespace pd {

class AudioSource;
class GoogleAdMobController;
class SkinnedMeshRenderer;
class Text;

// Where the two players' shops differ.
struct ShopSide {
  int player;                 // 1 or 2
  const char* lookKey;        // "DressNumber"
  const char* selectedKey;    // "ifSelectDress"
  const char* boughtStem;     // "SelectDR" + look
  const char* joystickKey;    // the joystick skin a selected costume brings
  bool setUpWhenCreated;      // otherwise when its object starts, after every creation step
  bool marksCountersSeen;     // moves "DressAdsSelect" from 3 to 4
  bool coinsByAdvert;         // the coin button shows an advert; otherwise it pays 10 at once
  bool pollsAdvertReward;     // shows the coin advert's reward
  bool browsesOnCoinSource;   // the browse sound plays on `moneySoundCollect`, else on `NoMoneySound`
};

// Which of the shop's buttons show for a look.
struct ShopButtons {
  bool select = false;
  bool buy = false;
  bool rewarded = false;  // the costume advert button and its counter
};

class WardrobeShop : public Component {
 public:
  static constexpr int kCoinsWithoutAdvert = 10;
  static constexpr float kNoMoneySeconds = 1;
  static constexpr float kRewardShownSeconds = 4.35f;

  // ---- Wallet ----
  int money = 0;  // as last read
  Ref<Text> moneyTxt;

  // ---- The look shown ----
  int DressNumber = 0;
  int whatSkin = 0, Whathat = 0;  // copies that pick the material and the pieces
  int ifSelectDress = 0;          // as last read
  // Adverts needed for costumes 0 to 5, coin prices of skins 7 to 22; after
  // the set-up the costume entries hold the stored counters.
  std::vector<int> costDress;

  // ---- The preview character ----
  std::vector<MaterialPtr> skinMaterials;  // one per look
  std::vector<Ref<GameObject>> hats;       // one slot per look; empty slots allowed
  Ref<SkinnedMeshRenderer> baseMesh;       // hidden; its look shows on the part views
  Ref<GameObject> Kostum1Bear;
  std::vector<Ref<GameObject>> Kostum2Unicorn, Kostum3Robo, Kostum4Dino, Kostum5Plumbo, Kostum6Cubrik;
  Ref<GameObject> Kostum2UnicornEffect;  // sparkles while browsing most costumes
  std::vector<MaterialPtr> whatMats;     // the body's materials as last read
  MaterialPtr targetMat;                 // the look put on

  // ---- Buttons, labels, panels ----
  Ref<GameObject> leftbutton, rightbutton, SelectButton, BuyButton, RewardedButton;
  Ref<Text> rewardedText;       // adverts the shown costume still needs
  Ref<Text> costDresstextCost;  // the shown look's entry of `costDress`
  Ref<GameObject> NoMoney, ParticalMoney, AddAdsMoneyButton, RewerdedNotYet;

  // ---- Sounds ----
  Ref<AudioSource> SelectChrtySound, CashChrtySound, NoMoneySound, moneySoundCollect;
  AudioClipPtr ChrtSmokeSound, moneySoundCollectClip;

  Ref<GoogleAdMobController> googleAdMobController;

  void awake() override;
  void start() override;
  void update() override;
  void registerMethods(MethodTable& m) override;

  // Buttons.
  void openDreesButton();
  void RightDressButton();
  void LeftDressButton();
  void BuyDress();
  void SelectVoid();
  void NoSelectVoid();
  void RewardedDress();
  void WatchAdsMoney();
  void DressOpen() {}
  void BuyWatchAdsDress() {}
  // The coin advert's reward has been shown long enough.
  void RewardedYetDelay();

  // Redraws the shown costume's advert counter.
  void Coast();
  // Preview: every costume piece, the bear head and the sparkles off; the
  // look put on as chosen; the look put on while browsing, with sparkles.
  void DressNonSelect();
  void ChangeKostumStart();
  void ChangeKostum();

  // What the buttons show for `look`, bought or unlocked as the store says.
  static ShopButtons buttonsFor(int look, bool ownedOrUnlocked);
  virtual const ShopSide& side() const = 0;

 protected:
  // The refresh flag of this shop's class, raised after a costume advert.
  virtual bool& costumeRefresh() = 0;
  // The instance is a showcase: look 1, nothing read from the store.
  virtual bool showcase() const { return false; }
  void showWallet();

 private:
  void setUp();
  void fillOrReadCounters();
  int storedCounter(int look) const;
  bool ownedOrUnlocked(int look) const;
  void showButtons();
  void pollAdvertReward();
  void showCosts(int look);
  void putOnLook(int look);
  void showPieces(int look, bool sparkle);
  void browseTo(int look);
  int priceOf(int look) const;
  Routine noMoney();
};

// Both players' refresh flags, as the advert service raises them.
void refreshBothShops();

}  // namespace pd
