/*
 * Plans up to four reminders from the configured days, the stored unfound words and the local
 * clock. UpdateTasks stops at once when the player's switch is off and otherwise hands on to
 * UpdateInviteTask, which cancels by the stored ids, works out the delays, schedules the texts and
 * writes the new ids back. That order matters, because the old ids are replaced at the end. The
 * static helpers settle the words and the base delay from their arguments alone, without touching
 * the members.
 */
#include "engagement/AccessAndroidNotification.h"

#include <algorithm>

#include "content/Utf8Text.h"
#include "engagement/NotificationAndroid.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"

namespace letterfall {

namespace {

constexpr double kDay = 24 * 60 * 60;

// Fills only the first {0}; a text without one comes back unchanged.
std::string WithWord(std::string text, const std::string& word) {
  size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, word);
  return text;
}

}  // namespace

AccessAndroidNotification::AccessAndroidNotification(
    engine::KeyValueStore& store, platform::LocalNotificationScheduler& scheduler,
    NotificationAndroid& systemNotifications, ReminderFacts& facts, ReminderContext& context)
    : store_(store),
      scheduler_(scheduler),
      systemNotifications_(systemNotifications),
      facts_(facts),
      context_(context) {}

// An empty result switches the filter in Candidates off instead of removing every word. With
// unlock level 12 and last playing level 5, the record belongs to another level than the stored
// words, so it is not used.
std::vector<std::string> AccessAndroidNotification::TrustedLevelWords(const ReminderFacts& facts) {
  if (facts.UnlockLevel() != facts.LastPlayingLevel()) return {};
  return facts.RecordedLevelWords();
}

// Exactly 20:00 already counts as passed, so the result is above zero: 18:30 gives 5400 seconds,
// and 20:00 leads to the next evening.
double AccessAndroidNotification::BaseDelay(const engine::DateTime& now) {
  engine::DateTime evening = now.Date().AddHours(kReminderHour);
  if (now.SecondsSince(evening) >= 0) evening = evening.AddDays(1);
  return static_cast<double>(evening.SecondsSince(now));
}

std::vector<std::string> AccessAndroidNotification::Candidates(
    const std::string& unmatched, const std::vector<std::string>& levelWords) {
  std::vector<std::string> words;
  size_t start = 0;
  // The test allows start to equal the size, which happens after a trailing comma: "cat," leaves
  // start at 4, where substr is still legal and yields an empty piece that is dropped.
  while (!unmatched.empty() && start <= unmatched.size()) {
    size_t comma = unmatched.find(',', start);
    std::string word =
        unmatched.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!word.empty()) words.push_back(word);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (levelWords.empty()) return words;
  std::vector<std::string> upperLevel;
  for (const std::string& word : levelWords) upperLevel.push_back(ToUpperUtf8(word));
  // Both sides are compared in upper case, but the words that stay keep their stored spelling.
  words.erase(std::remove_if(words.begin(), words.end(),
                             [&](const std::string& word) {
                               return std::find(upperLevel.begin(), upperLevel.end(),
                                                ToUpperUtf8(word)) == upperLevel.end();
                             }),
              words.end());
  return words;
}

std::string AccessAndroidNotification::Text(const std::string& key,
                                            const std::string& fallback) const {
  return context_.Text(key, fallback);
}

int AccessAndroidNotification::Schedule(double delay, const std::string& text) {
  return scheduler_.Schedule(delay, kTitle, text, SmallIconColor(), kMessageIcon);
}

void AccessAndroidNotification::UpdateTasks() {
  if (!facts_.NotificationsOn()) return;
  UpdateInviteTask();
}

void AccessAndroidNotification::UpdateInviteTask() {
  engine::KeyValueStore& store = store_;
  const std::string_view keys[] = {kId1, kId2, kId3, kId5};
  int ids[4];
  for (int i = 0; i < 4; ++i) ids[i] = store.GetInt(keys[i], -1);
  // The first id stands for the whole plan: the first reminder needs no candidate word, so each
  // completed plan schedules it. The default of -1 means nothing has been planned yet.
  if (ids[0] > 0)
    for (int id : ids) scheduler_.Cancel(id);

  std::vector<int> days = facts_.AfterDays();
  // The delays index the first four days, so a shorter list must stop here; the earlier plan has
  // been cancelled by then.
  if (days.size() < 4) {
    engine::LogWarning("notifications: the configuration lists " + std::to_string(days.size()) +
                       " reminder days, four are needed; none scheduled");
    return;
  }
  const engine::DateTime now = context_.Now();
  const double t = BaseDelay(now);
  // Day 1 means the next 20:00, hence the minus one. At 18:30 a day of 3 gives 5400 + 2 * 86400 =
  // 178200 seconds.
  auto delay = [&](int i) { return t + (days[static_cast<size_t>(i)] - 1) * kDay; };

  ids[0] = Schedule(delay(0),
                    Text("NotificationContent1", "It's official! Your daily gift has arrived!"));
  std::vector<std::string> candidates =
      Candidates(facts_.UnmatchedWords(), TrustedLevelWords(facts_));
  if (!candidates.empty()) {
    auto pick = [&] {
      int count = static_cast<int>(candidates.size());
      int index = context_.RandomRange(0, count);
      // The clamp keeps the index inside the list whatever the draw returns. Each reminder draws
      // separately, so both can suggest the same word.
      return candidates[static_cast<size_t>(std::clamp(index, 0, count - 1))];
    };
    ids[1] =
        Schedule(delay(1), WithWord(Text("NotificationContent2",
                                         "Is it driving you nuts? You might try the word {0}!"),
                                    pick()));
    ids[2] =
        Schedule(delay(2), WithWord(Text("NotificationContent3", "Try the word {0}!"), pick()));
  }
  ids[3] =
      Schedule(delay(3), Text("NotificationContent4", "Hurry! Be the first to open a daily gift."));
  // The ids are written in one transaction because the next plan reads them as one set.
  store.Transaction([&] {
    for (int i = 0; i < 4; ++i) store.SetInt(keys[i], ids[i]);
  });
}

// Leaves the stored ids as they are, so the next UpdateInviteTask passes them to Cancel once more.
void AccessAndroidNotification::CancelNotification() {
  scheduler_.CancelAll();
  systemNotifications_.CancelAll();
}

}  // namespace letterfall
