/*
 * Runs the advert simulation inside a headless engine and checks the order of what an advert
 * causes. A host component loads and shows rewarded adverts, two brokers receive pause and resume,
 * and all three write to one journal, so a single comparison settles both which callbacks came and
 * in what order. Loading, showing, finishing and failing take effect in a following frame, so the
 * tests run one before they look. The last tests use interstitials and a banner directly, without
 * the journal.
 */
#include <gtest/gtest.h>

#include "platform/ads/ad_hooks.h"
#include "platform/ads/ad_service.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"

using namespace pd;
using namespace pd::ads;

namespace {

using Journal = std::vector<std::string>;

// The label tells the two brokers apart in the shared journal, which expects A before B for both
// pause and resume.
class Broker : public ComponentOf<Broker>, public AdPauseHooks {
 public:
  Broker(Journal* j, std::string n) : journal(j), label(std::move(n)) {}
  Journal* journal;
  std::string label;
  void OnPauseGame() override { journal->push_back(label + ":pause"); }
  void OnResumeGame() override { journal->push_back(label + ":resume"); }
};

// Stands in for the game's advert service: one rewarded advert at a time.
class Host : public ComponentOf<Host> {
 public:
  explicit Host(Journal* j) : journal(j) {}
  Journal* journal;
  AdHandle<RewardedAd> rewarded;
  bool inFrame = false;  // between this frame's update and late update
  void update() override { inFrame = true; }
  void lateUpdate() override { inFrame = false; }
  void load() {
    RewardedAd::load(unitId(engine().store(), AdKind::Rewarded), AdRequest::withKeyword("k"),
                     [this](AdHandle<RewardedAd> ad, std::optional<AdError> err) {
                       note(err ? "loadFailed:" + err->message : "loaded");
                       // A failed load brings an error and an empty handle, so the listeners below
                       // must not be reached.
                       if (!ad) return;
                       rewarded = ad;
                       // The last argument names the host as the listener's owner. Once the host
                       // is destroyed its listeners no longer run, though the advert is still
                       // open.
                       ad->opened.add([this] { note("opened"); }, this);
                       ad->closed.add([this] { note("closed"); }, this);
                       ad->failedToShow.add([this](const AdError&) { note("failedToShow"); }, this);
                     });
  }
  // Needs a filled handle. The handle turns empty once its advert has closed or failed, so each
  // show takes a fresh load.
  void show() {
    rewarded->show([this](const Reward&) { note("reward"); }, this);
  }
  // A callback run straight from load or show in a test body finds inFrame false, because the last
  // lateUpdate cleared it. Its entry then carries the suffix and the journal comparison fails.
  void note(const std::string& s) {
    // Everything must arrive inside a frame, not inside the call that caused it.
    journal->push_back(inFrame ? s : s + "(outside the loop)");
  }
};

// Members are built in the order they are declared: e refers to runner's engine and the components
// are created through e, so runner has to stay first.
struct AdsTest : ::testing::Test {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  Journal journal;
  Broker* first = e.createObject("AdsManager")->addComponent<Broker>(&journal, "A");
  Host* host = e.createObject("Ads")->addComponent<Host>(&journal);
  Broker* second = e.createObject("AdsManagerBoxing")->addComponent<Broker>(&journal, "B");
  AdService& sdk = e.module<AdService>();
  void SetUp() override {
    AdBehaviour b;
    b.openSeconds = 0;  // stays up until the test ends it
    sdk.setBehaviour(AdKind::Rewarded, b);
    runner.frames(1);
  }
  // The first frame delivers the load result, the second opens the advert and pauses the brokers.
  // A failed ASSERT_TRUE leaves only this helper, not the test that called it.
  void loadAndShow() {
    host->load();
    runner.frames(1);
    ASSERT_TRUE(host->rewarded);
    host->show();
    runner.frames(1);
  }
};

}  // namespace

TEST_F(AdsTest, ReadyAdvertOpensPausesRewardsAndResumesOnTheMainLoop) {
  host->load();
  EXPECT_TRUE(journal.empty());  // nothing synchronous
  runner.frames(1);
  ASSERT_TRUE(host->rewarded);
  host->show();
  // Still just "loaded": show itself writes nothing until the next frame.
  EXPECT_TRUE(journal.size() == 1);
  runner.frames(1);
  EXPECT_TRUE(sdk.isShowing(AdKind::Rewarded));
  // The second argument says whether the viewer earned the reward, which is journalled before
  // "closed".
  finish(AdKind::Rewarded, true);
  runner.frames(1);
  EXPECT_EQ(journal, (Journal{"loaded", "opened", "A:pause", "B:pause", "reward", "closed", "A:resume", "B:resume"}));
  EXPECT_FALSE(host->rewarded);  // spent: the next request takes the not-ready path
}

TEST_F(AdsTest, ClosingWithoutTheRewardPaysNothing) {
  loadAndShow();
  finish(AdKind::Rewarded, false);
  runner.frames(1);
  EXPECT_EQ(journal, (Journal{"loaded", "opened", "A:pause", "B:pause", "closed", "A:resume", "B:resume"}));
}

