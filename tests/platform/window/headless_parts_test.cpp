// The window's parts that need no display: arguments, keys, meshes, PNG
// files and the no-display fallback.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/diag/log.h"
#include "platform/test/headless_runner.h"
#include "platform/window/key_map.h"
#include "platform/render/mesh.h"
#include "platform/window/run_windowed.h"
#include "tests/support/png_read.h"

using namespace pd;
using namespace pd::window;

namespace {

// One command line and what should come of it. The sound member defaults to true, so just the row
// with --no-sound spells it out. In rows where ok is false the later members are not compared,
// because the test returns first.
struct ArgsCase {
  std::vector<std::string> in;
  bool ok;
  std::vector<std::string> rest;
  std::string shot;
  int w, h;
  bool sound = true;
};

class WindowArguments : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(WindowArguments, AreTakenOutAndTheRestIsLeft) {
  const ArgsCase& c = GetParam();
  std::vector<std::string> args = c.in;
  WindowOptions o;
  std::string error;
  // The call edits args in place: it takes out the options it knows and leaves the others in their
  // order. For example "--screenshot a.png --seconds 5" must leave "--seconds 5".
  ASSERT_EQ(takeWindowArguments(args, o, error), c.ok) << error;
  if (!c.ok) {
    EXPECT_FALSE(error.empty());
    return;
  }
  EXPECT_EQ(args, c.rest);
  EXPECT_EQ(o.screenshotPath, c.shot);
  EXPECT_EQ(o.width, c.w);
  EXPECT_EQ(o.height, c.h);
  EXPECT_EQ(o.sound, c.sound);
}

// The four refused rows are a missing value, a size without a height, a well-formed size that is
// too small, and a valid size with text after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowArguments,
    ::testing::Values(ArgsCase{{"--seconds", "5"}, true, {"--seconds", "5"}, "", 1280, 720},
                      ArgsCase{{"--screenshot", "a.png", "--seconds", "5"}, true, {"--seconds", "5"}, "a.png", 1280, 720},
                      ArgsCase{{"--size", "800x600", "--headless"}, true, {"--headless"}, "", 800, 600},
                      ArgsCase{{"--no-sound", "--seed", "2"}, true, {"--seed", "2"}, "", 1280, 720, false},
                      ArgsCase{{"--screenshot"}, false, {}, "", 0, 0},
                      ArgsCase{{"--size", "800"}, false, {}, "", 0, 0},
                      ArgsCase{{"--size", "10x10"}, false, {}, "", 0, 0},
                      ArgsCase{{"--size", "800x600x"}, false, {}, "", 0, 0}));

TEST(KeyMap, EveryGameKeyHasAnSdlKeyAndBack) {
  // Going there and back also proves that no two of these keys share an SDL key: if two did,
  // keyFromSdl could return just one of them and the other would fail here.
  for (size_t i = 1; i < kKeyCodeCount; ++i) {
    auto k = static_cast<KeyCode>(i);
    int sdl = sdlFromKey(k);
    EXPECT_NE(sdl, 0) << "key " << i;
    EXPECT_EQ(keyFromSdl(sdl), k) << "key " << i;
  }
  // SDL's letters, digits, Tab and Escape are their ASCII codes.
  EXPECT_EQ(keyFromSdl('w'), KeyCode::W);
  EXPECT_EQ(keyFromSdl('7'), KeyCode::Alpha7);
  EXPECT_EQ(keyFromSdl(9), KeyCode::Tab);
  EXPECT_EQ(keyFromSdl(27), KeyCode::Escape);
  EXPECT_EQ(keyFromSdl('w' - 32), KeyCode::None);  // 'W' is never a key symbol
  EXPECT_EQ(keyFromSdl(0), KeyCode::None);
}

struct MeshCase {
  MeshShape shape;
  Vec3 min, max;
};

class PrimitiveMeshes : public ::testing::TestWithParam<MeshCase> {};

// A box corner at (0.5, 0.5, 0.5) with face normal (1, 0, 0) gives a dot product of 0.5, and a
// normal turned inward would give -0.5 and fail. On the flat shapes the product is 0, so the bound
// sits just below zero to leave room for rounding.
TEST_P(PrimitiveMeshes, HaveTheEngineSizesAndOutwardUnitNormals) {
  Mesh m = buildMesh(GetParam().shape, 16);
  ASSERT_GT(m.triangleCount(), 0u);
  ASSERT_EQ(m.normals.size(), m.positions.size());
  // The bounds start inside out, so the first vertex replaces both of them.
  Vec3 lo(1e9f), hi(-1e9f);
  for (size_t i = 0; i < m.positions.size(); ++i) {
    lo = glm::min(lo, m.positions[i]);
    hi = glm::max(hi, m.positions[i]);
    EXPECT_NEAR(magnitude(m.normals[i]), 1, 1e-4f);
    // Every shape is convex about the origin or flat through it.
    EXPECT_GE(dot(m.normals[i], m.positions[i]), -1e-4f) << i;
  }
  for (int a = 0; a < 3; ++a) {
    EXPECT_NEAR(lo[a], GetParam().min[a], 1e-4f) << a;
    EXPECT_NEAR(hi[a], GetParam().max[a], 1e-4f) << a;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshes,
                         ::testing::Values(MeshCase{MeshShape::Box, Vec3(-0.5f), Vec3(0.5f)},
                                           MeshCase{MeshShape::Sphere, Vec3(-0.5f), Vec3(0.5f)},
                                           MeshCase{MeshShape::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                           MeshCase{MeshShape::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                           MeshCase{MeshShape::Plane, {-5, 0, -5}, {5, 0, 5}},
                                           MeshCase{MeshShape::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}));

TEST(PngWriter, WritesWhatADecoderReadsBackAndRefusesBadImages) {
  RgbImage img{5, 3, {}};
  // The cast wraps modulo 256: i = 16 gives 272, stored as 16. Since 17 is odd, all 45 bytes
  // differ, so a swapped row, column or channel would show in the comparison.
  for (int i = 0; i < 5 * 3 * 3; ++i) img.pixels.push_back(static_cast<uint8_t>(i * 17));
  std::string path = (std::filesystem::temp_directory_path() / "pd_window_png_test.png").string();
  ASSERT_TRUE(writePng(path, img));
  auto back = pd::testing::readPng(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 5);
  EXPECT_EQ(back->height, 3);
  EXPECT_EQ(back->pixels, img.pixels);
  std::filesystem::remove(path);

  // The error count below must hold just the two failures that follow, one error for each.
  log::clearRecorded();
  // A 4 x 4 RGB image needs 48 bytes and this one has 10. The next call has a good image but a
  // directory that does not exist.
  EXPECT_FALSE(writePng(path, RgbImage{4, 4, std::vector<uint8_t>(10)}));
  EXPECT_FALSE(writePng("/nonexistent-dir/x.png", img));
  EXPECT_EQ(log::count(log::Level::Error), 2);
}

TEST(NoDisplay, IsReportedAndTheWindowFallsBackWithoutRunningFrames) {
  const char* d = std::getenv("DISPLAY");
  // The value is copied because unsetenv may invalidate the pointer from getenv. Afterwards d
  // serves just to tell whether DISPLAY was set.
  std::string saved = d ? d : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  EXPECT_FALSE(displayAvailable());
  HeadlessRunner runner;
  EXPECT_EQ(runWindowed(runner.engine(), WindowOptions{}), kWindowUnavailable);
  EXPECT_EQ(runner.engine().time().frameCount, 0u);
  // The environment belongs to the whole process, so later tests in the same run need DISPLAY
  // back.
  if (d) setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
