#pragma once
// The rate-us stars: a slider from 0 to 5, filled by a short animation when
// the panel first shows and dragged by the player after, lights the stars;
// three stars or more offer the store page, fewer the support mail.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/math/color.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"

namespace pd {

class RateUsSystem final : public ComponentOf<RateUsSystem> {
 public:
  std::vector<Ref<Image>> starimage;  // five
  Ref<Slider> mainSlider;             // 0..5
  Ref<GameObject> ButtonRate, ButtonContact;

  static constexpr Color kLit{1, 241.0f / 255, 138.0f / 255, 1};
  static constexpr Color kDark{1, 241.0f / 255, 138.0f / 255, 9.0f / 255};
  // The fill: a pause, then these values one step apart.
  static constexpr float kStep = 0.15f;
  static constexpr float kFill[] = {0.1f, 1, 2, 3, 4, 5};

  void start() override;
  void update() override;
  // The stars and buttons for slider value v; a negative v changes nothing.
  void showValue(float v);
  // How many stars v lights (0..5), or -1 for a negative v.
  static int starsLit(float v);

 private:
  Routine fill();
};

}  // namespace pd
