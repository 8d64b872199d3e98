#pragma once
// What a look index means: 0 to 5 are costumes unlocked by adverts, 6 is the
// free plain look, 7 to 22 are skins bought with coins.
#include <optional>

namespace pd::looks {

inline constexpr int kCount = 23;
inline constexpr int kCostumes = 6;
inline constexpr int kPlain = 6;
inline constexpr int kFirstSkin = 7;
inline constexpr int kLast = kCount - 1;

inline constexpr bool isCostume(int look) { return look >= 0 && look < kCostumes; }
inline constexpr bool isSkin(int look) { return look >= kFirstSkin && look <= kLast; }

// Choosing a costume or the plain look also chooses the joystick skin that
// goes with it (look + 1); a skin leaves the joystick as it is.
std::optional<int> joystickSkinFor(int look);

// The look stored under `key`; a value outside 0..22 reads as the plain
// look, with one log line.
int storedLook(const char* key);

}  // namespace pd::looks
