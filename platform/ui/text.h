#pragma once
// Texts: a plain text and a rich text share the same state.
#include <string>

#include "platform/ui/graphic.h"

namespace pd {

class TextBase : public Graphic {
 public:
  std::string text;
  std::string font;
  float fontSize = 36;
};

class Text : public ComponentOf<Text, TextBase> {};
class RichText : public ComponentOf<RichText, TextBase> {};

}  // namespace pd
