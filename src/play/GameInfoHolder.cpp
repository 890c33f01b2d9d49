/*
 * Tracks which level, series and chapter are being played, and turns a finished level into saved
 * progress and rewards. Completion first takes a snapshot of the old state, then advances the
 * progress and pays. Leaving the level later reloads the current state from the saved order and
 * compares it with that snapshot to tell whether a series or chapter was finished.
 */
#include "play/GameInfoHolder.h"

#include <utility>

#include "play/GameEventController.h"
#include "progress/GameData.h"
#include "progress/PlayerCoinManager.h"

namespace letterfall {

GameInfoHolder::GameInfoHolder(GameData& data, GameEventController& hub, PlayerCoinManager& coins,
                               const bool& backFromDaily, PlayContent& content)
    : SingleInstance("GameInfoHolder"),
      data_(data),
      hub_(hub),
      coins_(coins),
      backFromDaily_(backFromDaily),
      content_(content) {
  persistent = true;
}

void GameInfoHolder::OnStart() {
  RestorePlayingLevel();
  languageChange_ = content_.LanguageChanged().Connect([this] { OnChangeLanguage(); });
}

void GameInfoHolder::SelectSeries(std::shared_ptr<WordChapter> chapter,
                                  std::shared_ptr<WordSeries> series) {
  currentChapter = std::move(chapter);
  currentSeries = std::move(series);
}

void GameInfoHolder::SetCurrentLevel(std::shared_ptr<WordLevel> level) {
  GameData& data = data_;
  auto step = GameData::Step();
  // The first level set after start-up writes nothing, so restoring a half-played level keeps its
  // found words. Setting the same order again also leaves them alone.
  if (currentLevel_ && level && currentLevel_->order != level->order) {
    data.SetLastPlayingLevelOrder(level->order);
    if (!backFromDaily_ && data.curGameMode() == GameMode::Normal) {
      data.ResetMatchedWord();
      data.ResetDictionaryBonus();
    }
  }
  currentLevel_ = std::move(level);
}

void GameInfoHolder::SetSeriesAndChapterOf(const WordLevel& level) {
  currentSeries = level.Series(content_.Chapters());
  // Without a series there is no chapter either, so both end up null together.
  currentChapter = currentSeries ? currentSeries->Chapter(content_.Chapters()) : nullptr;
}

void GameInfoHolder::RestorePlayingLevel() {
  const int n = data_.LastPlayingLevelOrder();
  // Orders count from 1 and the list from 0: order 5 is Levels()[4]. After the last of 100 levels
  // the saved order is 101, and the current level simply stays.
  if (n > LevelCount() || n < 1) return;
  SetCurrentLevel(content_.Levels()[n - 1]);
  SetSeriesAndChapterOf(*currentLevel_);
}

void GameInfoHolder::OnChangeLanguage() {
  const int n = data_.LastPlayingLevelOrder();
  if (n >= LevelCount() || n < 1) return;
  currentLevel_ = content_.Levels()[n - 1];
  SetSeriesAndChapterOf(*currentLevel_);
}

void GameInfoHolder::saveCompletedLevelInfo() {
  GameData& data = data_;
  auto step = GameData::Step();
  if (data.curGameMode() == GameMode::Daily) {
    // The calendar's star is written first, so a day marked complete always
    // has its star; the mark commits with the step.
    dailyStarDue_.Raise();
    data.Store().SetInt(data.IsDailyComplete_Key(), 1);
    PayCompletion(true);
    return;
  }
  // Must be taken before the progress advances below; PayCompletion and GoToChapterSelectAction
  // both judge against these values.
  completedLevel = currentLevel_;
  lastUnlockLevel = data.UnlockLevel();
  lastSeriesName = currentSeries ? currentSeries->name : std::string();
  lastChapterName = currentChapter ? currentChapter->package_name : std::string();

  data.SetCompleteGameCount(data.CompleteGameCount() + 1);
  completeGameCounted_.Raise();
  // Raised with the order just passed, before it is moved on by one.
  levelPassed_.Raise(data.LastPlayingLevelOrder());

  data.SetLastPlayingLevelOrder(data.LastPlayingLevelOrder() + 1);
  PayCompletion(false);
}

void GameInfoHolder::PayCompletion(bool daily) {
  GameData& data = data_;
  // Starts afresh, so a series reward from an earlier level is not reported again.
  payout = {};
  payout.allLevelsCompleteBefore = data.Store().HasKey(data.IsAllLevelComplete());
  payout.brilliancePointBefore = data.BrilliancePoint();
  // Only the newest level pays: with level 12 as the unlock level, finishing 12 pays, while
  // replaying 7 returns on the next line. A daily puzzle gets the brilliance points but neither
  // the bonus credit nor the series reward.
  const bool isNew = !daily && completedLevel && completedLevel->order == lastUnlockLevel;
  if (!daily && !isNew) return;
  data.UpdateBrilliancePointAfterPlayingANewLevel();
  if (daily) return;
  bonusCreditDue_.Raise();
  const auto series = completedLevel->Series(content_.Chapters());
  const bool lastOfSeries = series && completedLevel->order == series->lastLevelAtSet;
  if (lastOfSeries && !payout.allLevelsCompleteBefore) {
    coins_.PlayerFinishChapter(false);
    payout.seriesRewardPaid = true;
  }
}

void GameInfoHolder::GoToNextLevel() {
  // The hub's resets run first, while the finished level is still the current one.
  hub_.BeforeGoToNextLevel();
  RestorePlayingLevel();
}

GameInfoHolder::ChapterFinish GameInfoHolder::GoToChapterSelectAction() {
  hub_.BeforeGoToNextLevel();
  RestorePlayingLevel();
  GameData& data = data_;
  ChapterFinish finish = ChapterFinish::None;
  // The unlock level has not moved since the snapshot, so only reaching the end of the level list
  // counts as a finish.
  if (lastUnlockLevel == data.UnlockLevel()) {
    // The completed level was not the newest one, or it was the last level.
    if (data.LastPlayingLevelOrder() >= LevelCount()) finish = ChapterFinish::FinishChapter;
  } else if (currentChapter && lastChapterName == currentChapter->package_name) {
    // Same chapter but another series means a series was finished; if both names match, the player
    // is still inside the series and the result stays None.
    if (!currentSeries || lastSeriesName != currentSeries->name) {
      finish = ChapterFinish::FinishSeries;
    }
  } else {
    finish = ChapterFinish::FinishChapter;
  }
  if (finish != ChapterFinish::None) finished_.Raise(finish);
  return finish;
}

}  // namespace letterfall
