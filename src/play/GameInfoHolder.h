#pragma once
// GameInfoHolder: which chapter, series and level are being played. Restores
// the level to play after a restart or a language change, records a completed
// level, and decides when the player leaves the completion screen whether a
// series or a chapter was just finished. Built with the progress store, the
// event hub, the coin manager and the home screen's back-from-daily flag (all
// outlive it); holds shared references into the level and chapter stores,
// owns nothing. One instance for the whole run, registered as
// GameInfoHolder::Instance (for the dump and the script driver).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/ChapterData.h"
#include "content/WordChapter.h"
#include "content/WordLevel.h"
#include "content/WordSeries.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"

namespace letterfall {

class GameData;
class GameEventController;
class PlayerCoinManager;

class GameInfoHolder : public engine::SingleInstance<GameInfoHolder> {
 public:
  // What GoToChapterSelectAction told the chapter screen to celebrate.
  enum class ChapterFinish { None, FinishSeries, FinishChapter };

  struct Sources {
    // The level list of the current language (LevelData.allLevelsData).
    std::function<const std::vector<std::shared_ptr<WordLevel>>&()> levels;  // required
    ChapterData* chapters = nullptr;                                         // required
    // Subscribed when the holder starts (may be empty).
    std::function<engine::Connection(std::function<void()>)> subscribeLanguageChange;
    // Daily completion: count the month's stars, mark today, record a
    // reached milestone and save the daily save.
    std::function<void()> recordDailyStar;
    // Analytics after "Complete_Game_Count" grew (may report and reset it).
    std::function<void()> reportCompleteGameCount;
    // Analytics: the level passed, with the last-played level number.
    std::function<void(int)> reportLevelPassed;
    // The chapter-selection screen's celebration flags.
    std::function<void()> setFinishSeries;
    std::function<void()> setFinishChapter;
  };

  // `backFromDaily`: the home screen's flag, set while the player comes back
  // from the daily challenge (the normal level in play is then kept).
  GameInfoHolder(GameData& data, GameEventController& hub, PlayerCoinManager& coins,
                 const bool& backFromDaily, Sources sources);

  // A newly completed normal level is being paid: the bonus words found in it
  // are paid in the same step (the bonus button).
  engine::Sink<void()> BonusCreditDue() { return bonusCreditDue_.AsSink(); }

  std::shared_ptr<WordChapter> currentChapter;
  std::shared_ptr<WordSeries> currentSeries;
  // Makes `series` of `chapter` the current one (the level list shows it);
  // the level in play stays.
  void SelectSeries(std::shared_ptr<WordChapter> chapter, std::shared_ptr<WordSeries> series);
  const std::shared_ptr<WordLevel>& currentLevel() const { return currentLevel_; }
  // Changing to another level moves the last-played number and, in normal
  // play, clears the per-level record; the first assignment keeps it.
  void SetCurrentLevel(std::shared_ptr<WordLevel> level);

  std::shared_ptr<WordLevel> completedLevel;
  int lastUnlockLevel = 0;
  std::string lastSeriesName;
  std::string lastChapterName;

  // What the completion paid with the completed level, in the same commit as
  // the advance; the completion screen only shows it.
  struct CompletionPayout {
    bool allLevelsCompleteBefore = false;  // the mark stood before this completion
    int brilliancePointBefore = 0;         // the total before the level's points were added
    bool seriesRewardPaid = false;         // chapter_reward_coins once (COLLECT shows it)
  };
  CompletionPayout payout;

  void RestorePlayingLevel();
  // First handler of onLevelCompleted.
  void saveCompletedLevelInfo();
  void GoToNextLevel();
  ChapterFinish GoToChapterSelectAction();
  void OnChangeLanguage();

  ChapterData& Chapters() const { return *sources_.chapters; }

 protected:
  void OnStart() override;

 private:
  void SetSeriesAndChapterOf(const WordLevel& level);
  // The coins and points the completion screen shows for the level just
  // completed: brilliance points (new and daily levels), the bonus words and
  // the series reward (new levels).
  void PayCompletion(bool daily);
  int LevelCount() const { return static_cast<int>(sources_.levels().size()); }

  GameData& data_;
  GameEventController& hub_;
  PlayerCoinManager& coins_;
  const bool& backFromDaily_;
  Sources sources_;
  engine::Signal<void()> bonusCreditDue_;
  std::shared_ptr<WordLevel> currentLevel_;
  engine::Connection languageChange_;
};

}  // namespace letterfall
