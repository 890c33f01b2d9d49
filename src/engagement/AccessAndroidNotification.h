#pragma once
// AccessAndroidNotification: plans the reminders scheduled when the player
// leaves: two about the daily gift and two that suggest a word not yet
// found in the current level, each due at 20:00 local time some days on
// (the configuration's "notification" list gives the days). Their ids are
// kept in the store so the next plan cancels the last one first. Nothing is
// scheduled while the player has switched reminders off. What it reads of
// the game comes through ReminderFacts, the clock, texts and random draw
// through ReminderContext. One per run, owned by the start-up; the store,
// the scheduler and the system's notifications (the platform's), the facts
// and the context outlive it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"
#include "engine/KeyValueStore.h"
#include "platform/LocalNotificationScheduler.h"

namespace letterfall {

class NotificationAndroid;

// What the reminders read of the game when they are planned.
class ReminderFacts {
 public:
  virtual ~ReminderFacts() = default;
  virtual bool NotificationsOn() const = 0;  // the player's switch
  virtual std::vector<int> AfterDays()
      const = 0;  // notification[i].after_day; none before the configuration
  // The current level's words not found yet, as stored (UnMatchLevelWordString).
  virtual std::string UnmatchedWords() const = 0;
  virtual int UnlockLevel() const = 0;
  virtual int LastPlayingLevel() const = 0;
  // The play screen's record of its level's words (empty before it is built).
  virtual std::vector<std::string> RecordedLevelWords() const = 0;
};

// The local clock, the language's texts and the random draw of the plans.
class ReminderContext {
 public:
  virtual ~ReminderContext() = default;
  virtual engine::DateTime Now() const = 0;  // local time
  virtual std::string Text(const std::string& key, const std::string& fallback) const = 0;
  virtual int RandomRange(int lo, int hi) = 0;  // [lo, hi)
};

class AccessAndroidNotification {
 public:
  static constexpr std::string_view kId1 = "key_invite_notification_id";
  static constexpr std::string_view kId2 = "key_invite_notification_id2";
  static constexpr std::string_view kId3 = "key_invite_notification_id3";
  static constexpr std::string_view kId4Unused = "key_invite_notification_id4";
  static constexpr std::string_view kId5 = "key_invite_notification_id5";
  static constexpr const char* kTitle = "Letterfall";
  static constexpr int kMessageIcon = 4;
  static constexpr int kReminderHour = 20;

  AccessAndroidNotification(engine::KeyValueStore& store,
                            platform::LocalNotificationScheduler& scheduler,
                            NotificationAndroid& systemNotifications, ReminderFacts& facts,
                            ReminderContext& context);

  // The level words that weed the candidates: the play screen's record when
  // it holds the newest level (the one the stored words belong to), else none.
  static std::vector<std::string> TrustedLevelWords(const ReminderFacts& facts);

  static engine::Color SmallIconColor() { return engine::Color(0.0f, 0.6f, 1.0f); }
  // Seconds from `now` to the next 20:00 (today, or tomorrow from 20:00 on).
  static double BaseDelay(const engine::DateTime& now);
  // The candidate words: the stored unfound words, less any that are not
  // words of the level in play (when those are known).
  static std::vector<std::string> Candidates(const std::string& unmatched,
                                             const std::vector<std::string>& levelWords);

  void UpdateTasks();
  void UpdateInviteTask();
  void CancelNotification();

 private:
  std::string Text(const std::string& key, const std::string& fallback) const;
  int Schedule(double delay, const std::string& text);

  engine::KeyValueStore& store_;
  platform::LocalNotificationScheduler& scheduler_;
  NotificationAndroid& systemNotifications_;
  ReminderFacts& facts_;
  ReminderContext& context_;
};

}  // namespace letterfall
