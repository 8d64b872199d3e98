/*
 * Decodes a PNG file into RGB pixels in three stages: it walks the chunks and checks their
 * checksums, inflates the joined image data, then undoes each row's filter. Whatever fails a check
 * on the way yields nullopt instead of a partial image.
 */
#include "tests/support/png_read.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace pd::testing {

namespace {
uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

uint8_t paeth(int a, int b, int c) {
  // The neighbour closest to a + b - c wins, ties going to a, then b. For 10, 30, 12 the estimate
  // is 28, so b is returned.
  int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : (pb <= pc ? b : c));
}
}  // namespace

std::optional<window::RgbImage> readPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> f((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (f.size() < 8 || !std::equal(sig, sig + 8, f.begin())) return std::nullopt;
  window::RgbImage img;
  std::vector<uint8_t> packed;
  for (size_t at = 8; at + 12 <= f.size();) {
    uint32_t len = be32(&f[at]);
    if (at + 12 + len > f.size()) return std::nullopt;
    std::string type(f.begin() + static_cast<long>(at + 4), f.begin() + static_cast<long>(at + 8));
    const uint8_t* data = &f[at + 8];
    // The checksum covers the four type bytes as well as the data, hence len + 4.
    if (crc32(0, &f[at + 4], len + 4) != be32(data + len)) return std::nullopt;
    if (type == "IHDR") {
      img.width = static_cast<int>(be32(data));
      img.height = static_cast<int>(be32(data + 4));
      if (data[8] != 8 || data[9] != 2 || data[12] != 0) return std::nullopt;
    } else if (type == "IDAT") {
      // The image data is one zlib stream that may be split over several chunks, so it is joined
      // before inflating.
      packed.insert(packed.end(), data, data + len);
    }
    at += 12 + len;
  }
  const size_t row = static_cast<size_t>(img.width) * 3;
  // Each row is stored with one filter byte in front of its pixels.
  std::vector<uint8_t> raw((row + 1) * static_cast<size_t>(img.height));
  uLongf rawSize = raw.size();
  if (img.width <= 0 || uncompress(raw.data(), &rawSize, packed.data(), packed.size()) != Z_OK || rawSize != raw.size())
    return std::nullopt;
  img.pixels.resize(row * static_cast<size_t>(img.height));
  for (size_t y = 0; y < static_cast<size_t>(img.height); ++y) {
    uint8_t filter = raw[y * (row + 1)];
    const uint8_t* src = &raw[y * (row + 1) + 1];
    uint8_t* dst = &img.pixels[y * row];
    const uint8_t* up = y ? dst - row : nullptr;
    for (size_t i = 0; i < row; ++i) {
      int a = i >= 3 ? dst[i - 3] : 0, b = up ? up[i] : 0, c = up && i >= 3 ? up[i - 3] : 0;
      int pred = filter == 1 ? a : filter == 2 ? b : filter == 3 ? (a + b) / 2 : filter == 4 ? paeth(a, b, c) : 0;
      // Sums wrap at 256, as the filters require: 200 + 100 gives 44. Rows and bytes must go in
      // order, since predictions read finished output.
      dst[i] = static_cast<uint8_t>(src[i] + pred);
    }
  }
  return img;
}

}  // namespace pd::testing
