// Whole hammer matches under every advert setting: whatever the network
// does, each match ends with a winner, and every advert that closes or
// fails hands play back at the go panel, after which time runs again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <string>

#include "core/match/game_control.h"
#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"
#include "tests/support/match_play.h"

using namespace pd;

namespace {

enum class Shows { Always, Never, Sometimes };

struct Setting {
  const char* name;
  const char* key;
  const char* value;
  Shows adverts;
};

// What the adverts did over a run, frame by frame.
struct AdvertWatch {
  int goPanels = 0;         // times the go panel came up
  int resumed = 0;          // ... and time ran again after it
  float frozenSeconds = 0;  // longest time at 0 with neither an advert nor the go panel up
  bool goUp = false;
  float frozenNow = 0;

  void operator()(Engine& e) {
    GameControl* gc = e.findObjectOfType<GameControl>();
    const bool go = gc && gc->goPanel && gc->goPanel->activeInHierarchy();
    if (go && !goUp) ++goPanels;
    if (!go && goUp && Time::timeScale() == 1) ++resumed;
    goUp = go;
    ads::AdService& sdk = e.module<ads::AdService>();
    const bool advertUp = sdk.isShowing(ads::AdKind::Interstitial) || sdk.isShowing(ads::AdKind::Rewarded) ||
                          sdk.isShowing(ads::AdKind::RewardedInterstitial);
    const bool paused = gc && gc->isPaused;
    if (Time::timeScale() == 0 && !advertUp && !go && !paused)
      frozenNow += e.time().unscaledDeltaTime;
    else
      frozenNow = 0;
    frozenSeconds = std::max(frozenSeconds, frozenNow);
  }
};

class AdvertMatches : public ::testing::TestWithParam<std::tuple<Setting, bool>> {};

TEST_P(AdvertMatches, TwoMatchesInARowEndWithAWinnerAndEveryAdvertEndsAtTheGoPanel) {
  log::setPrintLevel(log::Level::Error);
  const auto& [setting, againstComputer] = GetParam();
  auto watch = std::make_shared<AdvertWatch>();
  pd::testing::MatchPlay p;
  p.againstComputer = againstComputer;
  p.matches = 2;
  p.seed = 5;
  p.prepare = [&](Engine& e) { e.store().setString(setting.key, setting.value); };
  p.eachFrame = [watch](Engine& e) { (*watch)(e); };
  pd::testing::MatchLog m = pd::testing::playMatches(p);
  ASSERT_TRUE(m.settledInEndRoom) << m.matchesEnded << " ended";
  EXPECT_EQ(m.matchesEnded, 2);
  EXPECT_EQ(m.winners.size(), 2u);
  if (setting.adverts == Shows::Always) {
    EXPECT_GE(watch->goPanels, 1) << "the rematch's interstitial";
  }
  if (setting.adverts == Shows::Never) {
    EXPECT_EQ(watch->goPanels, 0);
  }
  EXPECT_EQ(watch->resumed, watch->goPanels) << "each go panel was pressed and time ran again";
  // Short gaps are the frames between a show and its opening.
  EXPECT_LT(watch->frozenSeconds, 0.2f) << "play stood still with nothing on screen to resume it";
}

const Setting kSettings[] = {{"FillAlways", "platform.ads.fill", "always", Shows::Always},
                             {"FillNever", "platform.ads.fill", "never", Shows::Never},
                             {"FillEverySecond", "platform.ads.fill", "2", Shows::Sometimes},
                             {"FailToShow", "platform.ads.failToShow", "1", Shows::Always}};

INSTANTIATE_TEST_SUITE_P(Settings, AdvertMatches,
                         ::testing::Combine(::testing::ValuesIn(kSettings), ::testing::Bool()), [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "AgainstTheComputer" : "TwoPlayers");
                         });

}  // namespace
