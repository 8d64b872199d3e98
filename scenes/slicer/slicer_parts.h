#pragma once
// The pieces of the slicer field: the launcher with its guns, fruits and
// bombs, and the knife arm each avatar carries.
#include <vector>

#include "platform/audio/audio_source.h"

namespace pd {

class Engine;
class GameObject;
class GunControl;
class PlayerSettings;
class slicerControl;
struct SlicerFieldLayout;

// The field's shared sounds.
struct SlicerSounds {
  std::vector<Ref<AudioSource>> boxHits, gunShots;
  Ref<AudioSource> chickenPop, chickenPop2;
};

// The launcher on `root`: two guns behind the far wall, their muzzles inside
// it and aimed across the field, the fruit templates and the two pooled
// bombs (handed to the effect pools when the field first shows).
GunControl* buildLauncher(Engine& e, GameObject& root, const SlicerFieldLayout& layout, const SlicerSounds& sounds);

// The knife arm on `avatar`'s root part: a trigger in front of the legs that
// cuts, a solid blade that hits props, and the arm's swing.
slicerControl* buildKnife(Engine& e, PlayerSettings& avatar, const SlicerSounds& sounds);

}  // namespace pd
