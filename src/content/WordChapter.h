#pragma once
// A chapter: consecutive series under one name. Owned by the chapter store
// (shared, so holders of a current chapter keep it across a reload).
#include <memory>
#include <string>
#include <vector>

#include "content/WordSeries.h"

namespace letterfall {

struct WordChapter {
  std::vector<std::shared_ptr<WordSeries>> wordSeriesInChapter;
  std::string package_name;
  int indexOfAllChapter = 0;
  int firstLevelAtChapter = 0;
  int lastLevelAtChapter = 0;
};

}  // namespace letterfall
