/*
 * Keeps the stars and waiting milestone boxes of the calendar in memory and in one JSON file per
 * language. Init reads the file, repairs its order and settles the values the rest relies on:
 * `Current`, the month in view; `now`, the present month; and datenow, the newest day seen.
 * CurrentMonth points into calendarNow, or at detachedMonth_ for a month in view that has no
 * entry, so code that adds months must set it anew. RecordTodayStar and CollectFirstMilestone
 * change the calendar and save at once.
 */
#include "daily/DailySave.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace letterfall {

namespace {

// Writes `text` to a temporary file next to `target`, flushes it to the disk
// and renames it over `target`: a reader sees the old file or the new one,
// never a part of either.
bool WriteAtomically(const std::filesystem::path& target, const std::string& text,
                     std::string* error) {
  // In the same folder as the target, because a rename replaces a file in one step only within one
  // file system.
  const std::filesystem::path temp = target.string() + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = std::strerror(errno);
    return false;
  }
  size_t written = 0;
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      *error = std::strerror(errno);
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    written += static_cast<size_t>(n);
  }
  // Flushed before the rename: otherwise a crash could leave the new name on a file whose contents
  // never reached the disk.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    *error = std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    *error = std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder's entry.
  int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The file is in place by now, so a folder that cannot be opened does not turn the result into a
  // failure.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::string Stamp(const engine::DateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.Year(), t.Month(), t.Day(),
                t.Hour(), t.Minute(), t.Second());
  return text;
}

// Puts a calendar read from the file in time order, one entry per year, month
// and day, without years that hold no month: the code after loading takes the
// last year's last month as the newest. Stars and milestone boxes of repeated
// entries are kept together. True when anything had to change.
bool PutInTimeOrder(Calendar& calendar) {
  bool changed = false;
  auto byYear = [](const YearBean& a, const YearBean& b) { return a.yearNum < b.yearNum; };
  if (!std::is_sorted(calendar.Years.begin(), calendar.Years.end(), byYear)) {
    std::stable_sort(calendar.Years.begin(), calendar.Years.end(), byYear);
    changed = true;
  }
  std::vector<YearBean> years;
  for (YearBean& year : calendar.Years) {
    // Equal years stand side by side after the sort, so looking at the last one kept is enough.
    // Their months are joined here and merged in the pass below: months 3, 1, 3 become 1, 3, 3 and
    // then 1, 3.
    if (!years.empty() && years.back().yearNum == year.yearNum) {
      for (MonthBean& month : year.Months) years.back().Months.push_back(std::move(month));
      changed = true;
    } else {
      years.push_back(std::move(year));
    }
  }
  auto byMonth = [](const MonthBean& a, const MonthBean& b) { return a.MonthNum < b.MonthNum; };
  auto byDay = [](const DayBean& a, const DayBean& b) { return a.Day < b.Day; };
  for (YearBean& year : years) {
    if (!std::is_sorted(year.Months.begin(), year.Months.end(), byMonth)) {
      std::stable_sort(year.Months.begin(), year.Months.end(), byMonth);
      changed = true;
    }
    std::vector<MonthBean> months;
    for (MonthBean& month : year.Months) {
      if (!months.empty() && months.back().MonthNum == month.MonthNum) {
        MonthBean& kept = months.back();
        kept.Days.insert(kept.Days.end(), month.Days.begin(), month.Days.end());
        for (int box : month.collectableMilestones)
          if (std::find(kept.collectableMilestones.begin(), kept.collectableMilestones.end(),
                        box) == kept.collectableMilestones.end())
            kept.collectableMilestones.push_back(box);
        changed = true;
      } else {
        months.push_back(std::move(month));
      }
    }
    for (MonthBean& month : months) {
      if (!std::is_sorted(month.Days.begin(), month.Days.end(), byDay)) {
        std::stable_sort(month.Days.begin(), month.Days.end(), byDay);
        changed = true;
      }
      std::vector<DayBean> days;
      for (const DayBean& day : month.Days) {
        if (!days.empty() && days.back().Day == day.Day) {
          // Stars of a repeated day are not added up: 0 and 1 give 1, and so do 1 and 1.
          days.back().stars = std::max(days.back().stars, day.stars);
          changed = true;
        } else {
          days.push_back(day);
        }
      }
      month.Days = std::move(days);
    }
    year.Months = std::move(months);
  }
  const size_t before = years.size();
  years.erase(std::remove_if(years.begin(), years.end(),
                             [](const YearBean& year) { return year.Months.empty(); }),
              years.end());
  changed = changed || years.size() != before;
  calendar.Years = std::move(years);
  return changed;
}

}  // namespace

DailySave::DailySave(std::filesystem::path dataDir, const Locale& locale)
    : dataDir_(std::move(dataDir)), locale_(locale) {
  Instance = this;
}

