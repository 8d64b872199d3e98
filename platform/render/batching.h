#pragma once
// Static batching is a draw-call saving with no effect on the game state;
// combining does nothing here.
#include <vector>

namespace pd {

class GameObject;

namespace StaticBatchingUtility {
void combine(GameObject* root);
void combine(const std::vector<GameObject*>& objects, GameObject* root);
}  // namespace StaticBatchingUtility

}  // namespace pd
