#pragma once
// Writes 8-bit RGB images as PNG files (zlib-compressed, no filtering).
#include <cstdint>
#include <string>
#include <vector>

namespace pd::window {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // rows top to bottom, 3 bytes a pixel
};

// False (and a logged reason) when the image is malformed or the file
// cannot be written.
bool writePng(const std::string& path, const RgbImage& image);

}  // namespace pd::window
