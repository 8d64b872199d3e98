/*
 * Turns a text request into a cached OpenGL texture: get looks the request up by text, size, wrap
 * width and column, and on a miss renders it with a font opened once per pixel size. The font file
 * is chosen on the first miss, and that choice, good or bad, holds for the object's lifetime.
 * endFrame advances the counter that get stamps on entries, so it must run once a frame for old
 * textures to go. The destructor also makes GL calls, so the context must outlive this object.
 */
#include "platform/window/text_textures.h"

#include <GL/gl.h>
#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/diag/log.h"

namespace pd::window {

namespace {
// In frames, not seconds: 300 is about five seconds at 60 frames per second.
constexpr uint64_t kKeepFrames = 300;
constexpr int kMaxPixelSize = 512;
constexpr const char* kFallbackFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};

// Opens and closes the font at a throwaway size just to learn whether it loads; an empty path
// counts as no.
bool opens(const std::string& path) {
  TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), 12);
  if (f) TTF_CloseFont(f);
  return f != nullptr;
}
}  // namespace

TextTextures::~TextTextures() {
  for (auto& [key, t] : cache_) glDeleteTextures(1, &t.id);
  for (auto& [size, f] : fonts_) TTF_CloseFont(static_cast<TTF_Font*>(f));
}

bool TextTextures::pickFont() {
  // Later calls repeat the first outcome without probing the disk or logging again.
  if (picked_) return !fontMissing_;
  picked_ = true;
  if (!TTF_WasInit()) {
    fontMissing_ = true;  // the window has said why already
    return false;
  }
  if (opens(fontPath_)) return true;
  // Copied because fontPath_ is overwritten below and the warning names both fonts.
  const std::string wanted = fontPath_;
  for (const char* f : kFallbackFonts)
    if (opens(f)) {
      fontPath_ = f;
      log::warning("window", "font '" + wanted + "' cannot be opened; texts use '" + fontPath_ + "'");
      return true;
    }
  log::warning("window", "font '" + wanted + "' cannot be opened and no system font stands in; texts are not drawn");
  fontMissing_ = true;
  return false;
}

void* TextTextures::font(int pixelSize) {
  if (!pickFont()) return nullptr;
  if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pixelSize);
  // A failed open is not stored, so the next request for this size tries again.
  if (f) fonts_[pixelSize] = f;
  return f;
}

const TextTexture* TextTextures::get(const std::string& text, int pixelSize, int wrapPixels, int column) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  // Clamped before the key is built, so sizes 600 and 512 share one entry.
  pixelSize = pixelSize > kMaxPixelSize ? kMaxPixelSize : pixelSize;
  auto key = std::make_tuple(text, pixelSize, wrapPixels, column);
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  auto* f = static_cast<TTF_Font*>(font(pixelSize));
  if (!f) return nullptr;
  // Alignment is state of the font, which texts of one size share, so it is set before each
  // render.
  TTF_SetFontWrappedAlign(f, column == 0 ? TTF_WRAPPED_ALIGN_LEFT
                             : column == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                           : TTF_WRAPPED_ALIGN_CENTER);
  SDL_Surface* drawn =
      TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapPixels));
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
  // SDL may pad its rows, so GL gets the row length in pixels: the pitch in bytes over 4 bytes per
  // pixel.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  // Back to the default, or later uploads elsewhere would use this row length.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  SDL_FreeSurface(rgba);
  // Map nodes do not move, so the pointer holds until endFrame drops the entry.
  return &(cache_[key] = t);
}

void TextTextures::endFrame() {
  ++frame_;
  for (auto it = cache_.begin(); it != cache_.end();) {
    // An entry last used in frame 10 survives at 310 and goes at 311.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      glDeleteTextures(1, &it->second.id);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace pd::window
