#pragma once
// Reads 8-bit RGB PNG files for checking screenshots (all five row filters;
// no palette, alpha or interlace, which the writer never produces).
#include <optional>
#include <string>

#include "platform/window/png_writer.h"

namespace pd::testing {

std::optional<window::RgbImage> readPng(const std::string& path);

}  // namespace pd::testing
