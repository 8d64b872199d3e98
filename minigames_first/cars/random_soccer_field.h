#pragma once
// The soccer pitch's look, drawn when the pitch starts: a board material
// for the walls and one of five pairs of stripe materials for the grass.
#include <vector>

#include "platform/core/component.h"
#include "platform/render/material.h"

namespace pd {

class MeshRenderer;

class randomSoccerField : public ComponentOf<randomSoccerField> {
 public:
  static constexpr int kPairs = 5;

  Ref<MeshRenderer> boardMesh;
  std::vector<MaterialPtr> boardMats;
  Ref<MeshRenderer> baseBoardMesh;  // its first four slots are the stripes
  std::vector<MaterialPtr> oMats, dMats;
  MaterialPtr mat1, mat2;  // the pair drawn
  int matCount = 0;        // the board material drawn
  int baseMatCount = 0;    // the pair drawn

  void start() override;
};

}  // namespace pd
