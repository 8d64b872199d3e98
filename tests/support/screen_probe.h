#pragma once
// Looking at screenshots: pixels, side colours and where a colour sits.
#include <cstdint>
#include <functional>

#include "platform/window/png_writer.h"

namespace pd::testing {

// Rows from the top, RGB.
const uint8_t* pixelAt(const window::RgbImage& img, int x, int y);

// The side colours as lit surfaces show them, in any shade.
bool blueish(const uint8_t* rgb);
bool reddish(const uint8_t* rgb);

// Columns of the box [x0, x1) x [y0, y1) holding white (text) pixels: the
// drawn width of a white label.
int whiteTextWidth(const window::RgbImage& img, int x0, int y0, int x1, int y1);

struct Blob {
  int count = 0;
  float x = 0, y = 0;  // centroid in pixels, rows from the top
};

// The pixels matching `pred` inside the box [x0, x1) x [y0, y1) (whole image by default).
Blob findBlob(const window::RgbImage& img, const std::function<bool(const uint8_t*)>& pred, int x0 = 0, int y0 = 0,
              int x1 = -1, int y1 = -1);

}  // namespace pd::testing
