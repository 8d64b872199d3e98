// The finder field in a real window under a private Xvfb server: a few
// seconds into a round played by the scripted players, both sides' avatars
// are on screen where the camera puts them.
#include <gtest/gtest.h>

#include "tests/scenes/window/scripted_round.h"
#include "tests/support/window_suite.h"

namespace {

class FinderWindow : public pd::testing::WindowSuite, public ::testing::WithParamInterface<bool> {};

TEST_P(FinderWindow, BothSidesAreInViewAFewSecondsIntoARound) {
  pd::testing::expectBothSidesInView(8, GetParam(), 3);
}

INSTANTIATE_TEST_SUITE_P(Modes, FinderWindow, ::testing::Bool(), pd::testing::modeName);

}  // namespace
