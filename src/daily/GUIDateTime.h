#pragma once
// GUIDateTime: is this the first start of the app on a new calendar day, so
// that the daily gift is due? Decided once, when created at start-up, by
// comparing today with the day whose gift was last paid ("another_day").
// The day is written only when the gift is paid (MarkTaken), so closing the
// gift unopened, a crash or a kill before collecting keeps the gift due.
// Days are written as yyyyMMdd, zero-padded, so two days never read the
// same; a day stored in the old unpadded form ("2024115") still counts.
// One instance for the run, owned by the daily wiring.
#include <string>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/KeyValueStore.h"

namespace letterfall {

class GUIDateTime {
 public:
  static constexpr std::string_view key_daily_bonus_collect_time = "another_day";

  GUIDateTime(engine::KeyValueStore& store, engine::DateTime now);
  ~GUIDateTime();
  GUIDateTime(const GUIDateTime&) = delete;
  GUIDateTime& operator=(const GUIDateTime&) = delete;

  static inline GUIDateTime* Instance = nullptr;

  bool isNewDay = false;
  // Recomputes isNewDay for `now`.
  void UpdateIsNewDay(engine::DateTime now);
  // The gift of `now`'s day was paid: no gift until the next day.
  void MarkTaken(engine::DateTime now);
  // The date stored as text under `key`; stores `now` when absent (or unreadable).
  engine::DateTime GetLastDateTimeForKey(std::string_view key, engine::DateTime now);

  // "20241105" for 5 November 2024.
  static std::string DayText(const engine::DateTime& day);
  // The old unpadded form, "2024115" for 5 November 2024.
  static std::string LegacyDayText(const engine::DateTime& day);

 private:
  engine::KeyValueStore& store_;
};

}  // namespace letterfall
