#pragma once
// BonusWordGuide: shown the first time a bonus word is found; the note
// stands above the bonus-word button (lifted above the dimming for the
// "FirstFoundBonusWord" guide) and higher by the banner's height when a
// banner shows. Owned by the guide canvas.
#include "engagement/GuideNoteView.h"

namespace letterfall {

class BonusWordGuide : public GuideNoteView {
 public:
  static constexpr const char* kName = "BonusWordFirstFoundGuide";
  static constexpr const char* kType = "FirstFoundBonusWord";
  BonusWordGuide(const std::string& text, const std::string& gotIt, float bannerHeight);
};

}  // namespace letterfall
