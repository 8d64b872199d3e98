#pragma once
// The keys' names as people write them: the README's controls table, the
// harness's --key flag and the window's key map all go through KeyCode, and
// every KeyCode has exactly one name here ("W", "7", "Space", "Up",
// "Return", "RightShift", "Escape", "Tab", "F1", ...).
#include <string_view>

#include "platform/input/key_code.h"

namespace pd {

// "" for KeyCode::None.
std::string_view keyName(KeyCode k);
// Case does not matter ("rightshift" is RightShift); KeyCode::None when no
// key has that name.
KeyCode keyFromName(std::string_view name);

}  // namespace pd