// Clears `Instance` only if it is still this one, so destroying an older save does not unhook a
// newer one.
DailySave::~DailySave() {
  if (Instance == this) Instance = nullptr;
}

std::filesystem::path DailySave::path() const {
  return dataDir_ / ("CalendarJson_" + locale_.LanguageCode());
}

// Called with calendarNow already emptied by ReadJson. A second damaged file within the same
// second gets the ending -2, the next one -3, instead of replacing the first.
void DailySave::MoveAside(const std::string& reason) {
  const std::string base = loadedPath_.string() + ".damaged-" + Stamp(locale_.Now());
  std::filesystem::path aside = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(aside, ec) && n < 100; ++n)
    aside = base + "-" + std::to_string(n);
  std::filesystem::rename(loadedPath_, aside, ec);
  engine::LogError("daily save " + loadedPath_.filename().string() + " is damaged (" + reason +
                   "); moved aside as " + aside.filename().string() +
                   " and starting a fresh calendar");
}

void DailySave::ReadJson() {
  calendarNow = Calendar{};
  std::error_code ec;
  if (!std::filesystem::exists(loadedPath_, ec)) return;
  std::ifstream in(loadedPath_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in.good() && !in.eof()) {
    MoveAside("unreadable");
    return;
  }
  const std::string content = text.str();
  // An empty file counts as no save and stays where it is.
  if (content.empty()) return;
  std::string error;
  std::optional<Calendar> parsed = CalendarJson::Parse(content, &error);
  if (!parsed) {
    MoveAside(error);
    return;
  }
  calendarNow = std::move(*parsed);
  if (PutInTimeOrder(calendarNow))
    engine::LogWarning("daily save " + loadedPath_.filename().string() +
                       " held years, months or days out of order, repeated or empty; read in "
                       "time order");
  hasSave_ = true;
}

YearBean* DailySave::FindYear(int year) {
  for (YearBean& bean : calendarNow.Years)
    if (bean.yearNum == year) return &bean;
  return nullptr;
}

void DailySave::Init() {
  // Fixed here for Save, so after a language change this calendar still goes back to the file it
  // came from until the next Init.
  loadedPath_ = path();
  hasSave_ = false;
  ReadJson();
  const engine::DateTime today = locale_.Now().Date();
  const MonthKey present{today.Year(), today.Month()};
  const YearBean* last = calendarNow.Years.empty() ? nullptr : &calendarNow.Years.back();
  if (!hasSave_ || !last || last->Months.empty()) {
    // No save, or one without a month: start at the present month.
    now = Current = present;
    initCurrent();
    if (calendarNow.NewestDate.empty()) calendarNow.NewestDate = today.ToShortDateString();
  } else {
    // With April saved last and June on the clock, `Current` and `now` both become June, and
    // initCurrent adds June without an entry for May.
    Current = {last->yearNum, last->Months.back().MonthNum};
    now = present;
    if (Current < now) {
      Current = now;
    } else {
      now = Current;  // a clock moved back never shows an older month
    }
    initCurrent();
  }
  std::optional<engine::DateTime> newest = engine::DateTime::Parse(calendarNow.NewestDate);
  datenow = newest ? newest->Date() : today;
  // datenow does not fall behind the newest saved date: with the clock set back two days it stays
  // where it was. A date that cannot be parsed is replaced by today.
  if (!newest || datenow < today) {
    datenow = today;
    calendarNow.NewestDate = today.ToShortDateString();
  }
  curMonthDays = engine::DateTime::DaysInMonth(Current.x, Current.y);
  coinMonths_.clear();
  for (const YearBean& year : calendarNow.Years)
    for (const MonthBean& month : year.Months)
      if (!month.collectableMilestones.empty())
        coinMonths_.push_back({year.yearNum, month.MonthNum});
  // Set last; until then Save refuses, so a calendar not yet read cannot overwrite the file.
  loaded_ = true;
}

// Only the present month is added to the calendar when it is missing. Another month in view gets
// detachedMonth_, an empty month outside calendarNow that Save does not write, so leafing through
// the calendar adds no entries.
void DailySave::initCurrent() {
  if (YearBean* year = FindYear(Current.x)) {
    for (MonthBean& month : year->Months) {
      if (month.MonthNum == Current.y) {
        CurrentMonth = &month;
        return;
      }
    }
  }
  if (Current == now) {
    if (YearBean* year = FindYear(Current.x)) {
      CreateNewMonth(year);
    } else {
      CreateNewYear();
    }
    return;
  }
  detachedMonth_ = MonthBean{};
  detachedMonth_.MonthNum = Current.y;
  CurrentMonth = &detachedMonth_;
}

