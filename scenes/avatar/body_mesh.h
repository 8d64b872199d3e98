#pragma once
// The party avatar's body mesh laid over its parts.
namespace pd {

class PlayerSettings;

// The body mesh drawn on the parts it follows, each at its own size and
// shape, in the side's colour so the two sides tell apart from the camera.
// The parts' own views stand aside: the body mesh's material (and its hit
// flash) and its enabled flag are what show and hide the body.
void dressBodyMesh(PlayerSettings& hub);

}  // namespace pd
