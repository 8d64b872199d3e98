#pragma once
// A value between minValue and maxValue. onValueChanged fires only when the
// value really changes.
#include "platform/ui/action.h"
#include "platform/ui/selectable.h"

namespace pd {

class Slider : public ComponentOf<Slider, Selectable> {
 public:
  float value() const { return value_; }
  void setValue(float v) { set(v, true); }
  void setValueWithoutNotify(float v) { set(v, false); }
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setMinValue(float v);
  void setMaxValue(float v);
  float normalizedValue() const;
  bool wholeNumbers = false;
  ui::ValueAction<float> onValueChanged;

 private:
  void set(float v, bool notify);
  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
};

}  // namespace pd
