/*
 * Builds the menu's 3D room and returns the handles that the menu controller and canvas are wired
 * with. The materials are made first, since the pedestals take theirs from the room struct; the
 * shell, pedestals, camera, two characters and decor figure follow. Each pedestal adds one entry
 * to four parallel lists, and the camera's zoom targets run in the same order, so one game index
 * fits them all.
 */
#include "scenes/menu/menu_room.h"

#include <array>
#include <memory>
#include <string>

#include "frontend/menu/menu_camera.h"
#include "frontend/wardrobe/look_index.h"
#include "frontend/wardrobe/skin_control_main_menu.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "scenes/avatar/display_figure.h"
#include "scenes/avatar/look_materials.h"
#include "scenes/avatar/look_pieces.h"

namespace pd {

namespace {

// Sizes the token colours, the pedestal row and the camera's zoom places, so their counts agree.
// If it is raised without adding colours, the missing entries are default-built.
constexpr int kPedestals = 10;

// Toy colours for the games' tokens; none of them reads as a side colour.
constexpr std::array<Color, kPedestals> kTokenColours = {
    Color(1, 0.85f, 0.2f),  Color(0.3f, 0.8f, 0.3f),  Color(1, 0.6f, 0.1f),    Color(0.95f, 0.95f, 0.9f),
    Color(0.7f, 0.9f, 0.2f), Color(0.1f, 0.65f, 0.6f), Color(0.85f, 0.7f, 0.3f), Color(0.5f, 0.9f, 0.7f),
    Color(0.9f, 0.8f, 0.6f), Color(0.55f, 0.6f, 0.2f)};

// Position and size are local to the parent, or to the scene when parent is null. Each call
// creates its own material, so recolouring one solid leaves the others alone.
MeshRenderer* solid(Engine& e, const std::string& name, GameObject* parent, PrimitiveKind shape, Vec3 at, Vec3 size,
                    const Color& c) {
  GameObject* g = e.createObject(name, parent ? &parent->transform() : nullptr);
  g->transform().setLocalPosition(at);
  g->transform().setLocalScale(size);
  auto* r = g->addComponent<MeshRenderer>();
  r->primitive = shape;
  r->setMaterial(Material::create(name, c));
  return r;
}

void buildShell(Engine& e) {
  GameObject* room = e.createObject("MenuRoom");
  const Color wall(0.92f, 0.88f, 0.8f);
  // Centred at -0.1 with a thickness of 0.2, so the top surface lies at y = 0, where the figures
  // stand.
  solid(e, "Floor", room, PrimitiveKind::Box, {0, -0.1f, 1}, {16, 0.2f, 14}, Color(0.75f, 0.6f, 0.42f));
  solid(e, "WallBack", room, PrimitiveKind::Box, {0, 3, 6}, {16, 6, 0.2f}, wall);
  solid(e, "WallLeft", room, PrimitiveKind::Box, {-8, 3, 1}, {0.2f, 6, 14}, wall);
  solid(e, "WallRight", room, PrimitiveKind::Box, {8, 3, 1}, {0.2f, 6, 14}, wall);
  // A rug under the two characters.
  solid(e, "Rug", room, PrimitiveKind::Cylinder, {0, 0.01f, 0}, {4.6f, 0.01f, 2.2f}, Color(0.85f, 0.8f, 0.55f));
  auto* sun = e.createObject("Sun")->addComponent<Light>();
  sun->type = LightType::Directional;
  sun->transform().setLocalEulerAngles({50, -30, 0});
}

void buildPedestals(Engine& e, const MenuRoomLayout& l, MenuRoom& room) {
  GameObject* row = e.createObject("GamePedestals");
  for (int i = 0; i < kPedestals; ++i) {
    // Centres the row on x = 0: with ten pedestals and a spacing of 1, the first stands at -4.5
    // and the last at 4.5.
    const float x = (static_cast<float>(i) - (kPedestals - 1) * 0.5f) * l.pedestalSpacing;
    GameObject* p = e.createObject("GamePedestal" + std::to_string(i), &row->transform());
    p->transform().setLocalPosition({x, 0, l.pedestalZ});
    MeshRenderer* base0 = solid(e, "Base0", p, PrimitiveKind::Cylinder, {0, 0.15f, 0}, {0.7f, 0.15f, 0.7f}, Color::white());
    MeshRenderer* base2 = solid(e, "Base2", p, PrimitiveKind::Box, {0, 0.45f, 0}, {0.5f, 0.3f, 0.5f}, Color::white());
    // Replaces the white materials made by solid with the shared unselected pair. A change to
    // either shared material shows on every pedestal that wears it, so selecting one game means
    // swapping its materials, not recolouring them.
    base0->setMaterial(room.materials.reset0);
    base2->setMaterial(room.materials.reset2);
    room.bases0.push_back(base0);
    room.bases2.push_back(base2);
    // The game's token stands on its pedestal until the game is chosen; then
    // a bigger one floats over a glowing ring.
    const Color token = kTokenColours[static_cast<size_t>(i)];
    // The token and the Chosen group are siblings, so either can be switched without affecting the
    // other.
    room.showGames.push_back(&solid(e, "Token", p, PrimitiveKind::Box, {0, 0.75f, 0}, Vec3(0.25f), token)->gameObject());
    GameObject* chosen = e.createObject("Chosen", &p->transform());
    solid(e, "Float", chosen, PrimitiveKind::Sphere, {0, 1.0f, 0}, Vec3(0.4f), token);
    solid(e, "Ring", chosen, PrimitiveKind::Cylinder, {0, 0.31f, 0}, {0.9f, 0.02f, 0.9f}, Color(1, 0.95f, 0.5f));
    chosen->setActive(false);
    room.selectGroups.push_back(chosen);
  }
}

void buildCamera(Engine& e, const MenuRoomLayout& l, MenuRoom& room) {
  GameObject* rig = e.createObject("MenuCameraRig");
  auto graph = std::make_shared<AnimatorController>();
  // These flags have no transitions here, so setting them leaves the graph in Room.
  for (const char* b : {"dressPlayer1", "dressPlayer2", "gotogamemenu"}) graph->parameters.push_back({b});
  graph->states.push_back({"Room", AnimationClip{"Room", 1, WrapMode::Loop}});
  rig->addComponent<Animator>()->controller = graph;
  room.cameraRig = rig;

  GameObject* cam = e.createObject("Main Camera", &rig->transform());
  cam->tag = "MainCamera";
  cam->transform().setLocalPosition(l.cameraAt);
  cam->transform().setLocalEulerAngles({l.cameraPitch, 0, 0});
  room.camera = cam->addComponent<Camera>();
  room.camera->fieldOfView = l.cameraFov;
  menuCamera* control = cam->addComponent<menuCamera>();
  control->midX = l.cameraAt.x;
  control->midY = l.cameraAt.y;
  control->mainRoomZ = l.cameraAt.z;
  control->selectRoomZ = l.selectRoomZ;
  control->moveLerp = control->zoomLerp = l.cameraEase;
  // One place in front of each pedestal, in the rig's space.
  for (int i = 0; i < kPedestals; ++i) {
    // Must stay the same formula as in buildPedestals, or the camera would stop beside the chosen
    // pedestal instead of in front of it.
    const float x = (static_cast<float>(i) - (kPedestals - 1) * 0.5f) * l.pedestalSpacing;
    GameObject* at = e.createObject("ZoomOnGame" + std::to_string(i + 1), &rig->transform());
    // With the default layout the place is at height 1.3 and z = 3.4 - 2.2 = 1.2, on the room
    // camera's side of the row.
    at->transform().setLocalPosition({x, l.zoomHeight, l.pedestalZ - l.zoomDistance});
    control->targetZoomPoses.push_back(&at->transform());
    control->targetMidXs.push_back(x);
  }
  room.cameraControl = control;
}

// A guest of the room in any side's skin, with any hat (or none).
GameObject* buildDecorFigure(Engine& e, const MenuRoomLayout& l) {
  e.beginBuild();
  DisplayFigureOptions o;
  o.name = "DecorFigure";
  o.position = l.decorAt;
  o.yawDegrees = l.decorYaw;
  DisplayFigure f = buildDisplayFigure(e, o);
  auto* look = f.root->addComponent<SkinControlMainMenu>();
  for (int side : {1, 2}) {
    std::vector<MaterialPtr> all = lookMaterials(side);
    // Skips the entries before kFirstSkin and appends the rest, side 1 before side 2. The list
    // must hold at least kFirstSkin entries, or the start would lie past its end.
    look->skinMaterials.insert(look->skinMaterials.end(), all.begin() + looks::kFirstSkin, all.end());
  }
  look->hats = buildHats(e, *f.anchors[body_part::Head]);
  look->baseMesh = f.body;
  e.endBuild();
  return f.root;
}

}  // namespace

MenuRoom buildMenuRoom(Engine& e, const MenuRoomLayout& l) {
  MenuRoom room;
  // The order follows the fields of PedestalMaterials: both unselected bases, then both selected
  // ones. The selected pair is not applied here; it is kept in the room for the controller.
  room.materials = {Material::create("pedestalBase0", Color(0.55f, 0.55f, 0.6f)),
                    Material::create("pedestalBase2", Color(0.8f, 0.8f, 0.82f)),
                    Material::create("pedestalChosen0", Color(0.9f, 0.7f, 0.15f)),
                    Material::create("pedestalChosen2", Color(1, 0.9f, 0.35f))};
  buildShell(e);
  buildPedestals(e, l, room);
  buildCamera(e, l, room);
  room.player1 = buildMenuFigure(e, {"Player1", 1, l.player1At, l.figureYaw, nullptr});
  room.player2 = buildMenuFigure(e, {"Player2", 2, l.player2At, l.figureYaw, nullptr});
  room.decor = buildDecorFigure(e, l);
  return room;
}

}  // namespace pd
