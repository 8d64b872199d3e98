#pragma once
// The splash background picture of the start scene; it only looks for its
// picture and changes nothing.
#include <string>

#include "platform/core/component.h"

namespace pd {

class SplashEkranArkaPlan : public ComponentOf<SplashEkranArkaPlan> {
 public:
  std::string arkaPlanTexture;
  void start() override;
};

}  // namespace pd
