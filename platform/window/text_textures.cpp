#include "platform/window/text_textures.h"

#include <GL/gl.h>
#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/diag/log.h"

namespace pd::window {

namespace {
constexpr uint64_t kKeepFrames = 300;
constexpr int kMaxPixelSize = 512;
}  // namespace

TextTextures::~TextTextures() {
  for (auto& [key, t] : cache_) glDeleteTextures(1, &t.id);
  for (auto& [size, f] : fonts_) TTF_CloseFont(static_cast<TTF_Font*>(f));
}

void* TextTextures::font(int pixelSize) {
  if (fontMissing_) return nullptr;
  if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pixelSize);
  if (!f) {
    log::warning("window", "font '" + fontPath_ + "' cannot be opened (" + TTF_GetError() + "); texts are not drawn");
    fontMissing_ = true;
    return nullptr;
  }
  TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
  fonts_[pixelSize] = f;
  return f;
}

const TextTexture* TextTextures::get(const std::string& text, int pixelSize) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  pixelSize = pixelSize > kMaxPixelSize ? kMaxPixelSize : pixelSize;
  auto key = std::make_pair(text, pixelSize);
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  auto* f = static_cast<TTF_Font*>(font(pixelSize));
  if (!f) return nullptr;
  SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!drawn) return nullptr;
  // Byte order R, G, B, A in memory, as GL_RGBA reads it.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return nullptr;
  TextTexture t;
  t.width = rgba->w;
  t.height = rgba->h;
  t.lastUsed = frame_;
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  SDL_FreeSurface(rgba);
  return &(cache_[key] = t);
}

void TextTextures::endFrame() {
  ++frame_;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      glDeleteTextures(1, &it->second.id);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace pd::window
