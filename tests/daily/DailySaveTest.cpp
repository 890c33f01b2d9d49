// The calendar file: what a first visit writes, how completions add days
// and reach milestones, where a save goes after a language change, what a
// clock moved back shows, and what happens to a damaged file.
#include <gtest/gtest.h>

#include "DailyFixture.h"

namespace letterfall {
namespace {

using testing::DailyFixture;
using testing::Day;
using testing::ReadText;

// The tests drive DailySave through DailyFixture, which gives each one its own folder and a clock
// that starts at 5 November 2024, and compare both the object's state and the text of the file.
// CompleteOn sets the clock, calls Init and resetCurrent, then records the star and returns the
// index of the milestone just reached, or -1. Restart drops the save object, so whatever is seen
// after it must have come from disk.
TEST(DailySave, FirstVisitWritesTheMonthAtTheFirstSave) {
  DailyFixture f;
  f.save->Init();
  EXPECT_FALSE(std::filesystem::exists(f.File())) << "nothing is written before Save";
  EXPECT_EQ(f.save->curMonthDays, 30);
  EXPECT_EQ(f.save->GetNowDay(), 5);
  ASSERT_TRUE(f.save->Save());
  // The whole text is compared, so key order, spacing and the empty arrays are all part of the
  // format being held fixed.
  EXPECT_EQ(ReadText(f.File()),
            R"({"Years":[{"yearNum":2024,"Months":[{"MonthNum":11,"Days":[],"Getxing":[]}]}],)"
            R"("NewestDate":"11/5/2024"})");
  // A finished save leaves no temporary file beside the calendar.
  EXPECT_FALSE(std::filesystem::exists(f.File().string() + ".tmp"));
}

TEST(DailySave, CompletionsAddDaysAndTheSecondStarReachesTheFirstMilestone) {
  DailyFixture f;
  // One star is short of the first milestone, which takes two.
  EXPECT_EQ(f.CompleteOn(Day(2024, 11, 5)), -1);
  EXPECT_EQ(ReadText(f.File()),
            R"({"Years":[{"yearNum":2024,"Months":[{"MonthNum":11,"Days":[{"Day":5,"xing":1}],)"
            R"("Getxing":[]}]}],"NewestDate":"11/5/2024"})");
  // The star of the 5th now has to come from the file; without it the 7th would be star one and
  // return -1.
  f.Restart();
  EXPECT_EQ(f.CompleteOn(Day(2024, 11, 7)), 0);
  EXPECT_EQ(f.save->GetCurrentMonth().collectableMilestones, (std::vector<int>{0}));
  // A second completion of the same day neither adds a star nor a box.
  EXPECT_EQ(f.save->RecordTodayStar(), -1);
  EXPECT_EQ(f.save->StarCount(), 2);
  f.Restart();
  f.save->Init();
  // Read back after another restart: the repeated completion added no third day to the file
  // either.
  EXPECT_EQ(f.save->GetCurrentMonth().Days.size(), 2u);
  // November is listed because its box has been reached but not collected.
  EXPECT_EQ(f.save->MonthsWithCoins(), (std::vector<MonthKey>{{2024, 11}}));
}

TEST(DailySave, AThirtyOneDayMonthReachesItsMilestonesAtTwoTenTwentyAndEveryDay) {
  DailyFixture f;
  std::vector<std::pair<int, int>> reached;  // (day, milestone)
  for (int day = 1; day <= 31; ++day) {
    int milestone = f.CompleteOn(Day(2025, 1, day));
    // The result is -1 on days that reach nothing; index 0 is already a milestone, hence the test
    // for >= 0.
    if (milestone >= 0) reached.emplace_back(day, milestone);
  }
  // The last threshold is the length of the month, 31 for January.
  EXPECT_EQ(f.save->MilestoneStars(), (std::array<int, 4>{2, 10, 20, 31}));
  // Every day from the 1st is completed, so the day number equals the star count: the 10th brings
  // star ten and milestone 1.
  EXPECT_EQ(reached, (std::vector<std::pair<int, int>>{{2, 0}, {10, 1}, {20, 2}, {31, 3}}));
  EXPECT_EQ(f.save->GetCurrentMonth().collectableMilestones, (std::vector<int>{0, 1, 2, 3}));
}

TEST(DailySave, ANewMonthStartsItsOwnRecordAndCollectingTakesTheFirstBox) {
  DailyFixture f;
  f.CompleteOn(Day(2024, 11, 29));
  // The second star of November, which puts box 0 into that month's record.
  f.CompleteOn(Day(2024, 11, 30));
  f.CompleteOn(Day(2024, 12, 1));
  EXPECT_EQ(f.save->GetCurrent(), (MonthKey{2024, 12}));
  EXPECT_EQ(f.save->StarCount(), 1);
  // December is the shown month and has one star, so the call returns -1 even though November
  // still holds a box.
  EXPECT_EQ(f.save->CollectFirstMilestone(), -1) << "December has no box yet";
  f.CompleteOn(Day(2025, 1, 1));
  // The first completion in 2025 opens a second year; the size is asserted because Years[1] is
  // read next.
  ASSERT_EQ(f.save->Data().Years.size(), 2u);
  EXPECT_EQ(f.save->Data().Years[1].yearNum, 2025);
  // November's box stays in the file; only the shown month's boxes are collected.
  EXPECT_EQ(f.save->Data().Years[0].Months[0].collectableMilestones, (std::vector<int>{0}));
}

TEST(DailySave, AClockMovedBackNeverShowsAnOlderMonthOrDay) {
  DailyFixture f;
  f.CompleteOn(Day(2024, 12, 3));
  f.Restart();
  // Two weeks earlier than the newest date in the file, 3 December.
  f.now = Day(2024, 11, 20);
  f.save->Init();
  EXPECT_EQ(f.save->GetCurrent(), (MonthKey{2024, 12}));
  EXPECT_EQ(f.save->Getnow(), (MonthKey{2024, 12}));
  // The day follows the newest saved date as well: 3, not the clock's 20.
  EXPECT_EQ(f.save->GetNowDay(), 3);
  // The sign places a day against day 3: before it -1, the same day 0, after it 1.
  EXPECT_EQ(f.save->CompareNew(2), -1);
  EXPECT_EQ(f.save->CompareNew(3), 0);
  EXPECT_EQ(f.save->CompareNew(4), 1);
  EXPECT_EQ(f.save->StarCount(), 1);
}

TEST(DailySave, ASaveGoesToTheFileItWasLoadedFromAfterALanguageChange) {
  DailyFixture f;
  f.CompleteOn(Day(2024, 11, 5));
  f.language = "de";
  // No Init has run since the language changed, so the loaded path is still the English file and
  // the save goes there.
  ASSERT_TRUE(f.save->Save());
  EXPECT_FALSE(std::filesystem::exists(f.File("de"))) << "English days written as German ones";
  // Init asks for the language again; there is no German file yet, so the star count starts at 0.
  f.save->Init();  // the calendar shown again: German now
  EXPECT_EQ(f.save->LoadedPath(), f.File("de"));
  EXPECT_EQ(f.save->StarCount(), 0);
  f.save->Save();
  // Both files are checked, since a mix-up could lose the English day or copy it into the German
  // calendar.
  EXPECT_NE(ReadText(f.File("en")).find(R"("Day":5)"), std::string::npos);
  EXPECT_EQ(ReadText(f.File("de")).find(R"("Day")"), std::string::npos);
}

TEST(DailySave, ADamagedFileIsMovedAsideAndAFreshCalendarStarts) {
  struct Case {
    const char* name;
    std::string text;
  };
  // The first text is cut off inside a key; the others are well-formed JSON with a value that
  // cannot be used, such as day 40, or box 9 where the milestone indexes run from 0 to 3.
  const Case cases[] = {
      {"half written", R"({"Years":[{"yearNum":2024,"Months":[{"MonthNum":11,"Da)"},
      {"wrong type", R"({"Years":"none","NewestDate":"11/5/2024"})"},
      {"day out of range", R"({"Years":[{"yearNum":2024,"Months":[{"MonthNum":11,)"
                           R"("Days":[{"Day":40,"xing":1}],"Getxing":[]}]}],"NewestDate":"x"})"},
      {"box out of range", R"({"Years":[{"yearNum":2024,"Months":[{"MonthNum":11,)"
                           R"("Days":[],"Getxing":[9]}]}],"NewestDate":"11/5/2024"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DailyFixture f;
    // The temporary stream closes at the end of the statement, so the text is on disk before Init
    // reads it.
    std::ofstream(f.File(), std::ios::binary) << c.text;
    f.save->Init();
    EXPECT_EQ(f.save->StarCount(), 0);
    EXPECT_EQ(f.save->GetCurrent(), (MonthKey{2024, 11}));
    int aside = 0;
    // Only the start of the name is compared, because more text follows the dash.
    for (const auto& entry : std::filesystem::directory_iterator(f.folder.Path()))
      if (entry.path().filename().string().rfind("CalendarJson_en.damaged-", 0) == 0) {
        ++aside;
        EXPECT_EQ(ReadText(entry.path()), c.text) << "the damaged file is kept as it was";
      }
    EXPECT_EQ(aside, 1);
    // The move leaves the usual name free, and Init does not write a new calendar there; the Save
    // below does.
    EXPECT_FALSE(std::filesystem::exists(f.File()));
    f.save->Save();
    EXPECT_TRUE(CalendarJson::Parse(ReadText(f.File())).has_value());
  }
}

// Files that parse but are out of shape: kept (not moved aside), read in time
// order, and today's star lands in today's month.
TEST(DailySave, ACalendarOutOfOrderOrWithAnEmptyYearIsReadInTimeOrder) {
  struct Case {
    const char* name;
    std::string text;
  };
  // In both texts the last element is misleading: a 2023 without months in the first, a second
  // 2024 ending in October in the second. Taking the last year and month as the newest would fail
  // or put the star in the wrong place.
  const Case cases[] = {
      {"last year without months",
       R"({"Years":[{"yearNum":2024,"Months":[{"MonthNum":10,"Days":[{"Day":3,"xing":1}],)"
       R"("Getxing":[]}]},{"yearNum":2023,"Months":[]}],"NewestDate":"11/1/2024"})"},
      {"years and months out of order, a month repeated",
       R"({"Years":[{"yearNum":2024,"Months":[{"MonthNum":11,"Days":[],"Getxing":[]},)"
       R"({"MonthNum":10,"Days":[{"Day":3,"xing":1}],"Getxing":[]}]},)"
       R"({"yearNum":2023,"Months":[{"MonthNum":12,"Days":[{"Day":9,"xing":1}],"Getxing":[]}]},)"
       R"({"yearNum":2024,"Months":[{"MonthNum":10,"Days":[{"Day":3,"xing":1}],"Getxing":[]}]}],)"
       R"("NewestDate":"11/1/2024"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DailyFixture f;
    std::ofstream(f.File(), std::ios::binary) << c.text;
    f.CompleteOn(Day(2024, 11, 5));
    EXPECT_EQ(f.save->GetCurrent(), (MonthKey{2024, 11}));
    EXPECT_EQ(f.save->StarCount(), 1) << "today's star is in November";
    // Read back from the file, so it is the written order that is checked and not just the one in
    // memory.
    const Calendar saved = *CalendarJson::Parse(ReadText(f.File()));
    const YearBean& last = saved.Years.back();
    EXPECT_EQ(last.yearNum, 2024);
    // October and November only: the two 2024 records and their repeated October have become one
    // of each. The size is asserted before both months are indexed.
    ASSERT_EQ(last.Months.size(), 2u);
    EXPECT_EQ(last.Months[0].MonthNum, 10);
    // Both copies of October hold 3 October, and merging them must not count that star twice.
    EXPECT_EQ(last.Months[0].Days.size(), 1u) << "October's star kept once";
    EXPECT_EQ(last.Months[1].MonthNum, 11);
    // The first text's empty 2023 is gone, while the second text's 2023 stays because it has a
    // December.
    for (const YearBean& year : saved.Years) EXPECT_FALSE(year.Months.empty());
  }
}

TEST(DailySave, AnEmptyFileIsAFreshCalendar) {
  DailyFixture f;
  // Opening the stream creates the file with no bytes in it, which is a different start from
  // having no file.
  std::ofstream(f.File(), std::ios::binary) << "";
  f.save->Init();
  // With no saved date to go by, the month comes from the clock.
  EXPECT_EQ(f.save->GetCurrent(), (MonthKey{2024, 11}));
  EXPECT_EQ(f.save->GetCurrentMonth().Days.size(), 0u);
}

}  // namespace
}  // namespace letterfall
