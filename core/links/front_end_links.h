#pragma once
// What the match controller asks of the front end's services in a party
// scene: the scene's sound settings on pause and resume, and an interstitial
// advert on resume, rematch and back to the menu.
#include "platform/core/component.h"

namespace pd {

class SoundSettingsLink : public Component {
 public:
  // Scene music on or off by the stored switch, then the effects.
  virtual void checkSettings() = 0;
  // With effects switched off, mutes every source but the music.
  virtual void waitSounds() = 0;
};

class InterstitialLink : public Component {
 public:
  // Shown: play freezes (time scale 0) until the advert closes. Not ready:
  // play goes on (time scale 1).
  virtual void ShowInterstitialAd() = 0;
};

}  // namespace pd
