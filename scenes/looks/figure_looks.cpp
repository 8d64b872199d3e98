/*
 * Gives figures their skin control and builds the dressers that hold the costume templates. A
 * dresser either builds a full set of templates under its own root or borrows the pieces of one
 * built earlier, so several can share a single set. The templates stay hidden.
 */
#include "scenes/looks/figure_looks.h"

#include <array>
#include <string>

#include "frontend/looks/random_skin_set.h"
#include "frontend/looks/skin_control.h"
#include "platform/core/engine.h"
#include "platform/render/renderer.h"
#include "scenes/avatar/look_materials.h"
#include "scenes/avatar/look_pieces.h"

namespace pd {

namespace {

// The computer's wardrobe: a few skins of its side's hue.
constexpr std::array kComputerLooks = {7, 9, 11, 13, 15, 18, 21};

}  // namespace

SkinControl* addSkinControl(Engine& e, GameObject& figure, SkinnedMeshRenderer* body, GameObject* headAnchor,
                            int player, bool bot) {
  auto* skin = figure.addComponent<SkinControl>();
  skin->baseMesh = body;
  // Any player number other than 1 gets the second side's materials.
  skin->skinMaterials = lookMaterials(player == 1 ? 1 : 2);
  // Without a head anchor the figure simply has no hats built.
  if (headAnchor) skin->hats = buildHats(e, *headAnchor);
  skin->player = player;
  skin->isbot = bot;
  return skin;
}

randomSkinSet* buildLookDresser(Engine& e, Transform* parent, const char* name, const randomSkinSet* sharing) {
  GameObject* root = e.createObject(name, parent);
  auto* dresser = root->addComponent<randomSkinSet>();
  dresser->skinInts.assign(kComputerLooks.begin(), kComputerLooks.end());
  // The references are copied as they stand now, so the other dresser must already be filled. Its
  // templates stay under its own root and must outlast this dresser.
  if (sharing) {
    dresser->Kostum1Bear = sharing->Kostum1Bear;
    dresser->Kostum2Unicorn = sharing->Kostum2Unicorn;
    dresser->Kostum3Robo = sharing->Kostum3Robo;
    dresser->Kostum4Dino = sharing->Kostum4Dino;
    dresser->Kostum5Plumbo = sharing->Kostum5Plumbo;
    dresser->Kostum6Cubrik = sharing->Kostum6Cubrik;
    return dresser;
  }
  // The templates hang on anchors of their own at the origin, so a template
  // pose is the piece's place on its anchor.
  GameObject* templates = e.createObject("CostumeTemplates", &root->transform());
  // Anchors follow body_part's anchor order, which buildLookPieces receives by index.
  std::array<GameObject*, body_part::AnchorCount> anchors{};
  for (int i = 0; i < body_part::AnchorCount; ++i)
    anchors[static_cast<size_t>(i)] =
        e.createObject(std::string(body_part::names[body_part::anchorPart[static_cast<size_t>(i)]]) + "Template",
                       &templates->transform());
  const LookPieces pieces = buildLookPieces(e, anchors);
  auto set = [&pieces](CostumeSet c) { return pieces.sets[static_cast<size_t>(c)]; };
  // The bear has its own field in the pieces, while the other five costumes are looked up by set.
  dresser->Kostum1Bear = pieces.bear;
  dresser->Kostum2Unicorn = set(CostumeSet::Unicorn);
  dresser->Kostum3Robo = set(CostumeSet::Robo);
  dresser->Kostum4Dino = set(CostumeSet::Dino);
  dresser->Kostum5Plumbo = set(CostumeSet::Plumbo);
  dresser->Kostum6Cubrik = set(CostumeSet::Cubrik);
  // Hiding the shared parent hides every template at once, without touching the pieces' own active
  // state.
  templates->setActive(false);
  return dresser;
}

}  // namespace pd
