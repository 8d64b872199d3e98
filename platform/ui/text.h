#pragma once
// Texts: a plain text and a rich text share the same state.
#include <string>

#include "platform/ui/graphic.h"

namespace pd {

// Where a text sits in its rectangle: rows top to bottom, each left to right.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class TextBase : public Graphic {
 public:
  std::string text;
  std::string font;
  float fontSize = 36;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;  // lines break to stay inside the rectangle's width
};

class Text : public ComponentOf<Text, TextBase> {};
class RichText : public ComponentOf<RichText, TextBase> {};

}  // namespace pd
