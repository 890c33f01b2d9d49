#pragma once
// The choice of today's daily level, shared by the home screen's daily
// button and the calendar's play button: the stored choice of the day when
// there is one, else a level drawn from those beyond the first 100 with at
// least 7 tray letters and 10 placed words, stored for the rest of the day.
// When no level qualifies (a short level list), the draw falls back to the
// most demanding levels there are, so it always ends.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/WordLevel.h"
#include "engine/KeyValueStore.h"
#include "engine/Random.h"

namespace letterfall {

class GameData;

class DailyLevelChoice {
 public:
  static constexpr int kFirstDailyIndex = 100;
  static constexpr int kMinTrayLetters = 7;
  static constexpr int kMinWords = 10;

  // The 0-based indexes a draw picks from (empty only for an empty list).
  static std::vector<int> Candidates(const std::vector<std::shared_ptr<WordLevel>>& levels,
                                     int minKeyNum = kMinTrayLetters, int minWordNum = kMinWords);

  // Today's level as a 0-based index into `levels`, stored (1-based) under
  // `key` ({code} + "_DailyLevelIndex"); -1 for an empty list. `randomInt`
  // draws from [min, max).
  static int GetDailyLevelIndex(engine::KeyValueStore& store, const std::string& key,
                                const std::vector<std::shared_ptr<WordLevel>>& levels,
                                const std::function<int(int, int)>& randomInt);
  // The same, stored in the progress store `data` under its key of the
  // language in force, drawn from `random`.
  static int TodayIndex(GameData& data, const std::vector<std::shared_ptr<WordLevel>>& levels,
                        engine::Random& random);
};

}  // namespace letterfall
