#pragma once
// Texts rendered by SDL2_ttf into OpenGL textures, white on clear so the
// draw colour tints them, broken into lines at a width and aligned within
// it. Textures are kept while in use and dropped after a few seconds unseen.
// When the font file cannot be opened a common system font stands in; with
// none at all, texts are skipped. Either is logged once.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace pd::window {

struct TextTexture {
  unsigned id = 0;  // GL texture name
  int width = 0, height = 0;
  uint64_t lastUsed = 0;
};

class TextTextures {
 public:
  explicit TextTextures(std::string fontPath) : fontPath_(std::move(fontPath)) {}
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  // Null when the text cannot be drawn. `wrapPixels` 0 breaks lines only at
  // newlines; `column` aligns the lines: 0 left, 1 centre, 2 right.
  const TextTexture* get(const std::string& text, int pixelSize, int wrapPixels = 0, int column = 1);
  void endFrame();

 private:
  void* font(int pixelSize);  // TTF_Font*
  bool pickFont();
  std::string fontPath_;
  bool picked_ = false, fontMissing_ = false;
  std::map<int, void*> fonts_;
  std::map<std::tuple<std::string, int, int, int>, TextTexture> cache_;
  uint64_t frame_ = 0;
};

}  // namespace pd::window
