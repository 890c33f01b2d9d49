#pragma once
// The chapter list and its unlock choreography. On arrival right after a
// series or a chapter was finished (FinishSeries / FinishChapter, set by the
// level holder) it scrolls to the row, blocks touches for 2.2 s and plays
// the unlock: the finished series turns complete and the next unlocks, or
// the finished chapter shows its badge and the next chapter lights up.
// Registered as Instance; owns the recycling list and the button pool.
#include <vector>

#include "engine/SingleInstance.h"
#include "progression/ChapterSelectViewCell.h"
#include "progression/LoopScrollList.h"
#include "progression/WordSetObjectPool.h"

namespace letterfall {

class ChapterSelectView : public engine::SingleInstance<ChapterSelectView> {
 public:
  static constexpr int kPictureCount = 10;
  static constexpr double kBlockTime = 2.2;
  static constexpr double kButtonLock = 2.0;

  explicit ChapterSelectView(const ScreensContext& context);

  static inline bool FinishSeries = false;
  static inline bool FinishChapter = false;

  // Normalized scroll position for current chapter index c of n rows on a
  // screen `height` tall (0: top).
  static float ScrollPosition(int c, int n, float height);

  void ActionOnViewWillAppear();
  void onSetupCell(engine::Node* row, int index);
  void onReuseCell(engine::Node* row, int index);
  void FindCurrentPlayingChapter();
  void FindLastPlayingChapter();
  void PrepareForFinishSeriesAnimation();
  void PrepareForFinishChapterAnimation();
  void UnlockNextChapterOrSeriesOnShow();
  void DisableApplicationEscapeFor(double delay);
  void EnableApplicationEscape();
  void EnableWordSetBtnResponse() { WordSetBtn::buttonCanResponse = true; }
  void onViewWillAppear();
  void onViewWillDisappear();

  LoopScrollList* scrollRect_loop = nullptr;
  engine::Node* blockLayer = nullptr;
  std::vector<ChapterSelectViewCell*> itemCell;
  ChapterSelectViewCell* currentPlayingCell = nullptr;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnUpdate(float dt) override;

 private:
  void ScrollToChapter(int index);
  ChapterSelectViewCell* RowContaining(int level) const;
  int UnlockLevel() const;
  bool AllComplete() const;
  const ScreensContext& context_;
  WordSetObjectPool* pool_ = nullptr;
  bool holdEscape_ = false;
};

}  // namespace letterfall
