/*
 * Small value types passed between the SDK surface, the ad service and game code, plus two inline
 * tests that sort advert kinds into full-screen and rewarded ones.
 */
#pragma once
// Plain values of the advertising layer.
#include <cstdint>
#include <string>
#include <vector>

namespace pd::ads {

enum class AdKind { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
// Must equal the number of AdKind enumerators. The service sizes its per-kind arrays by it and
// indexes them with the enumerator's value, so a kind added without raising this count would index
// past the end.
inline constexpr int kAdKindCount = 5;
// "banner", "interstitial", "rewarded", "rewardedInterstitial", "appOpen".
const char* kindName(AdKind k);
inline bool isFullScreen(AdKind k) { return k != AdKind::Banner; }
inline bool isRewardedKind(AdKind k) { return k == AdKind::Rewarded || k == AdKind::RewardedInterstitial; }

struct AdError {
  std::string message;
};

struct AdRequest {
  std::vector<std::string> keywords;
  static AdRequest withKeyword(std::string k) { return AdRequest{{std::move(k)}}; }
};

struct Reward {
  std::string type = "coins";
  double amount = 10;  // the game pays by its own kind, never by this
};

struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode = "USD";
};

enum class AdSize { Standard };
enum class AdPosition { Top, Bottom };
enum class ScreenOrientation { Portrait, Landscape };
enum class AppState { Background = 0, Foreground = 1 };
enum class TagForChildDirectedTreatment { Unspecified, True, False };

struct RequestConfiguration {
  TagForChildDirectedTreatment childDirected = TagForChildDirectedTreatment::Unspecified;
  std::vector<std::string> testDeviceIds;
};

struct InitializationStatus {
  bool ready = true;
};

}  // namespace pd::ads
