// The reminder plan when the player leaves: two daily-gift reminders and
// two word suggestions at 20:00 some days on, none with the switch off, the
// last plan cancelled first; and the desktop scheduler's file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../engine/TempDataFolder.h"
#include "engagement/AccessAndroidNotification.h"
#include "engagement/NotificationAndroid.h"
#include "engine/MemoryStore.h"
#include "platform/DesktopNotificationScheduler.h"

namespace letterfall {
namespace {

using engine::DateTime;

// A moment in March 2026. The parts must form a real date and time, because the result is
// dereferenced without a check.
DateTime At(int day, int hour, int minute = 0) {
  return *DateTime::FromParts(2026, 3, day, hour, minute);
}

// The game as the reminders read it: fields the tests set.
struct Facts : ReminderFacts {
  bool NotificationsOn() const override { return on; }
  std::vector<int> AfterDays() const override { return days; }
  std::string UnmatchedWords() const override { return unmatched; }
  int UnlockLevel() const override { return unlock; }
  int LastPlayingLevel() const override { return lastPlayed; }
  std::vector<std::string> RecordedLevelWords() const override { return levelWords; }

  bool on = true;
  std::vector<int> days = {1, 2, 3, 7};
  std::string unmatched = "SAW,WAS";
  int unlock = 4, lastPlayed = 4;
  std::vector<std::string> levelWords;
};

// The test's clock, fallback texts, the low end of every draw.
struct Context : ReminderContext {
  explicit Context(const DateTime& now) : now(now) {}
  DateTime Now() const override { return now; }
  std::string Text(const std::string&, const std::string& fallback) const override {
    return fallback;
  }
  // With the low end drawn each time, the choice of words and texts is fixed: "SAW,WAS" gives SAW.
  int RandomRange(int lo, int) override { return lo; }
  // A reference to the fixture's clock, so a test that assigns a new time changes it here as well.
  const DateTime& now;
};

// Joins the real planner and the real desktop scheduler over a clock, facts and draws that the
// test controls. Expectations read the scheduler's pending list, in the order it gives.
class Reminders : public ::testing::Test {
 protected:
  // The scheduler asks for the time through this lambda on each call, so it and the context share
  // one clock.
  Reminders() : scheduler(data.Path(), [this] { return now; }), system(&scheduler) {}

  // Builds a new planner on each call, as a restarted game would. Whatever links one plan to the
  // next must therefore lie in the store or the scheduler. The days are set again each time, so a
  // change to facts.days does not outlast the next call.
  AccessAndroidNotification Plan(std::vector<int> days = {1, 2, 3, 7}) {
    facts.days = std::move(days);
    return AccessAndroidNotification(store, scheduler, system, facts, context);
  }
  std::vector<std::string> Dues() const {
    std::vector<std::string> out;
    for (const auto& item : scheduler.PendingNotifications())
      out.push_back(item.dueAt.ToIsoString());
    return out;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& item : scheduler.PendingNotifications()) out.push_back(item.text);
    return out;
  }

  engine::testing::TempDataFolder data;
  engine::MemoryStore store;
  DateTime now = At(10, 19);
  platform::DesktopNotificationScheduler scheduler;
  NotificationAndroid system;
  Facts facts;
  Context context{now};
  // Short names for fields of facts, which must be declared before them.
  bool& on = facts.on;
  std::string& unmatched = facts.unmatched;
  std::vector<std::string>& levelWords = facts.levelWords;
};

TEST_F(Reminders, FourRemindersAtEightInTheEveningOnTheConfiguredDays) {
  Plan().UpdateTasks();
  // Day 1 means the next 20:00, not a full day later: from 19:00 on the 10th, days 1, 2, 3 and 7
  // fall on the 10th, 11th, 12th and 16th.
  EXPECT_EQ(Dues(), (std::vector<std::string>{"2026-03-10T20:00:00", "2026-03-11T20:00:00",
                                              "2026-03-12T20:00:00", "2026-03-16T20:00:00"}));
  // The gift texts take the first and last day, the word suggestions the two between. Other tests
  // rely on this order when they read Texts()[2].
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "It's official! Your daily gift has arrived!",
                         "Is it driving you nuts? You might try the word SAW!", "Try the word SAW!",
                         "Hurry! Be the first to open a daily gift."}));
  const auto& first = scheduler.PendingNotifications().front();
  EXPECT_EQ(first.title, "Letterfall");
  EXPECT_EQ(first.icon, 4);
  EXPECT_FLOAT_EQ(first.color.g, 0.6f);
  // From 19:00 to 20:00 is 3600 seconds.
  EXPECT_EQ(first.delaySeconds, 3600);
}

