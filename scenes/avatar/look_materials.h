#pragma once
// The materials of the 23 looks, one list per side: the costumes (0 to 5)
// and the plain look (6) wear the side colour, and the skins (7 to 22) are
// variants of the side's hue, some patterned, so the two sides stay apart
// whatever they wear.
#include <vector>

#include "platform/render/material.h"

namespace pd {

// Fresh materials, named "look<side>-<index>".
std::vector<MaterialPtr> lookMaterials(int side);

}  // namespace pd
