/*
 * Builds everything a figure can wear, out of coloured primitives hung on its costume anchors: a
 * bear head, five costume sets and the hats. Each costume function writes its pieces into a list
 * indexed by anchor slot, which must already have its full length, and the hats go into a list
 * indexed by look number. Slots and looks without a piece keep an empty reference. Pieces start
 * inactive, so putting on a look means switching its pieces on, not building them. Sizes are
 * chosen against the body layout, so a change to a part's size there calls for a change here.
 */
#include "scenes/avatar/look_pieces.h"

#include <string>

#include "platform/core/engine.h"
#include "frontend/wardrobe/look_index.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

namespace {

using namespace body_part;

// One primitive of a piece: where it sits on its anchor (metres, the
// figure's frame: +z forward, +y up), its size and colour.
struct Bit {
  PrimitiveKind kind;
  Vec3 at, size;
  Color colour;
};

// Costume anchor slots, as anchorPart lists them.
constexpr int kHead = 0, kBody = 1, kUpperRightArm = 2, kLowerRightArm = 3, kUpperLeftArm = 4, kLowerLeftArm = 5,
              kUpperRightLeg = 6, kLowerRightLeg = 7, kUpperLeftLeg = 8, kLowerLeftLeg = 9, kRightFoot = 10,
              kLeftFoot = 11;

// Bits are numbered from 0 in list order, so the top hat's are HatTopBit0 and HatTopBit1. They all
// hang under one root, and that root is what gets switched.
GameObject* piece(Engine& e, GameObject& anchor, const std::string& name, std::initializer_list<Bit> bits) {
  GameObject* root = e.createObject(name, &anchor.transform());
  int n = 0;
  for (const Bit& b : bits) {
    GameObject* g = e.createObject(name + "Bit" + std::to_string(n++), &root->transform());
    g->transform().setLocalPosition(b.at);
    addView(*g, b.kind, b.size, b.colour);
  }
  // Switching off the root hides all the bits at once, without touching each of them.
  root->setActive(false);
  return root;
}

// The gold is shared by the unicorn's horn and the crown hat, so changing it alters both.
constexpr Color kUnicornWhite{0.97f, 0.95f, 0.98f}, kUnicornPink{1, 0.65f, 0.85f}, kGold{1, 0.82f, 0.2f};
constexpr Color kBearBrown{0.5f, 0.32f, 0.18f}, kBearMuzzle{0.8f, 0.65f, 0.45f};
constexpr Color kRoboGrey{0.7f, 0.72f, 0.76f}, kRoboDark{0.3f, 0.32f, 0.36f}, kRoboLight{0.4f, 0.95f, 1};
constexpr Color kDinoGreen{0.35f, 0.75f, 0.3f}, kDinoSpike{0.95f, 0.85f, 0.25f};
// The red colours both the cap and the straps.
constexpr Color kCapRed{0.9f, 0.15f, 0.15f}, kMoustache{0.25f, 0.15f, 0.08f};
constexpr Color kCube{0.95f, 0.6f, 0.15f};

// The only set that fills all twelve slots, so it covers the body from head to feet.
void unicorn(Engine& e, const std::array<GameObject*, AnchorCount>& a, std::vector<Ref<GameObject>>& out) {
  const auto limb = [&](int slot, float r, float h, const char* name) {
    // The radius is doubled because bits take full widths. Each limb is 1 cm larger in radius and
    // height than the part beneath, such as 0.06 and 0.31 over an upper arm of 0.05 and 0.30, so
    // the part doesn't show through.
    out[static_cast<size_t>(slot)] =
        piece(e, *a[static_cast<size_t>(slot)], name, {{PrimitiveKind::Capsule, {0, 0, 0}, {2 * r, h, 2 * r}, kUnicornWhite}});
  };
  out[kHead] = piece(e, *a[kHead], "UnicornHead",
                     {{PrimitiveKind::Sphere, {0, 0, 0}, Vec3(0.29f), kUnicornWhite},
                      {PrimitiveKind::Capsule, {0, 0.16f, 0.08f}, {0.05f, 0.2f, 0.05f}, kGold},
                      {PrimitiveKind::Box, {0, 0.08f, -0.12f}, {0.06f, 0.18f, 0.08f}, kUnicornPink}});
  // The box reaches 1.5 cm past the torso on every side: 0.37 against 0.34 in width. The pink
  // strip spans z -0.155 to -0.105, so it sinks 1 cm into the back face at -0.115 and stands out 4
  // cm.
  out[kBody] = piece(e, *a[kBody], "UnicornBody",
                     {{PrimitiveKind::Box, {0, 0, 0}, {0.37f, 0.43f, 0.23f}, kUnicornWhite},
                      {PrimitiveKind::Box, {0, 0.05f, -0.13f}, {0.06f, 0.3f, 0.05f}, kUnicornPink}});
  limb(kUpperRightArm, 0.06f, 0.31f, "UnicornUpperRightArm");
  limb(kLowerRightArm, 0.055f, 0.31f, "UnicornLowerRightArm");
  limb(kUpperLeftArm, 0.06f, 0.31f, "UnicornUpperLeftArm");
  limb(kLowerLeftArm, 0.055f, 0.31f, "UnicornLowerLeftArm");
  limb(kUpperRightLeg, 0.08f, 0.43f, "UnicornUpperRightLeg");
  limb(kLowerRightLeg, 0.07f, 0.43f, "UnicornLowerRightLeg");
  limb(kUpperLeftLeg, 0.08f, 0.43f, "UnicornUpperLeftLeg");
  limb(kLowerLeftLeg, 0.07f, 0.43f, "UnicornLowerLeftLeg");
  out[kRightFoot] = piece(e, *a[kRightFoot], "UnicornRightHoof", {{PrimitiveKind::Box, {0, 0, 0}, {0.14f, 0.1f, 0.26f}, kUnicornPink}});
  out[kLeftFoot] = piece(e, *a[kLeftFoot], "UnicornLeftHoof", {{PrimitiveKind::Box, {0, 0, 0}, {0.14f, 0.1f, 0.26f}, kUnicornPink}});
}

// Upper arms, upper legs and feet get no piece, so their slots stay empty and code that walks the
// set must allow for that.
void robo(Engine& e, const std::array<GameObject*, AnchorCount>& a, std::vector<Ref<GameObject>>& out) {
  // The head's front face is at z 0.14 and the light strip spans 0.135 to 0.155. Overlapping the
  // face keeps the two surfaces from lying in one plane, where they would flicker.
  out[kHead] = piece(e, *a[kHead], "RoboHead",
                     {{PrimitiveKind::Box, {0, 0, 0}, {0.3f, 0.28f, 0.28f}, kRoboGrey},
                      {PrimitiveKind::Box, {0, 0.02f, 0.145f}, {0.2f, 0.06f, 0.02f}, kRoboLight},
                      {PrimitiveKind::Capsule, {0, 0.2f, 0}, {0.03f, 0.14f, 0.03f}, kRoboDark}});
  out[kBody] = piece(e, *a[kBody], "RoboBody",
                     {{PrimitiveKind::Box, {0, 0, 0}, {0.38f, 0.42f, 0.24f}, kRoboGrey},
                      {PrimitiveKind::Box, {0, 0.05f, 0.125f}, {0.14f, 0.12f, 0.02f}, kRoboDark}});
  // The box is moved 5 cm down the forearm and spans -0.16 to 0.06, so it covers the lower end at
  // -0.15 and leaves the part near the elbow bare.
  for (auto [slot, name] : {std::pair{kLowerRightArm, "RoboRightHand"}, std::pair{kLowerLeftArm, "RoboLeftHand"}})
    out[static_cast<size_t>(slot)] =
        piece(e, *a[static_cast<size_t>(slot)], name, {{PrimitiveKind::Box, {0, -0.05f, 0}, {0.12f, 0.22f, 0.12f}, kRoboDark}});
  // At 0.36 tall on a 0.42 shin, the box leaves 3 cm free at the knee and at the ankle.
  for (auto [slot, name] : {std::pair{kLowerRightLeg, "RoboRightShin"}, std::pair{kLowerLeftLeg, "RoboLeftShin"}})
    out[static_cast<size_t>(slot)] =
        piece(e, *a[static_cast<size_t>(slot)], name, {{PrimitiveKind::Box, {0, 0, 0}, {0.15f, 0.36f, 0.15f}, kRoboGrey}});
}

// Fills only the head, body and foot slots. The body piece is spikes and a tail with no shell, so
// the torso keeps showing the side colour.
void dino(Engine& e, const std::array<GameObject*, AnchorCount>& a, std::vector<Ref<GameObject>>& out) {
  // The snout box spans z 0.07 to 0.23 and so stands 8 cm out of the head sphere, whose front is
  // at 0.15.
  out[kHead] = piece(e, *a[kHead], "DinoHead",
                     {{PrimitiveKind::Sphere, {0, 0.02f, 0}, Vec3(0.3f), kDinoGreen},
                      {PrimitiveKind::Box, {0, -0.02f, 0.15f}, {0.2f, 0.12f, 0.16f}, kDinoGreen},
                      {PrimitiveKind::Box, {0, 0.17f, -0.02f}, {0.04f, 0.08f, 0.08f}, kDinoSpike}});
  out[kBody] = piece(e, *a[kBody], "DinoBack",
                     {{PrimitiveKind::Box, {0, 0.14f, -0.12f}, {0.04f, 0.09f, 0.09f}, kDinoSpike},
                      {PrimitiveKind::Box, {0, 0.02f, -0.12f}, {0.04f, 0.1f, 0.1f}, kDinoSpike},
                      {PrimitiveKind::Box, {0, -0.1f, -0.12f}, {0.04f, 0.09f, 0.09f}, kDinoSpike},
                      {PrimitiveKind::Capsule, {0, -0.22f, -0.25f}, {0.12f, 0.32f, 0.12f}, kDinoGreen}});
  // Moved 4 cm forward, the claw reaches z 0.19, 7 cm beyond the front of the foot at 0.12.
  for (auto [slot, name] : {std::pair{kRightFoot, "DinoRightClaw"}, std::pair{kLeftFoot, "DinoLeftClaw"}})
    out[static_cast<size_t>(slot)] =
        piece(e, *a[static_cast<size_t>(slot)], name, {{PrimitiveKind::Box, {0, 0.01f, 0.04f}, {0.15f, 0.1f, 0.3f}, kDinoGreen}});
}

void plumbo(Engine& e, const std::array<GameObject*, AnchorCount>& a, std::vector<Ref<GameObject>>& out) {
  out[kHead] = piece(e, *a[kHead], "PlumboCap",
                     {{PrimitiveKind::Cylinder, {0, 0.1f, 0}, {0.28f, 0.1f, 0.28f}, kCapRed},
                      {PrimitiveKind::Box, {0, 0.07f, 0.15f}, {0.22f, 0.02f, 0.12f}, kCapRed},
                      {PrimitiveKind::Box, {0, -0.04f, 0.13f}, {0.14f, 0.035f, 0.03f}, kMoustache}});
  // The straps span z 0.095 to 0.115, with the torso's front at 0.10 between, so they look laid on
  // and the side colour shows around them.
  out[kBody] = piece(e, *a[kBody], "PlumboStraps",
                     {{PrimitiveKind::Box, {0.09f, 0.04f, 0.105f}, {0.05f, 0.34f, 0.02f}, kCapRed},
                      {PrimitiveKind::Box, {-0.09f, 0.04f, 0.105f}, {0.05f, 0.34f, 0.02f}, kCapRed}});
}

void cubrik(Engine& e, const std::array<GameObject*, AnchorCount>& a, std::vector<Ref<GameObject>>& out) {
  out[kHead] = piece(e, *a[kHead], "CubrikHead", {{PrimitiveKind::Box, {0, 0, 0}, Vec3(0.32f), kCube}});
  // Centred 14 cm down, the cube spans -0.20 to -0.08 and encloses the end of the forearm at
  // -0.15.
  for (auto [slot, name] : {std::pair{kLowerRightArm, "CubrikRightHand"}, std::pair{kLowerLeftArm, "CubrikLeftHand"}})
    out[static_cast<size_t>(slot)] =
        piece(e, *a[static_cast<size_t>(slot)], name, {{PrimitiveKind::Box, {0, -0.14f, 0}, Vec3(0.12f), kCube}});
  // The 2 cm shift keeps the heel level with the foot's at -0.12 and puts all the extra length at
  // the toes, up to 0.16.
  for (auto [slot, name] : {std::pair{kRightFoot, "CubrikRightFoot"}, std::pair{kLeftFoot, "CubrikLeftFoot"}})
    out[static_cast<size_t>(slot)] =
        piece(e, *a[static_cast<size_t>(slot)], name, {{PrimitiveKind::Box, {0, 0, 0.02f}, {0.16f, 0.12f, 0.28f}, kCube}});
}

}  // namespace

