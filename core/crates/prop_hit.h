#pragma once
// The rules every hitter (hammer heads, arrows, the slicer knife) applies to
// the props it touches. The hitter adds its own dust, sound and re-arm.
#include <optional>

#include "platform/core/game_object.h"

namespace pd {

enum class PropHit { None, Box, Barrel, Tnt };

// By the prop's tag:
//  "Box"    pushed with a velocity change of `boxForce` along the way from the
//           contact to the crate plus 1.5 up, and broken only when its `bomba`
//           is set;
//  "Barrel" pushed the same way and broken;
//  "tntBox" pushed flat by 0.3 x `boxForce` away from the contact, and lit.
// Without a contact point (a trigger entry) crates and barrels go straight
// up and TNT is not pushed.
PropHit hitProp(GameObject& prop, std::optional<Vec3> contact, float boxForce);

}  // namespace pd
