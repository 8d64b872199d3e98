#pragma once
// A carousel of ten game-info cards on ten points: the arrows turn it one
// point either way, and the card in front is shown larger.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class ButtonRandomGroup : public ComponentOf<ButtonRandomGroup> {
 public:
  static constexpr int kCards = 10;

  std::vector<Ref<GameObject>> SpawnGameInfo;  // the cards
  std::vector<Ref<Transform>> StartGamePoint, GamePoint;
  Ref<GameObject> uiCamera;
  Ref<GameObject> ParentButtonGroup;  // not used
  // The card at each point, point by point.
  std::vector<Ref<GameObject>> newPosition;
  int sayisay = 0;  // card cursor
  int sayi = 0;     // not used

  void start() override;
  void registerMethods(MethodTable& m) override;
  void RightArrow();
  void LeftArrow();

 private:
  int slots() const;
  void placeAll();
  void sizeAll(int front);
};

}  // namespace pd
