#pragma once
// Crates, barrels, TNT crates and the random prop sets of the hammer, slicer
// and hunter fields. Sets sit at identity under the field root, so a prop's
// local position is also its place in the field.
#include <vector>

#include "platform/math/vec.h"

namespace pd {

class Engine;
class GameObject;
class Transform;
class BonusBoxAndBarrelControl;

// A breakable crate (tag "Box") under `set`, releasing one of `bonus`. In the
// hunter field `bonus` holds inactive pinatas, each listed by one crate only;
// in the slicer field it holds chickens only.
GameObject* buildCrate(Engine& e, Transform& set, Transform& field, const Vec3& localPos,
                       const std::vector<GameObject*>& bonus, bool bomba = true);
// A barrel (tag "Barrel") that lets out the match controller's chicken.
GameObject* buildBarrel(Engine& e, Transform& set, Transform& field, const Vec3& localPos);
// A TNT crate (tag "tntBox").
GameObject* buildTnt(Engine& e, Transform& parent, const Vec3& localPos);

// An inactive group at identity under the field, to fill with props.
GameObject* buildPropSet(Engine& e, Transform& field, const char* name);
// The set starter that shows one of the crate sets or barrel sets, or none.
BonusBoxAndBarrelControl* buildPropSets(Engine& e, Transform& field, const std::vector<GameObject*>& boxSets,
                                        const std::vector<GameObject*>& barrelSets);

}  // namespace pd
