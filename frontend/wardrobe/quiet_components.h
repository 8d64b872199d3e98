#pragma once
// Front-end components that hold scene slots and do nothing themselves:
// the screenshot helper's holder, the costume slot holder, two test
// leftovers and a plain class.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class Canvas;
class CanvasGroup;
class ScreenshotManager;

class TakeScreenShotManager : public ComponentOf<TakeScreenShotManager> {
 public:
  inline static TakeScreenShotManager* Instance = nullptr;  // not used
  bool isPaused = false;                                     // not used
  std::vector<Ref<Canvas>> allCanvasGroupds;                 // not used
  Ref<ScreenshotManager> scMan;  // the screenshot tool's manager on this object

  void start() override;
};

// Costume part slots per body region, for player 1 and player 2, each with
// a check flag, and general parts.
class CostumeAddSystem : public ComponentOf<CostumeAddSystem> {
 public:
  struct Region {
    Ref<GameObject> partP1, partP2;
    bool checkP1 = false, checkP2 = false;
  };
  std::string GameMode_Name;
  Region head, body, leftFoot, rightFoot, lowerLeftLimb, lowerRightLimb, upperLeftLimb, upperRightLimb;
  std::vector<Ref<GameObject>> generalParts;
};

class TestCompression : public ComponentOf<TestCompression> {};

class CanvasGroupTest : public ComponentOf<CanvasGroupTest> {
 public:
  Ref<CanvasGroup> canvasGroup;
};

class EmptyClass {
 public:
  EmptyClass() = default;
};

}  // namespace pd
