/*
 * Formats positions and agent names for navigation log messages.
 */
#pragma once
// Wording shared by the navigation diagnostics.
#include <cstdio>
#include <string>

#include "platform/core/game_object.h"
#include "platform/nav/nav_mesh_agent.h"

namespace pd::nav {

inline constexpr const char* kChannel = "nav";

inline std::string text(const Vec3& v) {
  char buf[96];
  // snprintf cuts the text at 95 characters plus terminator, so huge coordinates cannot overrun
  // buf.
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buf;
}

inline std::string label(const NavMeshAgent& a) { return "NavMeshAgent on '" + a.gameObject().name + "'"; }

}  // namespace pd::nav
