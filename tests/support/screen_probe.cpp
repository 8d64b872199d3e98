/*
 * Measures screenshots by testing pixels one at a time: colour tests judge a single pixel, and the
 * box scans turn matches into a text width or a count with a centroid.
 */
#include "tests/support/screen_probe.h"

#include <algorithm>

namespace pd::testing {

const uint8_t* pixelAt(const window::RgbImage& img, int x, int y) {
  return &img.pixels[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 3];
}

bool blueish(const uint8_t* p) { return p[2] > 100 && p[2] > p[0] + 50 && p[2] > p[1] + 40; }
bool reddish(const uint8_t* p) { return p[0] > 100 && p[0] > p[1] + 50 && p[0] > p[2] + 50; }

int whiteTextWidth(const window::RgbImage& img, int x0, int y0, int x1, int y1) {
  int first = -1, last = -1;
  for (int x = x0; x < x1; ++x)
    for (int y = y0; y < y1; ++y) {
      const uint8_t* p = pixelAt(img, x, y);
      if (p[0] > 200 && p[1] > 200 && p[2] > 200) {
        if (first < 0) first = x;
        last = x;
        // One white pixel is enough for a column.
        break;
      }
    }
  // Gaps between letters count too: white at columns 10 and 19 alone gives 10.
  return first < 0 ? 0 : last - first + 1;
}

Blob findBlob(const window::RgbImage& img, const std::function<bool(const uint8_t*)>& pred, int x0, int y0, int x1,
              int y1) {
  // A negative end means the image's edge; other boxes are cut to the image, so callers may pass
  // one that overhangs.
  x1 = x1 < 0 ? img.width : std::min(x1, img.width);
  y1 = y1 < 0 ? img.height : std::min(y1, img.height);
  Blob b;
  double sx = 0, sy = 0;
  for (int y = std::max(y0, 0); y < y1; ++y)
    for (int x = std::max(x0, 0); x < x1; ++x)
      if (pred(pixelAt(img, x, y))) {
        ++b.count;
        sx += x;
        sy += y;
      }
  // With no match the centroid stays at (0, 0), so check count first.
  if (b.count) b.x = static_cast<float>(sx / b.count), b.y = static_cast<float>(sy / b.count);
  return b;
}

}  // namespace pd::testing
