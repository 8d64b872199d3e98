// The restaurant floor in a real window under a private Xvfb server: a few
// seconds into a round played by the scripted players, the blue and red
// waiters are on screen among the customers.
#include <gtest/gtest.h>

#include "tests/scenes/window/scripted_round.h"
#include "tests/support/window_suite.h"

namespace {

class RestaurantWindow : public pd::testing::WindowSuite, public ::testing::WithParamInterface<bool> {};

TEST_P(RestaurantWindow, BothSidesAreInViewAFewSecondsIntoARound) {
  pd::testing::expectBothSidesInView(12, GetParam(), 3, 4);
}

INSTANTIATE_TEST_SUITE_P(Modes, RestaurantWindow, ::testing::Bool(), pd::testing::modeName);

}  // namespace
