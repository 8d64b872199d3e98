#pragma once
// How the simulated network answers, per advert kind. Read from settings
// ("platform.ads.<name>", overridden per kind by
// "platform.ads.<kind>.<name>") unless a test sets it directly:
//   fill             "always" | "never" | N (every N-th load fills)
//   loadDelayFrames  frames until a load answers (default 1)
//   openMillis       real time a shown advert stays open (default 1000;
//                    0 = until ads::finish or ads::fail)
//   failToShow       1 = every show fails
#include <string>

#include "platform/ads/ad_types.h"

namespace pd {
class SettingsStore;
}

namespace pd::ads {

struct AdBehaviour {
  int fillEvery = 1;  // 0: never fills; 1: always; N: every N-th load
  int loadDelayFrames = 1;
  float openSeconds = 1;
  bool failToShow = false;
};

AdBehaviour behaviourFromSettings(const SettingsStore& store, AdKind kind);
// Deployment settings with dummy defaults; nothing secret is built in.
std::string unitId(const SettingsStore& store, AdKind kind);
std::string requestKeyword(const SettingsStore& store);

}  // namespace pd::ads
