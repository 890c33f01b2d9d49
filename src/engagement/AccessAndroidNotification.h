#pragma once
// AccessAndroidNotification: plans the reminders scheduled when the player
// leaves: two about the daily gift and two that suggest a word not yet
// found in the current level, each due at 20:00 local time some days on
// (the configuration's "notification" list gives the days). Their ids are
// kept in the store so the next plan cancels the last one first. Nothing is
// scheduled while the player has switched reminders off. One per run,
// owned by the start-up; the scheduler is the platform's.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"
#include "engine/KeyValueStore.h"
#include "platform/LocalNotificationScheduler.h"

namespace letterfall {

class NotificationAndroid;

class AccessAndroidNotification {
 public:
  static constexpr std::string_view kId1 = "key_invite_notification_id";
  static constexpr std::string_view kId2 = "key_invite_notification_id2";
  static constexpr std::string_view kId3 = "key_invite_notification_id3";
  static constexpr std::string_view kId4Unused = "key_invite_notification_id4";
  static constexpr std::string_view kId5 = "key_invite_notification_id5";
  static constexpr const char* kTitle = "Quillmaze";
  static constexpr int kMessageIcon = 4;
  static constexpr int kReminderHour = 20;

  struct Sources {
    engine::KeyValueStore* store = nullptr;                     // required
    platform::LocalNotificationScheduler* scheduler = nullptr;  // required
    NotificationAndroid* systemNotifications = nullptr;
    std::function<bool()> notificationsOn;        // "notification_setting"
    std::function<engine::DateTime()> now;        // local time
    std::function<std::vector<int>()> afterDays;  // notification[i].after_day
    // The current level's words not found yet, as stored (UnMatchLevelWordString).
    std::function<std::string()> unmatchedWords;
    // The play screen's level words when its record holds the newest level;
    // empty otherwise (then no candidate is dropped).
    std::function<std::vector<std::string>()> levelWords;
    std::function<int(int, int)> randomRange;  // [min, max)
    std::function<std::string(const std::string&, const std::string&)> text;
  };

  explicit AccessAndroidNotification(Sources sources);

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

  Sources sources_;
};

}  // namespace letterfall
