/*
 * Makes the series at index 1 of the first chapter current if it exists, then opens the level
 * list.
 */
#include "engagement/SecondSeriesRoute.h"

#include "play/GameInfoHolder.h"
#include "screens/ApplicationSceneManager.h"

namespace letterfall {

void SecondSeriesRoute::Go() {
  const auto& chapters = holder_.Chapters().allChapters();
  // The empty test comes first, so chapters[0] is read only when there is one.
  if (!chapters.empty() && chapters[0]->wordSeriesInChapter.size() > 1)
    holder_.SelectSeries(chapters[0], chapters[0]->wordSeriesInChapter[1]);
  scenes_.SwitchToSelectLevelScene();
}

}  // namespace letterfall
