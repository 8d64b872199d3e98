#pragma once
// The stored sound switches: 1 on, 0 off. Any other stored value is logged
// and reads as neither: applying the switch then changes nothing.
#include <optional>

namespace pd::sound_switch {

std::optional<bool> read(const char* key, int stored);

}  // namespace pd::sound_switch
