#pragma once
// The menu room in 3D: floor and walls, the two players' characters in
// front, a row of ten game pedestals behind them, a decor figure in a random
// look by the wall, and the room camera.
#include <vector>

#include "platform/core/ref.h"
#include "platform/math/vec.h"
#include "scenes/menu/menu_figure.h"

namespace pd {

class Engine;
class GameObject;
class Renderer;
class Camera;
class menuCamera;

struct MenuRoomLayout {
  Vec3 player1At{-1.4f, 0, 0};  // metres, between the feet
  Vec3 player2At{1.4f, 0, 0};
  float figureYaw = 180;        // degrees: facing the camera
  Vec3 decorAt{-5.4f, 0, 2.4f};  // metres: by the left wall, beside the pedestals
  float decorYaw = 150;          // degrees: towards the room's middle
  float pedestalZ = 3.4f;       // metres behind the figures
  float pedestalSpacing = 1.0f;  // metres between pedestal centres
  Vec3 cameraAt{0, 1.55f, -4.6f};
  float cameraPitch = 8;         // degrees down
  float cameraFov = 55;          // degrees, vertical
  float selectRoomZ = -3.0f;     // the camera's resting depth before the game select
  float zoomDistance = 2.2f;     // metres in front of a chosen pedestal
  float zoomHeight = 1.3f;       // metres
  float cameraEase = 3;          // per second
};

// Materials of the pedestals' two bases, unselected and selected.
struct PedestalMaterials {
  std::shared_ptr<class Material> reset0, reset2, select0, select2;
};

struct MenuRoom {
  MenuFigure player1, player2;
  GameObject* decor = nullptr;  // wears a random skin and hat
  GameObject* cameraRig = nullptr;  // its animator moves the room view
  Camera* camera = nullptr;
  menuCamera* cameraControl = nullptr;
  std::vector<Ref<GameObject>> showGames, selectGroups;
  std::vector<Ref<Renderer>> bases0, bases2;
  PedestalMaterials materials;
};

MenuRoom buildMenuRoom(Engine& e, const MenuRoomLayout& layout);

}  // namespace pd
