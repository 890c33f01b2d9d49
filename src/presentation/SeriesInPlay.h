#pragma once
// The series being played, as the presentation reads it: its colour tables
// and its background picture follow it. Implemented over the level holder by
// the composition root; by a fixed series in tests.
#include <memory>

#include "content/WordSeries.h"

namespace letterfall {

class SeriesInPlay {
 public:
  virtual ~SeriesInPlay() = default;
  // Null while no series is chosen.
  virtual std::shared_ptr<WordSeries> CurrentSeries() const = 0;
};

}  // namespace letterfall
