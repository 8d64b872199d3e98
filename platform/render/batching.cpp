#include "platform/render/batching.h"

namespace pd::StaticBatchingUtility {

// Nothing to merge without a window renderer.
void combine(GameObject*) {}
void combine(const std::vector<GameObject*>&, GameObject*) {}

}  // namespace pd::StaticBatchingUtility