TEST_F(Reminders, TheEveningIsTomorrowsFromEightOn) {
  // 20:00 sharp already counts as past and moves to the next day, while 19:59 still gets the same
  // evening. The last case carries the date over the end of the month.
  const std::pair<DateTime, const char*> cases[] = {
      {At(10, 21, 30), "2026-03-11T20:00:00"},
      {At(10, 20, 0), "2026-03-11T20:00:00"},
      {At(10, 19, 59), "2026-03-10T20:00:00"},
      {At(31, 22), "2026-04-01T20:00:00"},
  };
  for (const auto& [when, due] : cases) {
    // Both the planner and the scheduler see the new time, and the list is emptied so that front()
    // is the reminder just planned.
    now = when;
    scheduler.CancelAll();
    Plan().UpdateInviteTask();
    EXPECT_EQ(Dues().front(), due) << when.ToIsoString();
  }
}

TEST_F(Reminders, WordSuggestionsNeedAWordOfTheLevelStillToFind) {
  // With no word on record the two suggestions are left out altogether, not sent with a gap in the
  // text.
  unmatched = "";
  Plan().UpdateTasks();
  EXPECT_EQ(Dues().size(), 2u) << "only the daily-gift reminders";
  scheduler.CancelAll();
  // OLD is not among the words of the level, so the first word left to draw is ARE.
  unmatched = "OLD,ARE";
  levelWords = {"ARE", "ERA", "EAR"};  // the level on the play screen
  Plan().UpdateTasks();
  EXPECT_EQ(Texts()[2], "Try the word ARE!") << "a word of another level is dropped";
  scheduler.CancelAll();
  // The last level played, 2, now differs from the unlocked level, 4. The words on the play screen
  // then say nothing about the record, so it is used unfiltered and OLD comes first again.
  facts.lastPlayed = 2;  // an older level was replayed: the record is not the stored level's
  Plan().UpdateTasks();
  EXPECT_EQ(Texts()[2], "Try the word OLD!") << "the record of another level drops nothing";
}

TEST_F(Reminders, NothingWithTheSwitchOffAndOneSetAtATime) {
  on = false;
  Plan().UpdateTasks();
  EXPECT_TRUE(scheduler.PendingNotifications().empty());
  on = true;
  Plan().UpdateTasks();
  Plan().UpdateTasks();  // left twice without coming back: the first plan is replaced
  EXPECT_EQ(scheduler.PendingNotifications().size(), 4u);
  // The id stored under this key is that of the last reminder planned, taken from the second plan
  // and not the replaced one.
  EXPECT_EQ(store.GetInt(AccessAndroidNotification::kId5),
            scheduler.PendingNotifications().back().id);
  Plan().CancelNotification();  // back in the game
  EXPECT_TRUE(scheduler.PendingNotifications().empty());
  std::ifstream in(scheduler.FilePath());
  std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Cancelling rewrites the file with an empty list and does not delete it, so a reader always
  // finds valid JSON.
  EXPECT_EQ(file, "{\"notifications\": []}\n");
}

TEST_F(Reminders, TheFileListsEachReminderWithItsTextEscaped) {
  // 90 seconds after 19:00:00 is 19:01:30. In the file the quotes gain a backslash and the line
  // break becomes the two characters \n.
  scheduler.Schedule(90, "Quillmaze", "Say \"hi\"\n", engine::Color(0, 0.6f, 1), 4);
  std::ifstream in(scheduler.FilePath());
  std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(file.find("\"text\": \"Say \\\"hi\\\"\\n\""), std::string::npos) << file;
  EXPECT_NE(file.find("\"due\": \"2026-03-10T19:01:30\""), std::string::npos) << file;
}

}  // namespace
}  // namespace letterfall
