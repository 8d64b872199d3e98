#pragma once
// Navigation areas: walkable geometry carries an area index, queries take a
// bit mask of areas (bit i = area i). Detour keeps 16 bits of flags, so areas
// run 0..15.
namespace pd::nav {

inline constexpr int kWalkableArea = 0;  // "Walkable"
inline constexpr int kMaxAreas = 16;
inline constexpr int kAllAreas = -1;

inline bool validArea(int area) { return area >= 0 && area < kMaxAreas; }
inline unsigned short areaFlags(int area) { return static_cast<unsigned short>(1u << area); }
inline unsigned short maskFlags(int areaMask) { return static_cast<unsigned short>(areaMask & 0xffff); }

}  // namespace pd::nav
