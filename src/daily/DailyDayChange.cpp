/*
 * Compares the stored start date with today as whole days and, by the outcome, clears the daily
 * keys, marks the challenges done or changes nothing.
 */
#include "daily/DailyDayChange.h"

#include "content/LanguageType.h"
#include "progress/ProgressKeys.h"

namespace letterfall {

void DailyDayChange::DailyDataInit(engine::KeyValueStore& store, engine::DateTime now,
                                   const std::function<void()>& clearDailyKeys) {
  const std::string_view key = ProgressKeys::kAppLastLoginTime;
  const std::string today = now.ToShortDateString();
  const engine::DateTime todayDate = now.Date();
  if (!store.HasKey(key)) store.SetString(key, today);
  std::optional<engine::DateTime> last = engine::DateTime::Parse(store.GetString(key));
  if (!last) {
    // An unreadable stored date counts as a new day, and is replaced.
    store.SetString(key, today);
    if (clearDailyKeys) clearDailyKeys();
    return;
  }
  const engine::DateTime lastDate = last->Date();
  if (todayDate > lastDate) {
    store.SetString(key, today);
    if (clearDailyKeys) clearDailyKeys();
  } else if (todayDate < lastDate) {
    // The stored date is kept here. With the 10th stored, a start on the 8th marks the challenges
    // done, one on the 10th changes nothing and one on the 11th clears the keys.
    for (int language = 0; language < kLanguageCount; ++language)
      store.SetInt(ProgressKeys::Daily(LanguageCode(language), ProgressKeys::kIsDailyComplete), 1);
  }
}

}  // namespace letterfall