TEST_F(AdsTest, NoFillGivesAnErrorAndNoHandle) {
  e.store().setString("platform.ads.rewarded.fill", "never");
  // Drops the behaviour set in SetUp, so the stored setting decides the fill.
  sdk.clearBehaviour();
  host->load();
  runner.frames(1);
  EXPECT_EQ(journal, (Journal{"loadFailed:No fill"}));
  EXPECT_FALSE(host->rewarded);
}

// The pause comes first, so brokers, which ignore a lone resume, still hand
// play back.
TEST_F(AdsTest, AFailedShowPausesAndResumesWithoutOpeningOrReward) {
  fail(AdKind::Rewarded);  // arms the next show
  loadAndShow();
  EXPECT_EQ(journal, (Journal{"loaded", "A:pause", "B:pause", "failedToShow", "A:resume", "B:resume"}));
  EXPECT_FALSE(host->rewarded);
}

TEST_F(AdsTest, AnOpenAdvertThatFailsStillResumes) {
  loadAndShow();
  // The advert is already up, so this ends it instead of arming the next show. "failedToShow"
  // stands where "closed" would, and the brokers still get their resume.
  fail(AdKind::Rewarded);
  runner.frames(1);
  EXPECT_EQ(journal, (Journal{"loaded", "opened", "A:pause", "B:pause", "failedToShow", "A:resume", "B:resume"}));
}

TEST_F(AdsTest, DemoAdvertClosesAfterItsRealTimeEvenWhilePaused) {
  sdk.clearBehaviour();  // settings defaults: open for 1 s, viewer watches
  loadAndShow();
  e.time().timeScale = 0;  // the game freezes under the advert
  // At 0.9 s the 1 s advert is still open, so the pause is the last entry. Another 0.2 s takes it
  // past its end, although scaled time stands still.
  runner.seconds(0.9f);
  EXPECT_EQ(journal.back(), "B:pause");
  runner.seconds(0.2f);
  EXPECT_EQ(journal, (Journal{"loaded", "opened", "A:pause", "B:pause", "reward", "closed", "A:resume", "B:resume"}));
}

TEST_F(AdsTest, DestroyedBrokerIsSkippedAndListenersOfGoneOwnersToo) {
  loadAndShow();
  e.destroy(&first->gameObject());
  e.destroy(&host->gameObject());
  runner.frames(1);
  finish(AdKind::Rewarded, true);
  runner.frames(1);
  // With the host gone neither "reward" nor "closed" is written, and with the first broker gone
  // only B resumes.
  EXPECT_EQ(journal, (Journal{"loaded", "opened", "A:pause", "B:pause", "B:resume"}));
}

struct FillCase {
  const char* setting;
  const char* pattern;  // one letter per load: y filled, n not
};

class FillPolicy : public ::testing::TestWithParam<FillCase> {};

// The pattern's length sets the number of loads, all requested before the one frame that answers
// them. A setting of "3" fills each third load, giving nnynny, and an unreadable setting fills
// like "always".
TEST_P(FillPolicy, FollowsTheSetting) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  e.store().setString("platform.ads.fill", GetParam().setting);
  std::string got;
  for (size_t i = 0; i < std::string(GetParam().pattern).size(); ++i)
    InterstitialAd::load("unit", {},
                         [&](AdHandle<InterstitialAd> ad, std::optional<AdError>) { got += ad ? 'y' : 'n'; });
  runner.frames(1);
  EXPECT_EQ(got, GetParam().pattern);
}

INSTANTIATE_TEST_SUITE_P(Cases, FillPolicy,
                         ::testing::Values(FillCase{"always", "yyy"}, FillCase{"never", "nnn"}, FillCase{"3", "nnynny"},
                                           FillCase{"junk", "yy"}));

// The delay of three frames holds back the interstitial and the banner but not initialisation,
// which answers in frame 1. A value left at -1 would mean the callback never came, or for the
// interstitial that it could not be shown.
TEST(AdsSdk, LoadDelayInitialisationAndBanner) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  e.store().setInt("platform.ads.loadDelayFrames", 3);
  int answeredAt = -1, initAt = -1, bannerAt = -1;
  InterstitialAd::load("unit", {}, [&](AdHandle<InterstitialAd> ad, std::optional<AdError>) {
    if (ad && ad->canShow()) answeredAt = static_cast<int>(e.time().frameCount);
  });
  MobileAds::initialize([&](const InitializationStatus&) { initAt = static_cast<int>(e.time().frameCount); });
  auto banner = BannerView::create(unitId(e.store(), AdKind::Banner), AdSize::Standard, AdPosition::Top);
  banner->loadedEvent.add([&] { bannerAt = static_cast<int>(e.time().frameCount); });
  banner->load({});
  runner.frames(4);
  EXPECT_EQ(answeredAt, 3);
  EXPECT_EQ(initAt, 1);
  EXPECT_EQ(bannerAt, 3);
  EXPECT_EQ(banner->unitId(), "sim-banner-unit");
  EXPECT_TRUE(banner->loaded());
  banner->destroy();
  EXPECT_FALSE(banner->loaded());
}
