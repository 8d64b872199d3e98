#pragma once
// SDL key symbols to the engine's key codes and back. Symbols follow the
// keyboard layout, as the game's key names do (platform/input/key_names.h:
// every key code has a name there and a symbol here).
#include "platform/input/key_code.h"

namespace pd::window {

// KeyCode::None for keys the game does not know.
KeyCode keyFromSdl(int sdlKeycode);
// 0 (SDLK_UNKNOWN) for KeyCode::None.
int sdlFromKey(KeyCode k);

}  // namespace pd::window