// The list has one entry per look, and nine of the skins get a hat; the other entries stay empty,
// so check before use.
std::vector<Ref<GameObject>> buildHats(Engine& e, GameObject& head) {
  std::vector<Ref<GameObject>> hats(looks::kCount);
  // The numbers passed below are look indexes. They must stay below the look count, and reordering
  // the looks means renumbering the hats.
  const auto hat = [&](int look, const char* name, std::initializer_list<Bit> bits) {
    hats[static_cast<size_t>(look)] = piece(e, head, name, bits);
  };
  constexpr Color black{0.1f, 0.1f, 0.12f}, straw{0.9f, 0.8f, 0.45f}, white{0.95f, 0.95f, 0.95f};
  hat(7, "HatTop", {{PrimitiveKind::Cylinder, {0, 0.2f, 0}, {0.2f, 0.22f, 0.2f}, black},
                    {PrimitiveKind::Cylinder, {0, 0.1f, 0}, {0.34f, 0.02f, 0.34f}, black}});
  hat(9, "HatCap", {{PrimitiveKind::Sphere, {0, 0.08f, 0}, {0.27f, 0.16f, 0.27f}, Color(0.2f, 0.6f, 0.3f)},
                    {PrimitiveKind::Box, {0, 0.07f, 0.16f}, {0.2f, 0.02f, 0.12f}, Color(0.2f, 0.6f, 0.3f)}});
  // The three points stand at the front and the two sides, each thin in the direction it faces.
  // The side points therefore swap width and depth.
  hat(10, "HatCrown", {{PrimitiveKind::Cylinder, {0, 0.16f, 0}, {0.22f, 0.1f, 0.22f}, kGold},
                       {PrimitiveKind::Box, {0, 0.24f, 0.1f}, {0.04f, 0.06f, 0.02f}, kGold},
                       {PrimitiveKind::Box, {0.1f, 0.24f, 0}, {0.02f, 0.06f, 0.04f}, kGold},
                       {PrimitiveKind::Box, {-0.1f, 0.24f, 0}, {0.02f, 0.06f, 0.04f}, kGold}});
  hat(12, "HatBeanie", {{PrimitiveKind::Sphere, {0, 0.07f, 0}, {0.28f, 0.2f, 0.28f}, Color(0.85f, 0.5f, 0.2f)},
                        {PrimitiveKind::Sphere, {0, 0.2f, 0}, Vec3(0.07f), white}});
  hat(14, "HatParty", {{PrimitiveKind::Capsule, {0, 0.2f, 0}, {0.12f, 0.22f, 0.12f}, Color(0.95f, 0.3f, 0.7f)},
                       {PrimitiveKind::Sphere, {0, 0.32f, 0}, Vec3(0.06f), Color(1, 0.9f, 0.3f)}});
  hat(16, "HatBowler", {{PrimitiveKind::Sphere, {0, 0.12f, 0}, {0.24f, 0.16f, 0.24f}, black},
                        {PrimitiveKind::Cylinder, {0, 0.08f, 0}, {0.3f, 0.02f, 0.3f}, black}});
  // The brim is 0.5 wide over a head of 0.26, so it stands out 12 cm on each side.
  hat(18, "HatStraw", {{PrimitiveKind::Cylinder, {0, 0.1f, 0}, {0.5f, 0.02f, 0.5f}, straw},
                       {PrimitiveKind::Cylinder, {0, 0.15f, 0}, {0.22f, 0.1f, 0.22f}, straw}});
  hat(20, "HatHelmet", {{PrimitiveKind::Sphere, {0, 0.05f, 0}, {0.3f, 0.26f, 0.3f}, Color(0.95f, 0.85f, 0.1f)},
                        {PrimitiveKind::Box, {0, 0.13f, 0}, {0.04f, 0.06f, 0.28f}, Color(0.95f, 0.85f, 0.1f)}});
  hat(22, "HatPropeller", {{PrimitiveKind::Sphere, {0, 0.08f, 0}, {0.27f, 0.16f, 0.27f}, Color(0.3f, 0.3f, 0.9f)},
                           {PrimitiveKind::Box, {0, 0.2f, 0}, {0.3f, 0.01f, 0.05f}, Color(1, 0.3f, 0.2f)}});
  return hats;
}

