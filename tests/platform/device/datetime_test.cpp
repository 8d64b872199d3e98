/*
 * Checks the default date text format, the arithmetic on dates and spans, and a clock pinned to a
 * chosen moment. Parsing accepts one exact layout with real calendar values, so accepted text
 * formats back unchanged and the other texts are refused. The clock test then runs engine frames
 * to move the pinned time on.
 */
#include <gtest/gtest.h>

#include "platform/device/clock.h"
#include "platform/device/datetime.h"
#include "platform/test/headless_runner.h"

using namespace pd;

class RoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(RoundTrip, TextParsesBackToTheSameText) {
  auto t = tryParseDefault(GetParam());
  ASSERT_TRUE(t) << GetParam();
  EXPECT_EQ(formatDefault(*t), GetParam());
}

// Covers both ends of the range and the leap days of 2000 and 2024. The year 2100 has none, so its
// first of March directly follows the 28th of February.
INSTANTIATE_TEST_SUITE_P(Dates, RoundTrip,
                         ::testing::Values("0001-01-01 00:00:00", "1970-01-01 00:00:00", "2000-02-29 12:34:56",
                                           "2024-02-29 23:59:59", "2100-03-01 00:00:01", "9999-12-31 23:59:59"));

class Garbage : public ::testing::TestWithParam<const char*> {};

TEST_P(Garbage, IsRejected) { EXPECT_FALSE(tryParseDefault(GetParam())) << GetParam(); }

// Values out of range are refused and not carried over, so hour 24 does not become the next day.
// 1900 divides by 100 but not by 400, so it has no 29 February.
INSTANTIATE_TEST_SUITE_P(
    Texts, Garbage,
    ::testing::Values("", "2024-02-30 00:00:00", "2023-02-29 10:00:00", "1900-02-29 10:00:00", "2024-13-01 00:00:00",
                      "2024-00-10 00:00:00", "2024-01-00 00:00:00", "0000-01-01 00:00:00", "2024-01-01 24:00:00",
                      "2024-01-01 23:60:00", "2024-01-01 23:59:60", "2024-1-01 00:00:00", "2024-01-01T00:00:00",
                      "2024/01/01 00:00:00", " 2024-01-01 00:00:00", "2024-01-01 00:00:00 ", "+024-01-01 00:00:00",
                      "2024-01-01 00:00:0x", "01/02/2024 10:00:00", "1.02.2024 10:00:00", "abcd-ef-gh ij:kl:mn",
                      "2024-01-01 -1:00:00", "\xd9\xa2\xd9\xa0\xd9\xa2\xd9\xa4-01-01 00:00:00"));

TEST(DateTimeMaths, CountdownComponentsDatesAndTheEarliestDate) {
  DateTime claim = *DateTime::make(2024, 3, 10, 23, 50, 0);
  DateTime now = claim + TimeSpan::fromSeconds(1);
  TimeSpan left = claim.addDays(7) - now;  // weekly countdown just after a claim
  // Seven days less one second. The component getters split that into 6 days 23:59:59, while
  // totalDays gives the whole span as a fraction.
  EXPECT_EQ(left.days(), 6);
  EXPECT_EQ(left.hours(), 23);
  EXPECT_EQ(left.minutes(), 59);
  EXPECT_EQ(left.seconds(), 59);
  EXPECT_NEAR(left.totalDays(), 7 - 1.0 / 86400, 1e-9);

  DateTime nextMorning = *DateTime::make(2024, 3, 11, 0, 5, 0);
  EXPECT_LT(claim.date(), nextMorning.date());  // the daily badge shows after midnight
  // From 23:50 to 00:05 is 15 minutes, which leaves 23 h 45 min of the day although the date has
  // already changed.
  EXPECT_EQ(TimeSpan::fromDays(1) - (nextMorning - claim), TimeSpan::fromHours(23) + TimeSpan::fromMinutes(45));
  EXPECT_EQ(formatDefault(claim.date()), "2024-03-10 00:00:00");
  EXPECT_EQ(formatDefault(DateTime::make(2024, 2, 28)->addDays(1)), "2024-02-29 00:00:00");

  TimeSpan sinceEver = now - DateTime::min();  // "never claimed" maths stays exact
  EXPECT_GT(sinceEver.totalDays(), 738000);
  EXPECT_EQ((DateTime::min() + sinceEver), now);
}

TEST(DeviceClock, PinnedClockRunsOnWithRealFrameTime) {
  HeadlessRunner runner;
  DateTime start = *DateTime::make(2024, 5, 1, 23, 59, 58);
  Clock::set(start);
  EXPECT_EQ(Clock::now(), start);
  // Engine time stands still, yet three seconds of frames must still carry the clock from 23:59:58
  // over midnight to 00:00:01.
  runner.engine().time().timeScale = 0;
  runner.seconds(3);
  EXPECT_EQ(Clock::now(), start + TimeSpan::fromSeconds(3));
  EXPECT_EQ(Clock::today(), *DateTime::make(2024, 5, 2));
  Clock::advance(TimeSpan::fromDays(1));
  EXPECT_EQ(Clock::today(), *DateTime::make(2024, 5, 3));
}
