#include "frontend/startup/grafik_kontrol.h"
#include "frontend/startup/splash_ekran_arka_plan.h"
#include "platform/core/engine.h"
#include "scenes/scene_builders.h"
#include "scenes/settings/persistent_settings.h"

namespace pd {

void buildStartScene(Engine& e) {
  GameObject* startUp = e.createObject("StartUp");
  startUp->addComponent<GrafikKontrol>();
  startUp->addComponent<SplashEkranArkaPlan>()->arkaPlanTexture = "splash";
  // Ready before the menu, which brings its own of both.
  buildLanguageSettings(e);
  buildClickPlayer(e);
}

}  // namespace pd
