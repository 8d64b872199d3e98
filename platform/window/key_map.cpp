/*
 * Translates key symbols to key codes and back through two constant tables that both directions
 * share. A block of consecutive keys is matched by range and mapped by its distance from the
 * block's first member, and the remaining keys are searched pair by pair. A key found in neither
 * table gives the empty value of the other side.
 */
#include "platform/window/key_map.h"

#include <SDL_keycode.h>

#include <array>
#include <utility>

namespace pd::window {

namespace {
using Pair = std::pair<SDL_Keycode, KeyCode>;

// Letters, digits and F keys run in order on both sides, so only their
// first members are listed here.
constexpr std::array<Pair, 17> kSingles{{
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::Return},
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_DELETE, KeyCode::Delete},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RALT, KeyCode::RightAlt},
}};

// Relies on both enumerations holding count consecutive values from their first member; a gap in
// either would shift the keys after it.
struct Run {
  SDL_Keycode first;
  KeyCode firstKey;
  int count;
};
constexpr std::array<Run, 3> kRuns{{
    {SDLK_a, KeyCode::A, 26},
    {SDLK_0, KeyCode::Alpha0, 10},
    {SDLK_F1, KeyCode::F1, 12},
}};

KeyCode offset(KeyCode k, int by) { return static_cast<KeyCode>(static_cast<int>(k) + by); }
}  // namespace

KeyCode keyFromSdl(int sdl) {
  if (sdl == SDLK_UNKNOWN) return KeyCode::None;
  // SDLK_c lies 2 past SDLK_a, so it becomes KeyCode::A plus 2.
  for (const Run& r : kRuns)
    if (sdl >= r.first && sdl < r.first + r.count) return offset(r.firstKey, sdl - r.first);
  for (const Pair& p : kSingles)
    if (p.first == sdl) return p.second;
  return KeyCode::None;
}

int sdlFromKey(KeyCode k) {
  if (k == KeyCode::None) return SDLK_UNKNOWN;
  for (const Run& r : kRuns) {
    int i = static_cast<int>(k) - static_cast<int>(r.firstKey);
    if (i >= 0 && i < r.count) return r.first + i;
  }
  // Two symbols share KeyCode::Return, and the first match wins, so SDLK_RETURN must stay listed
  // before SDLK_KP_ENTER.
  for (const Pair& p : kSingles)
    if (p.second == k) return p.first;
  return SDLK_UNKNOWN;
}

}  // namespace pd::window
