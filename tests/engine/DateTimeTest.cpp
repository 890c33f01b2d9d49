/*
 * Checks DateTime's calendar arithmetic, tick counts and text forms, then the LocalClock that
 * tells the current moment from the system or from a set start. Expected moments are mostly built
 * with At, so a wrong date in a table shows up as a failure of its own. The calendar tests mix
 * hand-written tables with round trips, where one conversion has to undo another. The clock tests
 * drive time through a local variable or through Advance, so no test has to wait.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/DateTime.h"
#include "engine/LocalClock.h"
#include "engine/Random.h"

namespace engine {
namespace {

// EXPECT_TRUE records a failure but lets the test go on, so an impossible date falls back to a
// default DateTime instead of reading an empty result.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  auto value = DateTime::FromParts(y, mo, d, h, mi, s);
  EXPECT_TRUE(value) << y << "-" << mo << "-" << d;
  return value.value_or(DateTime{});
}

TEST(DateTimeTest, KnownDaysHaveTheirWeekdayAndDayOfYear) {
  struct Case {
    int y, m, d, dayOfWeek, dayOfYear;
  };
  // Weekdays count from Monday as 1, and the day of the year starts at 1. For March 1 that gives
  // 31 + 28 + 1 = 60 in 1900 and 31 + 29 + 1 = 61 in 2000. None of the rows is a Sunday.
  const Case cases[] = {
      {1, 1, 1, 1, 1},         // Monday
      {1900, 3, 1, 4, 60},     // 1900 is not a leap year
      {2000, 3, 1, 3, 61},     // 2000 is
      {2024, 2, 29, 4, 60},    //
      {2026, 12, 23, 3, 357},  //
      {2026, 12, 31, 4, 365},  //
      {9999, 12, 31, 5, 365},  //
  };
  for (const Case& c : cases) {
    DateTime t = At(c.y, c.m, c.d);
    EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek) << t.ToIsoString();
    EXPECT_EQ(t.DayOfYear(), c.dayOfYear) << t.ToIsoString();
  }
}

TEST(DateTimeTest, EveryDayOfFourCenturiesConvertsBothWays) {
  // The loops take month lengths from DaysInMonth while t moves by AddDays(1) alone, so an error
  // in either one shows up as a mismatch on the following day. ASSERT stops at the first mismatch,
  // as the days after it would fail too. The time of day must stay at 12:34:56 throughout.
  DateTime t = At(1600, 1, 1, 12, 34, 56);
  for (int y = 1600; y < 2401; ++y) {
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= DateTime::DaysInMonth(y, m); ++d) {
        ASSERT_EQ(t.Year(), y);
        ASSERT_EQ(t.Month(), m);
        ASSERT_EQ(t.Day(), d);
        ASSERT_EQ(t.Hour() * 3600 + t.Minute() * 60 + t.Second(), 12 * 3600 + 34 * 60 + 56);
        t = t.AddDays(1);
      }
    }
  }
}

TEST(DateTimeTest, TicksMatchTheStoredCountdownForm) {
  // 100-nanosecond units since 0001-01-01, as already-stored countdown start times hold them.
  EXPECT_EQ(At(1970, 1, 1).Ticks(), 621355968000000000LL);
  // Follows from the value above: 1970 to 2000 is 10957 days, or 946684800 seconds, and at 10
  // million ticks a second that adds 9466848000000000.
  EXPECT_EQ(At(2000, 1, 1).Ticks(), 630822816000000000LL);
  DateTime t = At(2026, 12, 23, 13, 13, 4);
  // 9999999 is one tick short of a second, so FromTicks has to drop the fraction; rounding would
  // give 13:13:05.
  EXPECT_EQ(DateTime::FromTicks(t.Ticks() + 9999999), t);
}

TEST(DateTimeTest, ImpossibleFieldsAreRefused) {
  struct Case {
    int y, mo, d, h, mi, s;
  };
  // Each row breaks a single field. Hour 24 and second 60 are refused, so neither midnight written
  // as 24:00 nor a leap second is accepted, and years 0 and 10000 lie just outside the range.
  const Case bad[] = {{2023, 2, 29, 0, 0, 0}, {2024, 2, 30, 0, 0, 0}, {2024, 13, 1, 0, 0, 0},
                      {2024, 0, 1, 0, 0, 0},  {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0},
                      {2024, 4, 31, 0, 0, 0}, {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0},
                      {2024, 1, 1, 0, 0, 60}, {2024, 1, 0, 0, 0, 0},  {2024, 1, 1, -1, 0, 0}};
  for (const Case& c : bad)
    EXPECT_FALSE(DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s))
        << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s;
}

TEST(DateTimeTest, AddingMonthsKeepsTheDayOrClampsToTheMonthEnd) {
  // February 2024 has no day 31, so the day drops to 29 and the hour stays as it was.
  EXPECT_EQ(At(2024, 1, 31, 8).AddMonths(1), At(2024, 2, 29, 8));
  EXPECT_EQ(At(2023, 1, 31).AddMonths(1), At(2023, 2, 28));
  EXPECT_EQ(At(2024, 3, 31).AddMonths(-1), At(2024, 2, 29));
  EXPECT_EQ(At(2024, 5, 15).AddMonths(12), At(2025, 5, 15));
  // Thirteen months back is one year to January 2023 and one more month across the year's start,
  // to December 2022.
  EXPECT_EQ(At(2024, 1, 15).AddMonths(-13), At(2022, 12, 15));
  EXPECT_EQ(At(2024, 2, 29).AddYears(1), At(2025, 2, 28));
}

TEST(DateTimeTest, ArithmeticCrossesBoundariesAndClampsAtTheEnds) {
  EXPECT_EQ(At(2026, 12, 31, 23, 59, 59).AddSeconds(1), At(2027, 1, 1));
  EXPECT_EQ(At(2024, 3, 1).AddDays(-1), At(2024, 2, 29));
  EXPECT_EQ(At(2024, 3, 1, 1).AddHours(-2), At(2024, 2, 29, 23));
  EXPECT_EQ(At(2024, 3, 1).AddMinutes(90), At(2024, 3, 1, 1, 30));
  // The result is positive when the argument is the earlier moment: 23:00 to the next midnight is
  // 3600 seconds.
  EXPECT_EQ(At(2026, 12, 24).SecondsSince(At(2026, 12, 23, 23)), 3600);
  EXPECT_EQ(At(2026, 12, 23, 13, 5).Date(), At(2026, 12, 23));
  EXPECT_LT(At(2026, 12, 23), At(2026, 12, 23, 0, 0, 1));

  EXPECT_EQ(DateTime::MaxValue().AddSeconds(10), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
  // This many days cannot be turned into seconds or ticks in 64 bits, so the limit has to be
  // applied before the multiplication can overflow.
  EXPECT_EQ(At(2000, 1, 1).AddDays(std::numeric_limits<int64_t>::max()), DateTime::MaxValue());
  EXPECT_EQ(At(2000, 1, 1).AddHours(std::numeric_limits<int64_t>::min()), DateTime::MinValue());
  // A month past the last year gives MaxValue itself, not a day clamped within December 9999.
  EXPECT_EQ(At(9999, 12, 1).AddMonths(1), DateTime::MaxValue());
  EXPECT_EQ(At(1, 1, 1).AddYears(-1), DateTime::MinValue());
}

TEST(DateTimeTest, FormatsAsTheUsCultureDoes) {
  struct Case {
    DateTime t;
    const char* general;
    const char* shortDate;
  };
  // On the 12-hour clock both hour 0 and hour 12 print as 12, with AM and PM telling them apart.
  // Month, day and hour have no leading zero, minutes and seconds have two digits, and the year
  // has four, so year 5 prints as 0005.
  const Case cases[] = {
      {At(2026, 12, 23, 13, 13, 4), "12/23/2026 1:13:04 PM", "12/23/2026"},
      {At(2026, 1, 5), "1/5/2026 12:00:00 AM", "1/5/2026"},
      {At(2026, 7, 4, 12, 0, 9), "7/4/2026 12:00:09 PM", "7/4/2026"},
      {At(2026, 7, 4, 23, 59, 59), "7/4/2026 11:59:59 PM", "7/4/2026"},
      {At(5, 1, 1, 9, 5, 0), "1/1/0005 9:05:00 AM", "1/1/0005"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.t.ToGeneralString(), c.general);
    EXPECT_EQ(c.t.ToShortDateString(), c.shortDate);
  }
  EXPECT_EQ(At(2026, 12, 23, 13, 13, 4).ToIsoString(), "2026-12-23T13:13:04");
}

TEST(DateTimeTest, ParsesTheFormsTheGameStores) {
  struct Case {
    const char* text;
    DateTime want;
  };
  // Parsing is looser than formatting: a lower-case marker, extra spaces, leading zeros, a 24-hour
  // time without a marker, missing seconds and a missing time are accepted. 12 AM has to become
  // hour 0, and 12 PM has to stay hour 12.
  const Case cases[] = {
      {"12/23/2026 1:13:04 PM", At(2026, 12, 23, 13, 13, 4)},
      {"12/23/2026 1:13:04 pm", At(2026, 12, 23, 13, 13, 4)},
      {" 01/02/2026  01:02:03 AM ", At(2026, 1, 2, 1, 2, 3)},
      {"12/23/2026 12:00:00 AM", At(2026, 12, 23, 0, 0, 0)},
      {"12/23/2026 12:30:00 PM", At(2026, 12, 23, 12, 30, 0)},
      {"12/23/2026 13:13:04", At(2026, 12, 23, 13, 13, 4)},
      {"12/23/2026 1:13 PM", At(2026, 12, 23, 13, 13, 0)},
      {"12/23/2026", At(2026, 12, 23)},
      {"2/29/2024", At(2024, 2, 29)},
      {"2026-12-23T13:13:04", At(2026, 12, 23, 13, 13, 4)},
  };
  for (const Case& c : cases) {
    auto parsed = DateTime::Parse(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(*parsed, c.want) << c.text;
  }
}

TEST(DateTimeTest, GarbageParsesAsNothing) {
  // These rows mark the limits of that tolerance. The year needs four digits, an hour above 12
  // cannot carry a PM marker, and text left over after a full match is an error. The row of twenty
  // nines is too large for 64 bits and must be refused, not wrapped into a valid month. The ISO
  // form wants a two-digit month and no zone letter.
  const char* bad[] = {"",
                       "garbage",
                       "13/1/2026",
                       "2/30/2026",
                       "2/29/2023",
                       "12/23/26",
                       "12/23/20266",
                       "12//2026",
                       "12/23/2026 13:00:00 PM",
                       "12/23/2026 1:13:04 XM",
                       "12/23/2026 1:3:04",
                       "12/23/2026 1:13:04 PM extra",
                       "12/23/2026 25:00",
                       "12/23/2026 1:60:00",
                       "12/23/2026 1:",
                       "12/23/2026 P",
                       "99999999999999999999/1/2026",
                       "2026-12-23T24:00:00",
                       "2026-1-23T13:13:04",
                       "2026-12-23T13:13:04Z"};
  for (const char* text : bad) EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTimeTest, FormattedTextsParseBackToTheSameMoment) {
  Random random(17);
  for (int i = 0; i < 500; ++i) {
    // The int64_t factor keeps the product out of 32-bit arithmetic, since 2^30 * 300 is about 322
    // billion. That many seconds is over 10200 years, so the highest draws are clamped to
    // MaxValue, which has to survive the round trip as well.
    DateTime t =
        At(1, 1, 1).AddSeconds(random.Range(0, 1 << 30) * int64_t{300} + random.Range(0, 300));
    EXPECT_EQ(DateTime::Parse(t.ToGeneralString()), t) << t.ToGeneralString();
    EXPECT_EQ(DateTime::ParseIso(t.ToIsoString()), t) << t.ToIsoString();
    EXPECT_EQ(DateTime::Parse(t.ToShortDateString()), t.Date()) << t.ToShortDateString();
  }
}

TEST(LocalClockTest, FollowsTheSystemByDefault) {
  LocalClock clock;
  EXPECT_TRUE(clock.FollowsSystem());
  // The system time moves on while the test runs, so the clock's answer is held between two
  // readings. Comparing with a single reading would fail whenever a second ticked over in between.
  DateTime before = LocalClock::SystemNow();
  DateTime now = clock.Now();
  DateTime after = LocalClock::SystemNow();
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);

  clock.Advance(3600);
  DateTime shifted = clock.Now();
  EXPECT_LE(before.AddHours(1), shifted);
  EXPECT_LE(shifted, LocalClock::SystemNow().AddHours(1));
}

TEST(LocalClockTest, StartedAtAMomentItRunsOnWithVirtualTime) {
  double virtualSeconds = 12.0;  // the game had already run before the clock was started
  LocalClock clock;
  // The reading of 12.0 at this call becomes the zero point, so the clock shows the given moment
  // and not one twelve seconds later.
  clock.StartAt(At(2026, 12, 31, 23, 59, 58), [&] { return virtualSeconds; });
  EXPECT_FALSE(clock.FollowsSystem());
  EXPECT_EQ(clock.Now(), At(2026, 12, 31, 23, 59, 58));
  for (int frame = 0; frame < 59; ++frame) virtualSeconds += 1.0 / 60;
  EXPECT_EQ(clock.Now(), At(2026, 12, 31, 23, 59, 58)) << "59 frames are not yet a second";
  // Sixty additions of 1/60 need not make exactly 1 in binary. A clock that cut a tiny shortfall
  // down to whole seconds could still show 58 here.
  virtualSeconds += 1.0 / 60;
  EXPECT_EQ(clock.Now(), At(2026, 12, 31, 23, 59, 59));
  for (int frame = 0; frame < 60; ++frame) virtualSeconds += 1.0 / 60;
  EXPECT_EQ(clock.Now(), At(2027, 1, 1));

  // Set moves the moment but keeps the virtual time source, which is why the 90 seconds added next
  // give 8:01:30.
  clock.Set(At(2027, 3, 1, 8));
  EXPECT_EQ(clock.Now(), At(2027, 3, 1, 8));
  virtualSeconds += 90;
  EXPECT_EQ(clock.Now(), At(2027, 3, 1, 8, 1, 30));
  // The clock keeps fractions but shows whole seconds rounded down: 8:01:30 less half a second is
  // 8:01:29.5, shown as 8:01:29.
  clock.Advance(-0.5);
  EXPECT_EQ(clock.Now(), At(2027, 3, 1, 8, 1, 29));

  clock.FollowSystem();
  EXPECT_TRUE(clock.FollowsSystem());
}

TEST(LocalClockTest, WithoutVirtualTimeItStandsStillUntilAdvanced) {
  LocalClock clock;
  clock.Set(At(2026, 2, 28, 23, 59, 59));
  EXPECT_EQ(clock.Now(), At(2026, 2, 28, 23, 59, 59));
  // Neither step is a full second, so the parts must add up inside the clock. 0.75 and 0.25 are
  // exact in binary and make exactly 1, which carries the clock past the end of February 2026.
  clock.Advance(0.75);
  clock.Advance(0.25);
  EXPECT_EQ(clock.Now(), At(2026, 3, 1));
  clock.Advance(86400.0 * 365);
  EXPECT_EQ(clock.Now(), At(2027, 3, 1));
}

}  // namespace
}  // namespace engine
