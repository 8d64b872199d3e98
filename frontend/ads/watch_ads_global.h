#pragma once
// The rewarded-advert panel: either coins for an advert (the money variant,
// 100 coins) or progress towards the next locked costume (the costume
// variant), with a slider and a counter of the adverts still to watch. It
// sits in the menu or in a party scene's end room (`EndRoom`).
#include <array>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class GoogleAdMobController;
class Slider;
class Text;

class WatchAdsGlobal : public ComponentOf<WatchAdsGlobal> {
 public:
  enum class WatchAdsTypes { Money = 0, Object = 1 };
  enum class WatchAdsCount { _1_ = 0, _2_, _3_, _4_, _5_, _6_, _7_ };
  static constexpr int kCostumes = 6;

  WatchAdsTypes m_WatchAdsTypes = WatchAdsTypes::Money;
  WatchAdsCount m_WatchAdsCount = WatchAdsCount::_1_;
  int CountAds = 1;  // the length of the very first costume run
  Ref<GameObject> WatchAdsMoney, WatchAdsObject;
  Ref<Text> WatchAdsCountText;
  Ref<Slider> WatchAdsSlider;
  std::vector<int> CoastAdsCountDress = std::vector<int>(kCostumes, 1);  // adverts asked per costume
  int HowDress = 0;
  std::array<Ref<GameObject>, kCostumes> Costumes;
  bool EndRoom = false;
  Ref<::pd::GoogleAdMobController> GoogleAdMobController;

  static Ref<WatchAdsGlobal> intance;  // the last one created

  WatchAdsTypes WatchAdsObjects() const { return m_WatchAdsTypes; }
  void setWatchAdsObjects(WatchAdsTypes t) { m_WatchAdsTypes = t; }
  WatchAdsCount WatchAdsCounts() const { return m_WatchAdsCount; }
  void setWatchAdsCounts(WatchAdsCount c) { m_WatchAdsCount = c; }

  void awake() override;
  void start() override;
  void registerMethods(MethodTable& m) override;

  // Costume variant: counts one advert, then shows it.
  void WatchAds_ObjectSlider();
  // Money variant: a rewarded advert for 100 coins.
  void WatchAds_Money();
  void Watch_ADS_Money() { WatchAds_Money(); }
  // Asks for the costume advert; play holds only when one is shown.
  void Watch_ADS_Object();
  // Takes one advert off the first locked costume, then counts again.
  void KostumAcma();
  // Shows the first locked costume and the adverts left in this run.
  void Kostum_Sayma();

 private:
  int askedFor(int costume) const;
  void showLeft(int left, int maximum);
};

}  // namespace pd
