#pragma once
// DailySave: the calendar of the daily challenge, one file per language
// ("CalendarJson_" + code in the data folder). Loaded by Init() whenever the
// calendar shows or a daily start runs, changed in memory, written only by
// Save(). A save goes to the file it was loaded from, so a language change
// between the two never writes one language's calendar over another's. The
// write is atomic (a temporary file renamed over the old one); a damaged file
// is moved aside with a log line and a fresh calendar starts. Neither the
// month shown nor "today" ever goes back behind the newest saved date, so a
// clock moved back cannot reopen an older day. One instance for the run,
// owned by the daily wiring; registered as DailySave::Instance for the dump.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "daily/DailyRecords.h"
#include "engine/DateTime.h"

namespace letterfall {

class DailySave {
 public:
  // Where the calendar stands: the local time and the language whose
  // calendar shows; it outlives the save.
  class Locale {
   public:
    virtual ~Locale() = default;
    virtual engine::DateTime Now() const = 0;
    virtual std::string LanguageCode() const = 0;  // "en", "de", ...
  };

  // Stars of the four month milestones; the last is the month's day count.
  static constexpr std::array<int, 3> kFirstMilestones = {2, 10, 20};

  DailySave(std::filesystem::path dataDir, const Locale& locale);
  ~DailySave();
  DailySave(const DailySave&) = delete;
  DailySave& operator=(const DailySave&) = delete;

  static inline DailySave* Instance = nullptr;

  // Loads the current language's file (or starts a fresh calendar), places
  // the shown month and today, and counts the shown month's days.
  void Init();
  bool Loaded() const { return loaded_; }
  // Writes the calendar to the file it was loaded from; false (logged) when
  // the file could not be written. Nothing before the first Init().
  bool Save();
  void resetCurrent();
  void initCurrent();
  // Today's entry in the newest month, appended (not starred) when missing.
  DayBean& GetDayNow();
  // -1: `day` of the shown month is before today (or another month is
  // shown), 0: today, 1: later.
  int CompareNew(int day) const;
  // Marks today's star in the shown month. When the star is new and brings
  // the month to a milestone, that milestone's box becomes collectable.
  // Then saves. Returns the milestone reached, or -1.
  int RecordTodayStar();
  // Takes the first collectable box of the shown month off its list and
  // saves; returns its index, or -1 when none is collectable.
  int CollectFirstMilestone();

  void setCoinmonth();
  void removeCoinmonth();
  const std::vector<MonthKey>& MonthsWithCoins() const { return coinMonths_; }

  // The milestone star counts {2, 10, 20, days of the shown month}.
  std::array<int, 4> MilestoneStars() const;
  // Starred days of the shown month.
  int StarCount() const;

  // The file of the current language, and the one the calendar came from.
  std::filesystem::path path() const;
  const std::filesystem::path& LoadedPath() const { return loadedPath_; }
  int GetNowDay() const { return datenow.Day(); }
  MonthKey Getnow() const { return now; }
  MonthKey GetCurrent() const { return Current; }
  MonthBean& GetCurrentMonth() { return *CurrentMonth; }
  const Calendar& Data() const { return calendarNow; }

  int curMonthDays = 0;
  MonthKey now;
  MonthKey Current;
  engine::DateTime datenow;

 private:
  void ReadJson();
  void MoveAside(const std::string& reason);
  void CreateNewYear();
  void CreateNewMonth(YearBean* year);
  YearBean* FindYear(int year);

  std::filesystem::path dataDir_;
  const Locale& locale_;
  Calendar calendarNow;
  MonthBean* CurrentMonth = nullptr;
  MonthBean detachedMonth_;  // a shown month that is not part of the save
  std::vector<MonthKey> coinMonths_;
  std::filesystem::path loadedPath_;
  bool loaded_ = false;
  bool hasSave_ = false;
};

}  // namespace letterfall
