// Scenes whose content has not been built yet: each is an empty room with a
// marker object so a load can be seen and tested.
#include "platform/core/engine.h"
#include "scenes/scene_builders.h"

namespace pd {

void buildBoxingMenuScene(Engine& e) { e.createObject("BoxingMenuRoot"); }

}  // namespace pd