// Anchors must come in costume slot order, head first, and not in body-part order, which begins
// with the root. Those of the slots used are dereferenced unchecked, so none may be null.
LookPieces buildLookPieces(Engine& e, const std::array<GameObject*, AnchorCount>& anchors) {
  LookPieces p;
  // The bear is a single head piece and not a set, so it is kept in its own field. Its 0.34 sphere
  // leaves 4 cm around the 0.26 head.
  p.bear = piece(e, *anchors[kHead], "BearHead",
                 {{PrimitiveKind::Sphere, {0, 0.01f, 0}, Vec3(0.34f), kBearBrown},
                  {PrimitiveKind::Sphere, {0.12f, 0.15f, 0}, Vec3(0.1f), kBearBrown},
                  {PrimitiveKind::Sphere, {-0.12f, 0.15f, 0}, Vec3(0.1f), kBearBrown},
                  {PrimitiveKind::Sphere, {0, -0.03f, 0.15f}, Vec3(0.11f), kBearMuzzle}});
  // The lists need their length before the costume functions run, as those assign by index and
  // never append.
  for (auto& set : p.sets) set.assign(AnchorCount, Ref<GameObject>());
  unicorn(e, anchors, p.sets[static_cast<size_t>(CostumeSet::Unicorn)]);
  robo(e, anchors, p.sets[static_cast<size_t>(CostumeSet::Robo)]);
  dino(e, anchors, p.sets[static_cast<size_t>(CostumeSet::Dino)]);
  plumbo(e, anchors, p.sets[static_cast<size_t>(CostumeSet::Plumbo)]);
  cubrik(e, anchors, p.sets[static_cast<size_t>(CostumeSet::Cubrik)]);
  // Hats hang on the same anchor as the costume heads, so the code that shows a look has to choose
  // between them.
  p.hats = buildHats(e, *anchors[kHead]);
  return p;
}

}  // namespace pd
