#pragma once
// The menu's characters and their wardrobe: each player's shop (the twins
// of `WardrobeShop`, table below) and the decor figure that wears a random
// look. The main menu tints each player's character through its shop's
// `baseMesh`.
#include <vector>

#include "frontend/wardrobe/wardrobe_shop.h"

namespace pd {

class SkinControlMainMenuChangeP1 : public ComponentOf<SkinControlMainMenuChangeP1, WardrobeShop> {
 public:
  // Raised after a costume advert; the shop redraws the counter and clears it.
  inline static bool coastTeksefer = false;
  bool ReklamAds = false;         // a showcase: always look 1, reads nothing
  std::vector<int> costDressNew;  // kept, not loaded into the counters

  const ShopSide& side() const override;
  void registerMethods(MethodTable& m) override;
  // A test button with no caller: every costume unlocked, a full wallet.
  void TestButton();

 protected:
  bool& costumeRefresh() override { return coastTeksefer; }
  bool showcase() const override { return ReklamAds; }
};

class SkinControlMainMenuChangeP2 : public ComponentOf<SkinControlMainMenuChangeP2, WardrobeShop> {
 public:
  inline static bool coastTeksefer = false;

  const ShopSide& side() const override;

 protected:
  bool& costumeRefresh() override { return coastTeksefer; }
};

// A decor figure of the menu room in a random skin and hat.
class SkinControlMainMenu : public ComponentOf<SkinControlMainMenu> {
 public:
  std::vector<MaterialPtr> skinMaterials;
  std::vector<Ref<GameObject>> hats;  // empty slots allowed
  Ref<SkinnedMeshRenderer> baseMesh;
  int whatSkin = 0, Whathat = 0;

  void start() override;
};

}  // namespace pd
