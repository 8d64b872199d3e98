#pragma once
// The looks in play as scene content: a look applier on each dressable
// figure (its side's 23 materials and hats), and the scene's dressers with
// the costume part templates.
#include "core/avatar/body_parts.h"

namespace pd {

class Engine;
class GameObject;
class SkinControl;
class SkinnedMeshRenderer;
class Transform;
class randomSkinSet;

// `player` 1 or 2; the computer is side 2 with `bot`.
SkinControl* addSkinControl(Engine& e, GameObject& figure, SkinnedMeshRenderer* body, GameObject* headAnchor,
                            int player, bool bot);

// A dresser under `parent` with the looks the computer may draw, and hidden
// costume templates of its own, or those of `sharing`. Its figures are
// filled by the caller, or, on the play area, taken from the match when it
// starts.
randomSkinSet* buildLookDresser(Engine& e, Transform* parent, const char* name,
                                const randomSkinSet* sharing = nullptr);

}  // namespace pd
