#pragma once
// One chapter row of the chapter list: the chapter's name, its level range
// or its completion badge, a background picture (cycling through the
// pictures after the first ones), and a tray of series buttons drawn
// complete, playing or locked. Plays the chapter-complete and
// chapter-starts animations. Made by the recycling list and rebound to
// other chapters as it scrolls; takes its buttons from WordSetObjectPool.
#include <memory>
#include <vector>

#include "content/WordChapter.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/RoundedRect.h"
#include "progression/ProgressionContext.h"
#include "progression/WordSetBtn.h"

namespace letterfall {

class WordSetObjectPool;

class ChapterSelectViewCell : public engine::Node {
 public:
  static constexpr float kRowHeight = 452;
  static constexpr engine::Vector2 kTraySize{956, 180};
  static constexpr engine::Vector2 kBadgePosition{-31, 66};
  static constexpr engine::Vector2 kNarrowBadgePosition{-190, 66};

  ChapterSelectViewCell(const ScreensContext* context, WordSetObjectPool& pool);

  // Picture of chapter `index` among `count` pictures.
  static int BackgroundIndex(int index, int count);
  // The states of the chapter's series with the newest level v.
  static std::vector<WordSetState> SeriesStates(const WordChapter& chapter, int v,
                                                bool allLevelsComplete);

  void SetupCellView(std::shared_ptr<WordChapter> chapter, bool onEnter, bool finishLayout,
                     int unlockLevel, bool allLevelsComplete, int pictureCount);
  void BeforeReuseCell();
  void UpdateProgressText();
  void FindCurrentPlayingSeries(const std::string& seriesName);
  void FindLastPlayedSeries(const std::string& seriesName);
  void unlockNextSeries();
  void playCompletedChapterAnimation();
  void playStartPlayingChapterAnimation();
  void setOnTrayScaleToOne();
  void OnLanguageChanged();

  std::shared_ptr<WordChapter> chapter;
  std::vector<WordSetBtn*> setOnTray;
  WordSetBtn* currentPlayingSetBtn = nullptr;
  int pictureIndex = -1;
  engine::RoundedRect* bgImg = nullptr;
  engine::RoundedRect* bgImgColorMask = nullptr;
  engine::Label* chapterNameText = nullptr;
  engine::RoundedRect* wordSetTrayIMGRt = nullptr;
  engine::Node* wordsetGrid = nullptr;
  engine::Label* chapterProgressText = nullptr;
  engine::Label* chapterCompletedBadge = nullptr;
  engine::Label* CompleteChapterText = nullptr;
  engine::Node* CompletedChapterGroup = nullptr;

 private:
  // Parts are made with the node, so a copy made under a switched-off
  // parent can be set up before it is first shown.
  void Build();
  void AddButton(std::shared_ptr<WordSeries> series, WordSetState state, bool onEnter);
  void LayoutButtons();
  std::string RangeText() const;
  const ScreensContext* context_;
  WordSetObjectPool& pool_;
};

}  // namespace letterfall
