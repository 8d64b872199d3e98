#pragma once
// The avatar's body mesh drawn on the parts it follows.
namespace pd {

class PlayerSettings;

// The body mesh (the hub's `baseMesh`) takes one bone per body part, each
// at the part's own size and shape, in the side's colour so the two sides
// tell apart from the camera. The parts' own views stand aside: the body
// mesh's material (and its hit flash) and its enabled flag are what show
// and hide the body.
void dressParts(PlayerSettings& hub);

}  // namespace pd
