/*
 * Looks up the screenshot manager on its own object at start.
 */
#include "frontend/wardrobe/quiet_components.h"

#include "platform/ui/effects.h"

namespace pd {

void TakeScreenShotManager::start() { scMan = gameObject().getComponent<ScreenshotManager>(); }

}  // namespace pd
