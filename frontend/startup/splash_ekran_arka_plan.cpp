/*
 * Logs one debug line at start when the picture name is empty.
 */
#include "frontend/startup/splash_ekran_arka_plan.h"

#include "platform/diag/log.h"

namespace pd {

void SplashEkranArkaPlan::start() {
  if (arkaPlanTexture.empty()) log::debug("startup", "the splash has no background picture");
}

}  // namespace pd
