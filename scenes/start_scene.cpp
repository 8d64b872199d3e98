#include "frontend/startup/grafik_kontrol.h"
#include "platform/core/engine.h"
#include "scenes/scene_builders.h"

namespace pd {

void buildStartScene(Engine& e) { e.createObject("StartUp")->addComponent<GrafikKontrol>(); }

}  // namespace pd
