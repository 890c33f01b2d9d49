/*
 * Fills a recycling list with chapter rows and, after a finished series or chapter, runs the
 * unlock as a chain of timers. The list's callbacks bind and release rows, and itemCell holds the
 * bound ones, the only rows a level can be looked up in. An arrival therefore scrolls and refills
 * first, then finds the row of interest, then animates it. The static finish flags steer all of
 * this: while one is set, rows are drawn in their before-state, and the unlock step clears the
 * flag it has handled.
 */
#include "progression/ChapterSelectView.h"

#include <algorithm>

#include "engine/RoundedRect.h"
#include "play/GameInfoHolder.h"
#include "progress/GameData.h"
#include "screens/ApplicationController.h"
#include "screens/GUIEventHandler.h"
#include "screens/UIViewController.h"

namespace letterfall {

ChapterSelectView::ChapterSelectView(const ScreensContext& context)
    : SingleInstance("ChapterSelectView"), context_(context) {
  StretchToParent();
}

// Turns a row index into a fraction of the scrollable distance. If rows were 400 tall, 10 rows on
// a height of 1200 would leave a range of 2800: row 3 gives 1200 / 2800, about 0.43, and row 9 is
// capped at 1. A list that fits the screen returns 0, which also avoids dividing by zero.
float ChapterSelectView::ScrollPosition(int c, int n, float height) {
  float range = n * ChapterSelectViewCell::kRowHeight - height;
  if (range <= 0) return 0;
  float at = std::max(0.0f, std::min(c * ChapterSelectViewCell::kRowHeight, range));
  return at / range;
}

int ChapterSelectView::UnlockLevel() const { return context_.data.UnlockLevel(); }

// The key's presence alone counts, whatever its value. PlayerCoinManager::PlayerFinishChapter
// writes it.
bool ChapterSelectView::AllComplete() const {
  GameData& data = context_.data;
  return data.Store().HasKey(data.IsAllLevelComplete());
}

void ChapterSelectView::OnCreate() {
  pool_ = CreateChild<WordSetObjectPool>(&context_);
  pool_->SetActive(true);
  const ScreensContext* context = &context_;
  WordSetObjectPool* pool = pool_;
  scrollRect_loop = CreateChild<LoopScrollList>(ChapterSelectViewCell::kRowHeight, [context, pool] {
    return new ChapterSelectViewCell(context, *pool);
  });
  scrollRect_loop->setup = [this](engine::Node* row, int index) { onSetupCell(row, index); };
  scrollRect_loop->reuse = [this](engine::Node* row, int index) { onReuseCell(row, index); };
  scrollRect_loop->sizeDelta = {0, -260};  // room for the screen buttons at the top
  scrollRect_loop->anchoredPosition = {0, -130};
  // Stays inactive until the ActivateList timer in OnStart turns it on.
  scrollRect_loop->SetActive(false);
  blockLayer =
      CreateChild<engine::RoundedRect>("BlockLayer", engine::Paint::Solid(engine::Color::Clear()));
  blockLayer->StretchToParent();
  blockLayer->touchable = true;
  blockLayer->SetActive(false);
}

// The list comes on after 0.2 s and the current row is looked up another 0.2 s later, because the
// lookup needs rows that are already bound.
void ChapterSelectView::OnStart() {
  Invoke("ActivateList", 0.2, [this] {
    scrollRect_loop->totalCount =
        context_.chapters ? static_cast<int>(context_.chapters->allChapters().size()) : 0;
    scrollRect_loop->SetActive(true);
    // Rows an arrival already bound (for its unlock animation) stay bound.
    if (!scrollRect_loop->HasRows()) scrollRect_loop->RefillCells();
    Invoke("FindCurrentPlayingChapter", 0.2, [this] { FindCurrentPlayingChapter(); });
  });
}

// WordSetBtn::buttonCanResponse is static, so a lock left on would outlast this view and keep
// series buttons dead elsewhere. Leaving during the lock therefore ends it at once.
void ChapterSelectView::OnDisable() {
  if (IsInvoking("EnableWordSetBtnResponse")) {
    CancelInvoke("EnableWordSetBtnResponse");
    EnableWordSetBtnResponse();
  }
}

void ChapterSelectView::OnUpdate(float) {
  // Repeated on every update, so that other code switching escape back on during the hold is
  // overruled.
  if (holdEscape_) context_.app.SetDisableEscape(true);
}

void ChapterSelectView::onSetupCell(engine::Node* row, int index) {
  auto* cell = static_cast<ChapterSelectViewCell*>(row);
  const auto& chapters = context_.chapters->allChapters();
  if (index < 0 || index >= static_cast<int>(chapters.size())) return;
  // With a finish flag set, the row is laid out one level behind the real unlock level. The flags
  // must therefore stay set until the rows are bound.
  cell->SetupCellView(chapters[index], true, FinishChapter || FinishSeries, UnlockLevel(),
                      AllComplete(), kPictureCount);
  // The buttons were just created at scale 0 and stay invisible until this grows them.
  cell->setOnTrayScaleToOne();
  itemCell.push_back(cell);
}

// The row must leave itemCell and currentPlayingCell before it is handed on, or a later lookup or
// unlock step would act on a row that shows another chapter.
void ChapterSelectView::onReuseCell(engine::Node* row, int) {
  auto* cell = static_cast<ChapterSelectViewCell*>(row);
  itemCell.erase(std::remove(itemCell.begin(), itemCell.end(), cell), itemCell.end());
  if (currentPlayingCell == cell) currentPlayingCell = nullptr;
  cell->BeforeReuseCell();
}

// Both ends of a chapter's range are inclusive. Null also means that the chapter exists but its
// row is not bound at the moment, so callers have to check.
ChapterSelectViewCell* ChapterSelectView::RowContaining(int level) const {
  for (ChapterSelectViewCell* cell : itemCell) {
    if (cell->chapter && cell->chapter->firstLevelAtChapter <= level &&
        level <= cell->chapter->lastLevelAtChapter)
      return cell;
  }
  return nullptr;
}

// After a finished series the row starts from the series before the holder's current one, since
// unlockNextSeries completes the selected button and then moves to its right-hand neighbour.
// During a chapter finish only the row is chosen.
void ChapterSelectView::FindCurrentPlayingChapter() {
  currentPlayingCell = RowContaining(UnlockLevel());
  GameInfoHolder* holder = &context_.holder;
  std::string series = holder && holder->currentSeries ? holder->currentSeries->name : "";
  if (!currentPlayingCell || FinishChapter) return;
  if (FinishSeries)
    currentPlayingCell->FindLastPlayedSeries(series);
  else
    currentPlayingCell->FindCurrentPlayingSeries(series);
}

void ChapterSelectView::FindLastPlayingChapter() {
  // One level back lands in the chapter just finished: if the new chapter opens at level 41, level
  // 40 belongs to the one before it.
  currentPlayingCell = RowContaining(UnlockLevel() - 1);
  GameInfoHolder* holder = &context_.holder;
  std::string series = holder && holder->currentSeries ? holder->currentSeries->name : "";
  if (!currentPlayingCell || FinishChapter) return;
  if (FinishSeries)
    currentPlayingCell->FindLastPlayedSeries(series);
  else
    currentPlayingCell->FindCurrentPlayingSeries(series);
}

// Reads totalCount as the number of rows, so that has to be set before the call.
void ChapterSelectView::ScrollToChapter(int index) {
  int n = scrollRect_loop->totalCount;
  scrollRect_loop->SetNormalizedPosition(ScrollPosition(index, n, scrollRect_loop->Size().y));
}

// Chooses between three arrivals: a finished chapter, a finished series, or a plain visit. A
// finished chapter goes first, and when the whole game is complete it falls through to the other
// two.
void ChapterSelectView::ActionOnViewWillAppear() {
  blockLayer->SetActive(false);
  GameInfoHolder* holder = &context_.holder;
  int current = holder && holder->currentChapter ? holder->currentChapter->indexOfAllChapter : 0;
  // The rows are rebuilt for the state as it is now (the finish layouts
  // draw the just-finished series in its before-state).
  scrollRect_loop->totalCount =
      context_.chapters ? static_cast<int>(context_.chapters->allChapters().size()) : 0;
  if (FinishSeries || FinishChapter) {
    context_.views.DisableButtonFor(kButtonLock);
    WordSetBtn::buttonCanResponse = false;
    // Ends the button lock after 2 s; OnDisable ends it early if the view goes away first.
    Invoke("EnableWordSetBtnResponse", kButtonLock, [this] { EnableWordSetBtnResponse(); });
    if (FinishChapter && !AllComplete()) {
      PrepareForFinishChapterAnimation();
      return;
    }
    // The game's last chapter: nothing is left to unlock, and the lock above
    // is for this first visit only.
    FinishChapter = false;
  }
  if (FinishSeries) {
    PrepareForFinishSeriesAnimation();
    return;
  }
  // The order matters: scrolling decides which rows the refill binds, and the lookup sees only
  // bound rows.
  ScrollToChapter(current);
  scrollRect_loop->RefillCells();
  FindCurrentPlayingChapter();
  if (currentPlayingCell) currentPlayingCell->UpdateProgressText();
}

// The row is found at 0.2 s and the unlock runs at 0.4 s, because the unlock works on
// currentPlayingCell. Touches stay blocked until 2.2 s, well past the start of the animation.
void ChapterSelectView::PrepareForFinishSeriesAnimation() {
  GameInfoHolder* holder = &context_.holder;
  int current = holder && holder->currentChapter ? holder->currentChapter->indexOfAllChapter : 0;
  ScrollToChapter(current);
  scrollRect_loop->RefillCells();
  blockLayer->SetActive(true);
  Invoke("Unblock", kBlockTime, [this] { blockLayer->SetActive(false); });
  Invoke("FindCurrentPlayingChapter", 0.2, [this] { FindCurrentPlayingChapter(); });
  Invoke("UnlockNextChapterOrSeriesOnShow", 0.4, [this] { UnlockNextChapterOrSeriesOnShow(); });
}

void ChapterSelectView::PrepareForFinishChapterAnimation() {
  GameInfoHolder* holder = &context_.holder;
  int current = holder && holder->currentChapter ? holder->currentChapter->indexOfAllChapter : 0;
  // Shows the finished chapter, one row above the current one: current index 5 scrolls to row 4,
  // and index 0 stays at 0.
  ScrollToChapter(std::max(0, current - 1));
  scrollRect_loop->RefillCells();
  blockLayer->SetActive(true);
  Invoke("Unblock", kBlockTime, [this] { blockLayer->SetActive(false); });
  Invoke("FindLastPlayingChapter", 0.2, [this] { FindLastPlayingChapter(); });
  Invoke("UnlockNextChapterOrSeriesOnShow", 0.4, [this] { UnlockNextChapterOrSeriesOnShow(); });
}

// Plays the transition that the finish flags announced, then clears the handled flag so that rows
// bound later show the real state. A missing row skips the animation but still clears the flag.
void ChapterSelectView::UnlockNextChapterOrSeriesOnShow() {
  if (FinishChapter) {
    DisableApplicationEscapeFor(kBlockTime);
    if (currentPlayingCell) {
      ChapterSelectViewCell* finished = currentPlayingCell;
      finished->playCompletedChapterAnimation();
      const auto& chapters = context_.chapters->allChapters();
      // The last chapter has no successor, so only its own completion is played.
      bool last = finished->chapter &&
                  finished->chapter->indexOfAllChapter + 1 >= static_cast<int>(chapters.size());
      if (!last) {
        finished->currentPlayingSetBtn = nullptr;
        currentPlayingCell = RowContaining(UnlockLevel());
        if (currentPlayingCell) {
          GameInfoHolder* holder = &context_.holder;
          // The next row's series has to be selected before its animation starts, since that
          // animation unlocks whichever button is selected.
          currentPlayingCell->FindCurrentPlayingSeries(
              holder && holder->currentSeries ? holder->currentSeries->name : "");
          ChapterSelectViewCell* next = currentPlayingCell;
          // The 0.6 s delay lets the finished chapter's badge, which settles in 0.5 s, come to
          // rest first.
          Invoke("StartPlayingChapter", 0.6, [next] { next->playStartPlayingChapterAnimation(); });
        }
      }
    }
    FinishChapter = false;
  } else if (FinishSeries) {
    DisableApplicationEscapeFor(1.5);
    context_.events.FinishSeriesAtChapterSelectPage();
    if (currentPlayingCell) currentPlayingCell->unlockNextSeries();
    FinishSeries = false;
  }
}

// Sets the hold right away instead of waiting for the next update; OnUpdate then keeps it up until
// the timer fires.
void ChapterSelectView::DisableApplicationEscapeFor(double delay) {
  holdEscape_ = true;
  context_.app.SetDisableEscape(true);
  Invoke("EnableApplicationEscape", delay, [this] { EnableApplicationEscape(); });
}

void ChapterSelectView::EnableApplicationEscape() {
  // Cleared along with the app's setting, otherwise the next update would disable escape again.
  holdEscape_ = false;
  context_.app.SetDisableEscape(false);
}

void ChapterSelectView::onViewWillAppear() {
  for (ChapterSelectViewCell* cell : itemCell) cell->setOnTrayScaleToOne();
}

void ChapterSelectView::onViewWillDisappear() {}

}  // namespace letterfall
