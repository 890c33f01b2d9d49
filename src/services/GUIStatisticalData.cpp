/*
 * Stores the first launch time once and counts whole days from it; without a clock nothing is
 * recorded and the count is 0.
 */
#include "services/GUIStatisticalData.h"

namespace letterfall {

GUIStatisticalData::GUIStatisticalData(engine::KeyValueStore& store,
                                       std::function<engine::DateTime()> now)
    : store_(store), now_(std::move(now)) {
  if (!store_.HasKey(kFirstLaunchKey) && now_)
    store_.SetString(kFirstLaunchKey, now_().ToGeneralString());
}

int GUIStatisticalData::InstalledDays() const {
  if (!now_) return 0;
  auto first = engine::DateTime::Parse(store_.GetString(kFirstLaunchKey, ""));
  if (!first) return 0;
  const int64_t seconds = now_().SecondsSince(*first);
  // 86400 seconds make a day: 172799 seconds still count as 1.
  return seconds > 0 ? static_cast<int>(seconds / 86400) : 0;
}

}  // namespace letterfall
