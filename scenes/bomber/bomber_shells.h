#pragma once
// The bomber's chicken shells: made with the field, handed to the scene's
// effect pool (built after the fields) when the field wakes.
#include <vector>

#include "platform/core/component.h"

namespace pd {

class Engine;
class Transform;
class chickBomb;
class roofBomb;
class tankControl;

class BomberShells : public ComponentOf<BomberShells> {
 public:
  std::vector<Ref<chickBomb>> blues, reds;
  void awake() override;
};

// Enough shells per colour that neither tank runs dry in a round even if
// none came back: one per fastest reload over the round's clock, and one
// more.
int shellsPerColour(float roundSeconds, const tankControl& tank);

// `count` idle shells of each colour under `holder`, listed on `stock`.
void buildShells(Engine& e, Transform& holder, BomberShells& stock, int count, tankControl& tank1,
                 tankControl& tank2, roofBomb& bomb);

}  // namespace pd
