/*
 * Makes one material for each look of a side. Looks before the first skin keep the plain side
 * colour. Skins take only the hue from it, turn that by their table entry, and get saturation and
 * value from the table before going back to RGB.
 */
#include "scenes/avatar/look_materials.h"

#include <array>
#include <cmath>
#include <string>

#include "frontend/wardrobe/look_index.h"
#include "scenes/avatar/avatar_looks.h"

namespace pd {

namespace {

// A skin as a turn of the side's hue (degrees), a saturation and a value,
// and whether it is patterned.
struct SkinShade {
  float hueTurn, saturation, value;
  bool patterned;
};
// The length follows the look indexes: 23 looks with skins from 7 need 16 entries. A missing entry
// would be all zeros, which comes out black.
constexpr std::array<SkinShade, looks::kCount - looks::kFirstSkin> kSkins = {{
    {0, 0.9f, 0.55f, false},   {-18, 0.75f, 0.95f, false}, {22, 0.8f, 0.9f, false},  {0, 0.45f, 1.0f, false},
    {-10, 0.95f, 0.75f, true}, {14, 0.6f, 0.7f, false},    {-25, 0.85f, 0.85f, false}, {8, 0.85f, 1.0f, true},
    {0, 0.7f, 0.4f, false},    {28, 0.55f, 0.95f, false},  {-14, 0.5f, 0.8f, true},  {18, 0.95f, 0.6f, false},
    {-28, 0.6f, 1.0f, false},  {4, 0.3f, 0.85f, true},     {12, 0.9f, 0.8f, false},  {-6, 0.65f, 0.6f, true},
}};

// Blue (0.3, 0.5, 1) gives (0.3 - 0.5) / 0.7 + 4 = 3.71, about 223 degrees. Greys have no hue and
// return 0.
float hueOf(const Color& c) {
  const float mx = std::fmax(c.r, std::fmax(c.g, c.b)), mn = std::fmin(c.r, std::fmin(c.g, c.b));
  const float d = mx - mn;
  if (d <= 0) return 0;
  float h = mx == c.r ? std::fmod((c.g - c.b) / d, 6.0f) : mx == c.g ? (c.b - c.r) / d + 2 : (c.r - c.g) / d + 4;
  h *= 60;
  // The hue is negative when red is largest and blue exceeds green.
  return h < 0 ? h + 360 : h;
}

Color fromHsv(float h, float s, float v) {
  // Adding 360 between the two remainders brings negative hues into range: red's 4.3 turned by -28
  // becomes 336.3.
  h = std::fmod(std::fmod(h, 360.0f) + 360.0f, 360.0f);
  const float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60, 2.0f) - 1)), m = v - c;
  const int sector = static_cast<int>(h / 60);
  const std::array<Color, 6> rgb = {Color(c, x, 0), Color(x, c, 0), Color(0, c, x),
                                    Color(0, x, c), Color(x, 0, c), Color(c, 0, x)};
  const Color& p = rgb[static_cast<size_t>(sector % 6)];
  return Color(p.r + m, p.g + m, p.b + m);
}

}  // namespace

std::vector<MaterialPtr> lookMaterials(int side) {
  const Color base = sideColour(side);
  const float hue = hueOf(base);
  const std::string stem = "look" + std::to_string(side) + "-";
  std::vector<MaterialPtr> out;
  for (int i = 0; i < looks::kCount; ++i) {
    MaterialPtr m = Material::create(stem + std::to_string(i), base);
    if (i >= looks::kFirstSkin) {
      const SkinShade& s = kSkins[static_cast<size_t>(i - looks::kFirstSkin)];
      m->color = fromHsv(hue + s.hueTurn, s.saturation, s.value);
      if (s.patterned) m->texture = "lookPattern";
    }
    out.push_back(m);
  }
  return out;
}

}  // namespace pd
