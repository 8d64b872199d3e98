#pragma once
// A small scene for the window tests: a ground plane, a blue and a red
// capsule standing for the two avatars, a light, the main camera and an
// overlay with a top panel, two coloured score corners, a half-full bar and
// a text. A tiny component moves the blue capsule along +x while its key is
// held.
#include "platform/core/engine.h"
#include "platform/input/key_code.h"
#include "platform/math/color.h"

namespace pd::testing {

inline constexpr Color kBlue{0.15f, 0.3f, 0.95f, 1};
inline constexpr Color kRed{0.95f, 0.15f, 0.1f, 1};
inline constexpr Color kLeftCorner{1, 0.85f, 0, 1};
inline constexpr Color kRightCorner{0.9f, 0, 0.9f, 1};
inline constexpr Color kBar{0.1f, 0.9f, 0.2f, 1};
inline constexpr KeyCode kMoveBlueKey = KeyCode::D;

struct WindowScene {
  GameObject* blue = nullptr;
  GameObject* red = nullptr;
  GameObject* camera = nullptr;
};

WindowScene buildWindowScene(Engine& e);

}  // namespace pd::testing