void DailySave::CreateNewYear() {
  calendarNow.Years.push_back(YearBean{Current.x, {}});
  CreateNewMonth(&calendarNow.Years.back());
}

void DailySave::CreateNewMonth(YearBean* year) {
  MonthBean month;
  month.MonthNum = Current.y;
  if (year) {
    year->Months.push_back(std::move(month));
    // Taken after the push, which may move the months and leave older pointers into the list
    // invalid.
    CurrentMonth = &year->Months.back();
  } else {
    detachedMonth_ = std::move(month);
    CurrentMonth = &detachedMonth_;
  }
}

void DailySave::resetCurrent() {
  if (Current == now) return;
  Current = now;
  initCurrent();
}

DayBean& DailySave::GetDayNow() {
  if (calendarNow.Years.empty() || calendarNow.Years.back().Months.empty()) {
    // Only a calendar that was never initialised has no month; give it one.
    Current = now = {datenow.Year(), datenow.Month()};
    initCurrent();
  }
  // The newest month; the month in view if even that could not be made.
  MonthBean& month = !calendarNow.Years.empty() && !calendarNow.Years.back().Months.empty()
                         ? calendarNow.Years.back().Months.back()
                         : *CurrentMonth;
  const int day = datenow.Day();
  // With day 4 stored last and datenow on the 6th, day 6 is added without a star and day 5 gets no
  // entry. The reference returned holds only until the list of days grows again.
  if (month.Days.empty() || month.Days.back().Day != day) month.Days.push_back(DayBean{day, 0});
  return month.Days.back();
}

// Gives -1 for the days of any month but the present one, 1 for a day the month does not have,
// such as 31 in a 30-day month, and otherwise the day's place before, on or after datenow.
int DailySave::CompareNew(int day) const {
  if (now != Current) return -1;
  const auto date = engine::DateTime::FromParts(Current.x, Current.y, day);
  if (!date) return 1;
  return *date < datenow ? -1 : *date == datenow ? 0 : 1;
}

std::array<int, 4> DailySave::MilestoneStars() const {
  return {kFirstMilestones[0], kFirstMilestones[1], kFirstMilestones[2], curMonthDays};
}

int DailySave::StarCount() const {
  int stars = 0;
  if (CurrentMonth)
    for (const DayBean& day : CurrentMonth->Days) stars += day.stars > 0 ? 1 : 0;
  return stars;
}

int DailySave::RecordTodayStar() {
  if (!loaded_) Init();
  // Brings the view back to the present month first, since StarCount and the boxes below work on
  // the month in view.
  resetCurrent();
  const int before = StarCount();
  DayBean& today = GetDayNow();
  int reached = -1;
  if (today.stars == 0) {
    today.stars = 1;
    const auto milestones = MilestoneStars();
    for (int i = 0; i < 4; ++i) {
      // The test is for an exact hit, so a box is given only by the star that reaches it: with a
      // milestone of 10, 9 stars before this one match and 10 do not. A second win on the same day
      // finds the star already set and returns -1.
      if (before + 1 != milestones[i]) continue;
      auto& boxes = CurrentMonth->collectableMilestones;
      if (std::find(boxes.begin(), boxes.end(), i) == boxes.end()) boxes.push_back(i);
      setCoinmonth();
      reached = i;
      break;
    }
  }
  Save();
  return reached;
}

int DailySave::CollectFirstMilestone() {
  if (!CurrentMonth || Current != now || CurrentMonth->collectableMilestones.empty()) return -1;
  const int index = CurrentMonth->collectableMilestones.front();
  // The box leaves the list before its index is returned, so a second call gets the next one or
  // -1.
  CurrentMonth->collectableMilestones.erase(CurrentMonth->collectableMilestones.begin());
  if (CurrentMonth->collectableMilestones.empty()) removeCoinmonth();
  Save();
  return index;
}

void DailySave::setCoinmonth() {
  if (std::find(coinMonths_.begin(), coinMonths_.end(), now) == coinMonths_.end())
    coinMonths_.push_back(now);
}

void DailySave::removeCoinmonth() {
  coinMonths_.erase(std::remove(coinMonths_.begin(), coinMonths_.end(), Current),
                    coinMonths_.end());
}

bool DailySave::Save() {
  if (!loaded_) return false;
  std::error_code ec;
  // A failure to create the folder is not looked at here; the write that follows then fails and
  // reports it.
  std::filesystem::create_directories(loadedPath_.parent_path(), ec);
  std::string error;
  if (!WriteAtomically(loadedPath_, CalendarJson::Write(calendarNow), &error)) {
    engine::LogError("daily save: cannot write " + loadedPath_.filename().string() + ": " + error);
    return false;
  }
  return true;
}

}  // namespace letterfall
