/*
 * Runs a panel that trades rewarded adverts for coins or for costumes. Costume progress lives in
 * the settings store: a counter per costume, where 0 means unlocked, the adverts left in the
 * current run, and the costume being unlocked. A press lowers the run and then the counter,
 * redraws the panel from the stored values, and last asks the advert service for an advert. The
 * money variant only asks for an advert and leaves the payment to the service.
 */
#include "frontend/ads/watch_ads_global.h"

#include <string>

#include "core/keys/store_keys.h"
#include "frontend/ads/google_admob_controller.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace pd {

Ref<WatchAdsGlobal> WatchAdsGlobal::intance;

namespace {

// Stored at the first counted press. From then on start() keeps the saved run instead of beginning
// a new one.
constexpr const char* kWatching = "ADSWATCHING";
constexpr float kSliderSeconds = 0.5f;
constexpr int kDressAdsSelectAfterPanel = 3;

void show(const Ref<GameObject>& g, bool on) {
  if (g) g->setActive(on);
}

std::string counterKey(int costume) { return keys::indexed(keys::DressAds, costume); }

// The first costume still locked (counter not 0), or -1.
int firstLocked(const SettingsStore& s) {
  for (int i = 0; i < WatchAdsGlobal::kCostumes; ++i)
    if (s.getInt(counterKey(i)) != 0) return i;
  return -1;
}

// The stored costume being unlocked; anything outside 0..5 reads as 0.
int storedHowDress(const SettingsStore& s) {
  const int v = s.getInt(keys::HowDressEkstra);
  if (v >= 0 && v < WatchAdsGlobal::kCostumes) return v;
  log::debug("ads", "stored costume " + std::to_string(v) + " is no costume; reading 0");
  return 0;
}

}  // namespace

void WatchAdsGlobal::registerMethods(MethodTable& m) {
  m.add("WatchAds_ObjectSlider", [this] { WatchAds_ObjectSlider(); });
  m.add("WatchAds_Money", [this] { WatchAds_Money(); });
  m.add("Watch_ADS_Money", [this] { Watch_ADS_Money(); });
  m.add("Watch_ADS_Object", [this] { Watch_ADS_Object(); });
  m.add("KostumAcma", [this] { KostumAcma(); });
  m.add("Kostum_Sayma", [this] { Kostum_Sayma(); });
}

void WatchAdsGlobal::awake() { intance = this; }

// The result serves as both run length and slider maximum, so a costume without an entry in the
// list gets 1, which still makes a run that can be finished.
int WatchAdsGlobal::askedFor(int costume) const {
  if (costume >= 0 && static_cast<size_t>(costume) < CoastAdsCountDress.size())
    return CoastAdsCountDress[static_cast<size_t>(costume)];
  log::debug("ads", "no advert count for costume " + std::to_string(costume));
  return 1;
}

void WatchAdsGlobal::showLeft(int left, int maximum) {
  if (WatchAdsCountText) WatchAdsCountText->text = std::to_string(left);
  if (Slider* s = WatchAdsSlider.get()) {
    s->setMaxValue(static_cast<float>(maximum));
    s->setValue(static_cast<float>(left));
  }
}

void WatchAdsGlobal::start() {
  const bool money = m_WatchAdsTypes == WatchAdsTypes::Money;
  show(WatchAdsMoney, money);
  show(WatchAdsObject, !money);
  // The enum starts at 0, so _3_ has the value 2 and gives 3 adverts.
  CountAds = static_cast<int>(m_WatchAdsCount) + 1;
  if (money) return;
  SettingsStore& s = prefs();
  // Until a first press has been counted, every start writes the opening run afresh, CountAds
  // long.
  if (s.getString(keys::WATCH_ADS_SHOW) != kWatching) {
    s.setInt(keys::WatchAdsLeft, CountAds);
    showLeft(CountAds, CountAds);
    HowDress = storedHowDress(s);
  } else {
    showLeft(s.getInt(keys::WatchAdsLeft), askedFor(HowDress));
  }
  Kostum_Sayma();
}

void WatchAdsGlobal::Kostum_Sayma() {
  if (m_WatchAdsTypes != WatchAdsTypes::Object) return;
  SettingsStore& s = prefs();
  const int costume = firstLocked(s);
  if (costume >= 0) {
    s.setInt(keys::HowDressEkstra, costume);
    for (const Ref<GameObject>& c : Costumes) show(c, false);
    show(Costumes[static_cast<size_t>(costume)], true);
  } else {
    gameObject().setActive(false);  // every costume is unlocked
  }
  const int left = s.getInt(keys::WatchAdsLeft);
  // A used-up run starts the next one. This must follow the write of HowDressEkstra above, which
  // storedHowDress() reads: with costume 2 locked and 3 adverts asked for it, 0 left becomes 3 of
  // 3.
  if (left <= 0) {
    const int run = askedFor(storedHowDress(s));
    s.setInt(keys::WatchAdsLeft, run);
    showLeft(run, run);
  } else {
    showLeft(left, askedFor(HowDress));
  }
}

// Works on the lowest locked costume only. With counters 0, 2, 5 the first call makes 0, 1, 5 and
// costume 1 stays on show; the second makes 0, 0, 5, and Kostum_Sayma(), run after the change,
// moves on to costume 2.
void WatchAdsGlobal::KostumAcma() {
  SettingsStore& s = prefs();
  const int costume = firstLocked(s);
  if (costume >= 0)
    s.addInt(counterKey(costume), -1);
  else
    gameObject().setActive(false);
  Kostum_Sayma();
  if (s.getInt(keys::DressAdsSelect) == 0) s.setInt(keys::DressAdsSelect, kDressAdsSelectAfterPanel);
}

void WatchAdsGlobal::WatchAds_ObjectSlider() {
  ::pd::GoogleAdMobController* ads = GoogleAdMobController.get();
  if (!ads || !ads->Reklamizlendi) return;  // no new costume advert has loaded
  // Clearing the flag before counting ties each counted press to one loaded advert; a second press
  // before the next load changes nothing.
  ads->Reklamizlendi = false;
  SettingsStore& s = prefs();
  s.setString(keys::WATCH_ADS_SHOW, kWatching);
  // Lowered before KostumAcma(), because the redraw it triggers reads this value and starts a new
  // run once it reaches 0.
  const int left = s.addInt(keys::WatchAdsLeft, -1);
  if (Slider* slider = WatchAdsSlider.get()) tween::value(*slider, static_cast<float>(left), kSliderSeconds);
  // The advert counts when pressed; its reward only reloads.
  KostumAcma();
  Watch_ADS_Object();
}

void WatchAdsGlobal::Watch_ADS_Object() {
  ::pd::GoogleAdMobController* ads = GoogleAdMobController.get();
  // Without an advert on screen nothing would ever resume play.
  if (ads && ads->ShowRewardedEkstraKostum()) Time::setTimeScale(0);
}

void WatchAdsGlobal::WatchAds_Money() {
  ::pd::GoogleAdMobController* ads = GoogleAdMobController.get();
  if (!ads) {
    log::debug("ads", "the advert panel has no advert service");
    return;
  }
  // Read before the call: the handle reads as absent once its advert was shown, so a later check
  // would miss it. Time stops only when an advert was there to show.
  const bool ready = static_cast<bool>(ads->rewardedAd);
  ads->ShowRewardedAd(3);
  if (ready) Time::setTimeScale(0);
}

}  // namespace pd
