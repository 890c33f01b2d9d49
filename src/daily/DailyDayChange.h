#pragma once
// The daily day-change step of the start-up, run once before the main
// screens load: on the first start of a later date the daily keys of every
// language are cleared (a new daily level, a playable challenge); when the
// date is before the last start (the clock was moved back) every language's
// challenge counts as done until the date passes that start again.
#include <functional>

#include "engine/DateTime.h"
#include "engine/KeyValueStore.h"

namespace letterfall {

struct DailyDayChange {
  // `clearDailyKeys`: GameData.ClearDailyPlayerPers.
  static void DailyDataInit(engine::KeyValueStore& store, engine::DateTime now,
                            const std::function<void()>& clearDailyKeys);
};

}  // namespace letterfall
