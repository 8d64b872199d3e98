/*
 * Builds the table of key names at compile time and looks it up in both directions. keyName
 * indexes it by key code, while keyFromName scans it and compares without regard to ASCII case. A
 * compile-time check ties the table to the enum, so a key added without a name stops the build.
 */
#include "platform/input/key_names.h"

#include <array>

namespace pd {

namespace {

using Names = std::array<std::string_view, kKeyCodeCount>;

constexpr std::string_view kLettersDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view kFunctionKeys = "F1F2F3F4F5F6F7F8F9F10F11F12";

constexpr size_t at(KeyCode k) { return static_cast<size_t>(k); }

constexpr Names buildNames() {
  // Slots start empty, which is how everyKeyNamed notices a key that was left out.
  Names n{};
  // Relies on A to Z, and below on the digits and function keys, being consecutive in the enum.
  // The views point into constants that last for the whole run.
  for (size_t i = 0; i < 26; ++i) n[at(KeyCode::A) + i] = kLettersDigits.substr(i, 1);
  // The digits follow the 26 letters, so Alpha7 takes position 33, "7".
  for (size_t i = 0; i < 10; ++i) n[at(KeyCode::Alpha0) + i] = kLettersDigits.substr(26 + i, 1);
  for (size_t i = 0, from = 0; i < 12; ++i) {
    // F1 to F9 take two characters and F10 to F12 three; F10 starts at 9 * 2 = 18.
    const size_t len = i < 9 ? 2 : 3;
    n[at(KeyCode::F1) + i] = kFunctionKeys.substr(from, len);
    from += len;
  }
  n[at(KeyCode::UpArrow)] = "Up";
  n[at(KeyCode::DownArrow)] = "Down";
  n[at(KeyCode::LeftArrow)] = "Left";
  n[at(KeyCode::RightArrow)] = "Right";
  n[at(KeyCode::Space)] = "Space";
  n[at(KeyCode::Escape)] = "Escape";
  n[at(KeyCode::Tab)] = "Tab";
  n[at(KeyCode::Return)] = "Return";
  n[at(KeyCode::Backspace)] = "Backspace";
  n[at(KeyCode::Delete)] = "Delete";
  n[at(KeyCode::LeftShift)] = "LeftShift";
  n[at(KeyCode::RightShift)] = "RightShift";
  n[at(KeyCode::LeftControl)] = "LeftControl";
  n[at(KeyCode::RightControl)] = "RightControl";
  n[at(KeyCode::LeftAlt)] = "LeftAlt";
  n[at(KeyCode::RightAlt)] = "RightAlt";
  return n;
}

constexpr Names kNames = buildNames();

constexpr bool everyKeyNamed() {
  for (size_t i = at(KeyCode::None) + 1; i < kKeyCodeCount; ++i)
    if (kNames[i].empty()) return false;
  return kNames[at(KeyCode::None)].empty();
}
static_assert(everyKeyNamed(), "a key code without a name");

// ASCII only, so matching does not depend on the locale.
constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace

// A value outside the enum gives an empty view instead of reading past the table.
std::string_view keyName(KeyCode k) { return at(k) < kKeyCodeCount ? kNames[at(k)] : std::string_view(); }

KeyCode keyFromName(std::string_view name) {
  if (name.empty()) return KeyCode::None;
  for (size_t i = 1; i < kKeyCodeCount; ++i)
    if (sameName(kNames[i], name)) return static_cast<KeyCode>(i);
  return KeyCode::None;
}

}  // namespace pd
