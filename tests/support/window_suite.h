#pragma once
// A test suite whose tests open real windows: one private Xvfb server for
// the suite, the GL driver pinned first; each test skips when there is none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "tests/support/gl_test_env.h"
#include "tests/support/xvfb_display.h"

namespace pd::testing {

class WindowSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    pinGlDriver();
    display_ = XvfbDisplay::start();
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }
  static void TearDownTestSuite() { display_.reset(); }
  void SetUp() override {
    if (!display_) GTEST_SKIP() << "Xvfb is not installed or did not start";
  }

 private:
  inline static std::unique_ptr<XvfbDisplay> display_;
};

}  // namespace pd::testing
