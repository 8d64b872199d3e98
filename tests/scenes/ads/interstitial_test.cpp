// Interstitials in a party scene, as the match asks for them on resume:
// whatever becomes of a shown advert, play comes back through the go panel,
// and without one play goes on at once.
#include <string>

#include "frontend/ads/ads_manager.h"
#include "platform/ads/ads.h"
#include "platform/ui/button.h"
#include "platform/ui/events.h"
#include "tests/core/match/match_fixture.h"

namespace pd::test {
namespace {

// Plays a pause and resume of the match against an advert service the tests script by hand. Each
// resume test pauses the fight, sets whether an interstitial is loaded, then resumes and steps
// frames, reading the time scale, the go panel and the count of load requests. The load state has
// to be set before the resume, because the resume is what asks for the advert. One test skips the
// pause and calls the broker's resume directly.
enum class Ending { Closed, FailedAfterOpening, FailedBeforeOpening };

class InterstitialEnding : public PartyMatch, public ::testing::WithParamInterface<Ending> {};

TEST_P(InterstitialEnding, EndsAtTheGoPanelWhoseButtonPlaysOn) {
  load(2, 1);
  toGamePanel();
  GameControl& g = gc();
  g.pauseFight();
  interstitialLoaded(true);
  // This has to come before the resume, since it makes the coming show fail; the other two endings
  // act on an advert that is already up.
  if (GetParam() == Ending::FailedBeforeOpening) ads::fail(ads::AdKind::Interstitial);  // the next show fails
  ads::AdService& sdk = engine().module<ads::AdService>();
  // Taken before the resume, so a request made at any point after it shows up as a higher count.
  const int requests = sdk.loadRequests(ads::AdKind::Interstitial);
  g.resumeFight();
  EXPECT_EQ(Time::timeScale(), 0);
  // One frame lets the show open, so the ending below meets an advert on screen.
  runner.frames(1);
  if (GetParam() == Ending::Closed) ads::finish(ads::AdKind::Interstitial, false);
  if (GetParam() == Ending::FailedAfterOpening) ads::fail(ads::AdKind::Interstitial);
  runner.frames(2);
  ASSERT_TRUE(shown(g.goPanel));
  runner.seconds(2);
  EXPECT_EQ(Time::timeScale(), 0) << "play waits for the go button";
  EXPECT_EQ(sdk.loadRequests(ads::AdKind::Interstitial), requests) << "the reload waits for time to run";
  ASSERT_TRUE(ui::click(*g.goPanel->transform().find("GoButton")->gameObject().getComponent<Button>()));
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(shown(g.goPanel));
  // The reload needs time to run, so it is looked for only after the go button.
  runner.seconds(0.6f);
  EXPECT_GT(sdk.loadRequests(ads::AdKind::Interstitial), requests);
  ASSERT_TRUE(runner.until([&] { return shown(g.gamePanel); }, 1.2f));
}

INSTANTIATE_TEST_SUITE_P(Endings, InterstitialEnding,
                         ::testing::Values(Ending::Closed, Ending::FailedAfterOpening, Ending::FailedBeforeOpening),
                         [](const auto& info) {
                           switch (info.param) {
                             case Ending::Closed: return std::string("Closed");
                             case Ending::FailedAfterOpening: return std::string("FailedAfterOpening");
                             // A new ending would also land here and repeat this name, which gtest
                             // rejects, so give it a case of its own.
                             default: return std::string("FailedBeforeOpening");
                           }
                         });

TEST_F(PartyMatch, WhileAnAdvertIsUpTheBrokerHoldsTimeAtZero) {
  load(2, 0);
  toGamePanel();
  GameControl& g = gc();
  g.pauseFight();
  interstitialLoaded(true);
  g.resumeFight();
  runner.frames(1);
  AdsManager* broker = engine().findObjectOfType<AdsManager>();
  ASSERT_TRUE(broker && broker->gameStopped());
  // Sets time running behind the broker's back; one frame later it must be 0 again.
  Time::setTimeScale(1);
  runner.frames(1);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(AudioListener::pause());
  ads::finish(ads::AdKind::Interstitial, false);
  runner.frames(1);
  EXPECT_TRUE(shown(g.goPanel));
  EXPECT_FALSE(AudioListener::pause()) << "the match's sound call";
}

TEST_F(PartyMatch, AResumeWithoutAPauseShowsNoGoPanel) {
  load(2, 0);
  toGamePanel();
  AdsManager* broker = engine().findObjectOfType<AdsManager>();
  ASSERT_NE(broker, nullptr);
  // No pauseFight came first, so there is nothing to hand back and time stays at 1.
  broker->OnResumeGame();
  EXPECT_FALSE(shown(gc().goPanel));
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(PartyMatch, WithoutALoadedInterstitialResumePlaysOnAtOnceAndAsksForOne) {
  load(2, 0);
  toGamePanel();
  GameControl& g = gc();
  g.pauseFight();
  interstitialLoaded(false);
  ads::AdService& sdk = engine().module<ads::AdService>();
  const int requests = sdk.loadRequests(ads::AdKind::Interstitial);
  g.resumeFight();
  // No frame has run since the resume, so time must be set going within that call.
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_GT(sdk.loadRequests(ads::AdKind::Interstitial), requests);
  runner.seconds(1);
  EXPECT_FALSE(shown(g.goPanel));
  EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace pd::test
