/*
 * Pulls the window's flags out of a command line in one pass from left to right, collecting the
 * other arguments in their order. On an error args is left untouched, but out may already hold
 * flags read before the bad one.
 */
#include "platform/window/window_options.h"

#include <charconv>

namespace pd {

namespace {
// Each number must use up its whole side of the 'x' and lie in range: "1280x720" passes,
// "1280x720p" and "32x32" fail.
bool parseSize(const std::string& s, int& w, int& h) {
  size_t x = s.find('x');
  if (x == std::string::npos) return false;
  auto a = std::from_chars(s.data(), s.data() + x, w);
  auto b = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
  return a.ec == std::errc() && a.ptr == s.data() + x && b.ec == std::errc() && b.ptr == s.data() + s.size() &&
         w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
}
}  // namespace

bool takeWindowArguments(std::vector<std::string>& args, WindowOptions& out, std::string& error) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--no-sound") {
      out.sound = false;
      continue;
    }
    if (a != "--screenshot" && a != "--size") {
      rest.push_back(a);
      continue;
    }
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      return false;
    }
    // Taken as the value whatever it looks like, even if it matches another flag.
    const std::string& v = args[++i];
    if (a == "--screenshot") {
      if (v.empty()) {
        error = "--screenshot needs a file name";
        return false;
      }
      out.screenshotPath = v;
    } else {
      int w = 0, h = 0;
      if (!parseSize(v, w, h)) {
        error = "--size takes WIDTHxHEIGHT (64..16384), not '" + v + "'";
        return false;
      }
      out.width = w;
      out.height = h;
    }
  }
  args = std::move(rest);
  return true;
}

}  // namespace pd
