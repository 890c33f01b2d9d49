#pragma once
// UseShuffleGuide: the level-3 note on shuffling and hints, standing above
// the shuffle and hint buttons (which lift themselves above the dimming for
// the "ShuffleHint" guide). Owned by the guide canvas.
#include "engagement/GuideNoteView.h"

namespace letterfall {

class UseShuffleGuide : public GuideNoteView {
 public:
  static constexpr const char* kName = "UseShuffleOrHintGuide";
  static constexpr const char* kType = "ShuffleHint";
  UseShuffleGuide(const std::string& text, const std::string& gotIt);
};

}  // namespace letterfall
