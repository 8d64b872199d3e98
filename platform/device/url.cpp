/*
 * Form-encodes raw bytes and screens links before they leave the program. The two functions are
 * independent: rejection inspects the link as given and does not escape it.
 */
#include "platform/device/url.h"

#include <array>
#include <cctype>

namespace pd {

std::string escapeURL(std::string_view s) {
  static constexpr std::string_view kKeep = "-_.!~*'()";
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The worst case is three characters per byte, so the loop never reallocates.
  out.reserve(s.size() * 3);
  // Unsigned, so the shift below stays within 0..15: byte 0xC3 becomes "%C3".
  for (unsigned char c : s) {
    if (std::isalnum(c) && c < 0x80) {
      out += static_cast<char>(c);
    } else if (kKeep.find(static_cast<char>(c)) != std::string_view::npos) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

namespace link {

std::string rejection(std::string_view url) {
  if (url.empty()) return "empty";
  if (url.front() == '-') return "starts with '-'";
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f) return "control character";
  static constexpr std::array<std::string_view, 4> kSchemes = {"https:", "http:", "mailto:", "market:"};
  // An exact prefix test, colon included, so "httpsx:" does not pass as "https:".
  for (auto scheme : kSchemes)
    if (url.substr(0, scheme.size()) == scheme) return "";
  return "scheme not allowed";
}

}  // namespace link
}  // namespace pd
