/*
 * Counts unchanged frames in still_ and, from the tenth on, returns how long the loop may rest.
 */
#include "app/hosts/FrameRest.h"

#include <algorithm>

namespace letterfall::app {

double FrameRest::After(const Frame& frame) {
  if (frame.drawn || frame.busy) {
    still_ = 0;
    return 0;
  }
  if (++still_ < kStillFrames) return 0;
  const double rest = std::min(frame.untilDue, kHeartbeat);
  return rest >= kShortestRest ? rest : 0;
}

}  // namespace letterfall::app
