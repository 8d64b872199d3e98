#pragma once
// Drawn UI elements: images, raw images and texts. Only their state is kept;
// a window draws it.
#include <string>

#include "platform/core/component.h"
#include "platform/math/color.h"
#include "platform/math/mathf.h"

namespace pd {

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
};

class Image : public ComponentOf<Image, Graphic> {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  std::string sprite;
  Type type = Type::Simple;
  float fillAmount() const { return fill_; }
  void setFillAmount(float f) { fill_ = std::isfinite(f) ? mathf::clamp01(f) : fill_; }

 private:
  float fill_ = 1;
};

class RawImage : public ComponentOf<RawImage, Graphic> {
 public:
  std::string texture;
};

}  // namespace pd
