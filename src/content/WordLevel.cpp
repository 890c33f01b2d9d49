/*
 * Finds the series of a level by scanning the chapters in order for an inclusive level range that
 * holds its number.
 */
#include "content/WordLevel.h"

#include "content/ChapterData.h"

namespace letterfall {

std::shared_ptr<WordSeries> WordLevel::Series(const ChapterData& chapters) const {
  if (ws) return ws;
  for (const auto& chapter : chapters.allChapters()) {
    for (const auto& series : chapter->wordSeriesInChapter) {
      if (series->firstLevelAtSet <= order && order <= series->lastLevelAtSet) {
        ws = series;
        return ws;
      }
    }
  }
  // Left out of the cache, so a later call with other chapters searches again.
  for (const auto& chapter : chapters.allChapters())
    if (!chapter->wordSeriesInChapter.empty()) return chapter->wordSeriesInChapter.front();
  return nullptr;
}

}  // namespace letterfall
