#pragma once
// The install facts analytics reports: the moment of the first launch
// ("hajimemashite", written once, en-US general form) and the whole days
// since then. Created with the first screen; the store outlives it.
#include <functional>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/KeyValueStore.h"

namespace letterfall {

class GUIStatisticalData {
 public:
  static constexpr std::string_view kFirstLaunchKey = "hajimemashite";

  // Records the first launch at `now()` when the store has none yet.
  GUIStatisticalData(engine::KeyValueStore& store, std::function<engine::DateTime()> now);

  // Whole days from the first launch to now (fraction dropped); 0 without a
  // first launch, or when the clock stands before it.
  int InstalledDays() const;

 private:
  engine::KeyValueStore& store_;
  std::function<engine::DateTime()> now_;
};

}  // namespace letterfall
