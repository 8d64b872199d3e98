#pragma once
// Texts rendered by SDL2_ttf into OpenGL textures, white on clear so the
// draw colour tints them. Textures are kept while in use and dropped after
// a few seconds unseen. Without the font file, texts are skipped (logged
// once).
#include <cstdint>
#include <map>
#include <string>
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

  // Null when the text cannot be drawn.
  const TextTexture* get(const std::string& text, int pixelSize);
  void endFrame();

 private:
  void* font(int pixelSize);  // TTF_Font*
  std::string fontPath_;
  bool fontMissing_ = false;
  std::map<int, void*> fonts_;
  std::map<std::pair<std::string, int>, TextTexture> cache_;
  uint64_t frame_ = 0;
};

}  // namespace pd::window
