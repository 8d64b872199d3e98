#pragma once
// The thirteen parts of a party avatar's body, in the order every list of
// parts uses, and the twelve costume anchors (every part but the root).
#include <array>

namespace pd::body_part {

enum Index {
  Root,
  Body,
  Head,
  UpperRightArm,
  LowerRightArm,
  UpperLeftArm,
  LowerLeftArm,
  UpperRightLeg,
  LowerRightLeg,
  UpperLeftLeg,
  LowerLeftLeg,
  RightFoot,
  LeftFoot,
};

inline constexpr int Count = 13;
inline constexpr int AnchorCount = 12;

inline constexpr std::array<const char*, Count> names = {
    "Root",         "Body",          "Head",         "UpperRightArm", "LowerRightArm",
    "UpperLeftArm", "LowerLeftArm",  "UpperRightLeg", "LowerRightLeg", "UpperLeftLeg",
    "LowerLeftLeg", "RightFoot",     "LeftFoot"};

// Costume anchor i sits on part anchorPart[i]: head first, then body, arms,
// legs and feet.
inline constexpr std::array<Index, AnchorCount> anchorPart = {
    Head,          Body,         UpperRightArm, LowerRightArm, UpperLeftArm, LowerLeftArm,
    UpperRightLeg, LowerRightLeg, UpperLeftLeg, LowerLeftLeg,  RightFoot,    LeftFoot};

inline constexpr bool isArm(int i) { return i >= UpperRightArm && i <= LowerLeftArm; }

}  // namespace pd::body_part
