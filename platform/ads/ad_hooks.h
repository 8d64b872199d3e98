#pragma once
// Components that hold the game while a full-screen advert is up. The
// advertising layer calls OnPauseGame when such an advert opens and
// OnResumeGame when it closes or fails to show, on every live component
// implementing this, in creation order.
namespace pd::ads {

class AdPauseHooks {
 public:
  virtual ~AdPauseHooks() = default;
  virtual void OnPauseGame() = 0;
  virtual void OnResumeGame() = 0;
};

}  // namespace pd::ads
