/*
 * Builds the complete PNG in memory and then writes it in one go, so a malformed image or a failed
 * compression leaves the disk untouched. Pixel rows are copied with a filter byte in front,
 * deflated by zlib, and wrapped with the header and end marker as checksummed chunks.
 */
#include "platform/window/png_writer.h"

#include <zlib.h>

#include <cstdio>
#include <memory>

#include "platform/diag/log.h"

namespace pd::window {

namespace {
// Appends the most significant byte first, the order PNG uses for its integers.
void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The length counts the data alone, while the checksum covers type and data, so start is taken
// after the length is written.
void chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  put32(out, static_cast<uint32_t>(data.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  put32(out, static_cast<uint32_t>(crc));
}
}  // namespace

bool writePng(const std::string& path, const RgbImage& img) {
  const size_t row = static_cast<size_t>(img.width) * 3;
  if (img.width <= 0 || img.height <= 0 || img.pixels.size() != row * static_cast<size_t>(img.height)) {
    log::error("window", "screenshot has no pixels or the wrong size; nothing written to '" + path + "'");
    return false;
  }
  // Each row starts with its filter byte (0: none).
  std::vector<uint8_t> raw;
  // A 2 by 2 image has rows of 6 bytes, so raw takes (6 + 1) * 2 = 14.
  raw.reserve((row + 1) * static_cast<size_t>(img.height));
  for (int y = 0; y < img.height; ++y) {
    raw.push_back(0);
    auto begin = img.pixels.begin() + static_cast<long>(row * static_cast<size_t>(y));
    raw.insert(raw.end(), begin, begin + static_cast<long>(row));
  }
  // The buffer starts at zlib's worst-case size; compress2 replaces packedSize with the bytes
  // used, and the resize below trims to that.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) {
    log::error("window", "screenshot compression failed; nothing written to '" + path + "'");
    return false;
  }
  packed.resize(packedSize);

  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  put32(header, static_cast<uint32_t>(img.width));
  put32(header, static_cast<uint32_t>(img.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter set, no interlace
  chunk(file, "IHDR", header);
  chunk(file, "IDAT", packed);
  chunk(file, "IEND", {});

  // The pointer closes the file on either return and skips fclose when the open failed.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!f || std::fwrite(file.data(), 1, file.size(), f.get()) != file.size()) {
    log::error("window", "cannot write screenshot '" + path + "'");
    return false;
  }
  return true;
}

}  // namespace pd::window
