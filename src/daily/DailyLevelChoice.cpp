/*
 * Returns the stored daily level when its number fits the list, and otherwise draws one from
 * Candidates and stores it. TodayIndex supplies the progress store, the key and the random source.
 * A stored choice holds for as long as its key stays in the store, since no date is checked here.
 */
#include "daily/DailyLevelChoice.h"

#include <algorithm>
#include <utility>

#include "content/Utf8Text.h"
#include "engine/Log.h"
#include "progress/GameData.h"

namespace letterfall {

namespace {

int TrayLetters(const WordLevel& level) {
  return static_cast<int>(SplitCharacters(level.words).size());
}

}  // namespace

std::vector<int> DailyLevelChoice::Candidates(const std::vector<std::shared_ptr<WordLevel>>& levels,
                                              int minKeyNum, int minWordNum) {
  std::vector<int> eligible;
  const int count = static_cast<int>(levels.size());
  for (int i = kFirstDailyIndex; i < count; ++i) {
    // Entries are dereferenced unchecked, so the list must not hold null pointers.
    const WordLevel& level = *levels[i];
    if (TrayLetters(level) >= minKeyNum && static_cast<int>(level.PuzzleItems.size()) >= minWordNum)
      eligible.push_back(i);
  }
  if (!eligible.empty() || count == 0) return eligible;
  // Nothing qualifies: the levels with the most tray letters, then the most
  // words, of those beyond the first 100 (of all levels when there are fewer).
  const int first = count > kFirstDailyIndex ? kFirstDailyIndex : 0;
  // Pairs compare by letters first and by words only on a tie, so (8, 5) beats (7, 12). The start
  // value lies below any real score.
  std::pair<int, int> best{-1, -1};
  for (int i = first; i < count; ++i) {
    std::pair<int, int> score{TrayLetters(*levels[i]),
                              static_cast<int>(levels[i]->PuzzleItems.size())};
    // A better score throws out the levels collected so far; the test below then adds this one, so
    // all levels tied for best remain.
    if (score > best) {
      best = score;
      eligible.clear();
    }
    if (score == best) eligible.push_back(i);
  }
  return eligible;
}

int DailyLevelChoice::GetDailyLevelIndex(engine::KeyValueStore& store, const std::string& key,
                                         const std::vector<std::shared_ptr<WordLevel>>& levels,
                                         const std::function<int(int, int)>& randomInt) {
  const int count = static_cast<int>(levels.size());
  if (store.HasKey(key)) {
    const int stored = store.GetInt(key, 0);
    // The stored number is 1-based: with 250 levels, 1 to 250 give the indexes 0 to 249, and 0 or
    // 251 leads to a new draw.
    if (stored >= 1 && stored <= count) return stored - 1;
    engine::LogWarning("daily level " + std::to_string(stored) +
                       " is not in the level list; drawing a new one");
  }
  const std::vector<int> candidates = Candidates(levels);
  if (candidates.empty()) return -1;
  // A single candidate needs no draw. The clamp keeps the pick inside the list even if randomInt
  // returns its upper bound.
  const int pick = candidates.size() == 1
                       ? 0
                       : std::clamp(randomInt(0, static_cast<int>(candidates.size())), 0,
                                    static_cast<int>(candidates.size()) - 1);
  const int index = candidates[pick];
  store.SetInt(key, index + 1);
  return index;
}

int DailyLevelChoice::TodayIndex(GameData& data,
                                 const std::vector<std::shared_ptr<WordLevel>>& levels,
                                 engine::Random& random) {
  return GetDailyLevelIndex(data.Store(), data.DailyLevelIndex_Key(), levels,
                            [&random](int lo, int hi) { return random.Range(lo, hi); });
}

}  // namespace letterfall
