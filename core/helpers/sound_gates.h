#pragma once
// Sound gates: with effects switched on ("whatSound" 1) they hold a source's
// volume, or the listener's, at a level of their own. With effects off they
// leave volumes alone; muting is the sound settings' job.
#include "platform/core/component.h"

namespace pd {

class GameControl;

// Effects switched on in the stored sound settings.
bool soundOn();

// Holds its own source at 0.2.
class AudioSoundControl : public ComponentOf<AudioSoundControl> {
 public:
  void awake() override { hold(); }
  void update() override { hold(); }

 private:
  void hold();
};

// Holds its own source at 0.75.
class AudioSoundControl2 : public ComponentOf<AudioSoundControl2> {
 public:
  void awake() override { hold(); }
  void update() override { hold(); }

 private:
  void hold();
};

// A panel's sound: plays while its canvas group is visible. A source already
// playing carries on, so the clip is heard instead of restarting each frame.
class AudioSoundControl1 : public ComponentOf<AudioSoundControl1> {
 public:
  void awake() override;
  void update() override;

 private:
  bool panelShown() const;
};

// The loading curtain fades the listener: full volume for the first 2 s,
// then 1 - the curtain's alpha. While the scene's match is paused the pause
// holds the listener, so the curtain leaves it alone.
class AudioSoundLoadingWait : public ComponentOf<AudioSoundLoadingWait> {
 public:
  bool teksefer = false;  // the 2 s wait is over

  void start() override;
  void update() override;

 private:
  Routine waitCurtain();
  bool waiting_ = false;
  Ref<GameControl> match_;
};

// Turns the listener down to 0.1 while the pause panel is up.
class AudioSoundPause : public ComponentOf<AudioSoundPause> {
 public:
  void update() override;
};

}  // namespace pd
