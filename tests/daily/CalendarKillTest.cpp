// Kills a process that keeps completing daily challenges (one calendar save
// per day) at random moments: the calendar file is never half-written or
// empty, and every day whose save had returned is still in it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "DailyFixture.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace letterfall {
namespace {

constexpr int kKills = 120;

// Completes day after day from `first` (days since the start date) and
// reports each day on the pipe once its save has returned.
[[noreturn]] void CompleteUntilKilled(const std::filesystem::path& folder, int first, int ackFd) {
  const engine::DateTime start = testing::Day(2024, 1, 1);
  testing::TestLocale locale;
  DailySave save(folder, locale);
  for (int n = first;; ++n) {
    locale.now = start.AddDays(n);
    save.Init();
    save.RecordTodayStar();
    if (write(ackFd, &n, sizeof n) != sizeof n) _exit(3);
  }
}

int StarredDays(const Calendar& calendar) {
  int days = 0;
  for (const YearBean& year : calendar.Years)
    for (const MonthBean& month : year.Months)
      for (const DayBean& day : month.Days) days += day.stars == 1;
  return days;
}

TEST(CalendarKillTest, TheCalendarFileSurvivesKillsDuringSaves) {
  engine::testing::TempDataFolder folder;
  const std::filesystem::path file = folder.Path() / "CalendarJson_en";
  engine::Random random(20241105);
  int next = 0;
  for (int round = 0; round < kKills; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      engine::Log::SetEchoToStderr(false);
      CompleteUntilKilled(folder.Path(), next, fds[1]);
    }
    close(fds[1]);
    const int acksBeforeKill = random.Range(0, 8);
    int lastAck = next - 1;
    int n = 0;
    for (int i = 0; i < acksBeforeKill && read(fds[0], &n, sizeof n) == sizeof n; ++i) lastAck = n;
    kill(child, SIGKILL);
    while (read(fds[0], &n, sizeof n) == sizeof n) lastAck = n;
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": status " << status;

    if (lastAck < 0 && !std::filesystem::exists(file)) continue;  // killed before any save
    const std::string text = testing::ReadText(file);
    std::string error;
    auto calendar = CalendarJson::Parse(text, &error);
    ASSERT_TRUE(calendar) << "round " << round << ": " << error << " in '" << text << "'";
    // Every acknowledged day is there; the day in flight may be too.
    const int starred = StarredDays(*calendar);
    ASSERT_GE(starred, lastAck + 1) << "round " << round;
    ASSERT_LE(starred, lastAck + 2) << "round " << round;
    next = starred;
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos);
  EXPECT_GT(next, kKills / 2) << "the writer should get some saves done";
}

}  // namespace
}  // namespace letterfall
