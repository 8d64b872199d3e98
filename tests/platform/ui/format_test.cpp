/*
 * Checks number and composite text formatting against fixed expected strings, including rounding,
 * padding, escaped braces and malformed items.
 */
#include "platform/ui/format.h"

#include <gtest/gtest.h>

#include "platform/diag/log.h"

using namespace pd;

struct NumberCase {
  double value;
  const char* code;
  const char* text;
};

class NumberFormat : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFormat, MatchesTheFixedCulture) {
  EXPECT_EQ(ui::toString(GetParam().value, GetParam().code), GetParam().text);
}

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. A result of zero drops its minus
// sign, and D3 pads the digits without counting the sign.
INSTANTIATE_TEST_SUITE_P(Cases, NumberFormat,
                         ::testing::Values(NumberCase{3.6, "F0", "4"}, NumberCase{2.5, "F0", "3"},
                                           NumberCase{-2.5, "F0", "-3"}, NumberCase{-0.4, "F0", "0"},
                                           NumberCase{1234.5678, "F2", "1234.57"}, NumberCase{7, "D2", "07"},
                                           NumberCase{-7, "D3", "-007"}, NumberCase{0.125, "F1", "0.1"}));

// The number before the colon picks the argument, and doubled braces print as one.
TEST(CompositeFormat, CountdownPatterns) {
  EXPECT_EQ(ui::format("{0}D {1:D2}:{2:D2}:{3:D2}", {6, 23, 5, 9}), "6D 23:05:09");
  EXPECT_EQ(ui::format("{0:D2}:{1:D2}:{2:D2}", {0, 0, 0}), "00:00:00");
  EXPECT_EQ(ui::format("{0} x{1:F0} {{ok}}", {"coins", 2.6f}), "coins x3 {ok}");
}

// With a single argument, index 1 is out of range, and the second item is never closed; each logs
// once.
TEST(CompositeFormat, BadItemsAreLoggedAndLeftAsWritten) {
  log::clearRecorded();
  EXPECT_EQ(ui::format("{1} and {x", {5}), "{1} and {x");
  EXPECT_EQ(log::countContaining("bad format item"), 2);
}
