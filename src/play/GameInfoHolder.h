#pragma once
// GameInfoHolder: which chapter, series and level are being played. Restores
// the level to play after a restart or a language change, records a completed
// level, and decides when the player leaves the completion screen whether a
// series or a chapter was just finished. Built with the progress store, the
// event hub, the coin manager, the home screen's back-from-daily flag and the
// content it plays (all outlive it); holds shared references into the level and chapter stores,
// owns nothing. One instance for the whole run, registered as
// GameInfoHolder::Instance (for the dump and the script driver).
#include <memory>
#include <string>
#include <vector>

#include "content/ChapterData.h"
#include "content/WordChapter.h"
#include "content/WordLevel.h"
#include "content/WordSeries.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "play/PlayContent.h"

namespace letterfall {

class GameData;
class GameEventController;
class PlayerCoinManager;

class GameInfoHolder : public engine::SingleInstance<GameInfoHolder> {
 public:
  // What GoToChapterSelectAction told the chapter screen to celebrate.
  enum class ChapterFinish { None, FinishSeries, FinishChapter };

  // `backFromDaily`: the home screen's flag, set while the player comes back
  // from the daily challenge (the normal level in play is then kept).
  GameInfoHolder(GameData& data, GameEventController& hub, PlayerCoinManager& coins,
                 const bool& backFromDaily, PlayContent& content);

  // A daily level was completed: the calendar counts the month's stars, marks
  // today, records a reached milestone and saves (raised before the day is
  // marked complete, in the same step).
  engine::Sink<void()> DailyStarDue() { return dailyStarDue_.AsSink(); }
  // A normal level was completed: "Complete_Game_Count" grew (for the
  // analytics, which may report and reset it), then the level passed, with
  // the last-played level number.
  engine::Sink<void()> CompleteGameCounted() { return completeGameCounted_.AsSink(); }
  engine::Sink<void(int)> LevelPassed() { return levelPassed_.AsSink(); }
  // GoToChapterSelectAction decided a series or a chapter was finished (the
  // chapter screen celebrates it).
  engine::Sink<void(ChapterFinish)> Finished() { return finished_.AsSink(); }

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

  ChapterData& Chapters() const { return content_.Chapters(); }

 protected:
  void OnStart() override;

 private:
  void SetSeriesAndChapterOf(const WordLevel& level);
  // The coins and points the completion screen shows for the level just
  // completed: brilliance points (new and daily levels), the bonus words and
  // the series reward (new levels).
  void PayCompletion(bool daily);
  int LevelCount() const { return static_cast<int>(content_.Levels().size()); }

  GameData& data_;
  GameEventController& hub_;
  PlayerCoinManager& coins_;
  const bool& backFromDaily_;
  PlayContent& content_;
  engine::Signal<void()> bonusCreditDue_;
  engine::Signal<void()> dailyStarDue_;
  engine::Signal<void()> completeGameCounted_;
  engine::Signal<void(int)> levelPassed_;
  engine::Signal<void(ChapterFinish)> finished_;
  std::shared_ptr<WordLevel> currentLevel_;
  engine::Connection languageChange_;
};

}  // namespace letterfall
