/*
 * Fills in the shared note's settings for this guide and derives its extra lift from the banner's
 * height.
 */
#include "engagement/BonusWordGuide.h"

#include "engine/Icons.h"

namespace letterfall {

BonusWordGuide::BonusWordGuide(const std::string& text, const std::string& gotIt,
                               float bannerHeight)
    : GuideNoteView({.name = kName,
                     .type = kType,
                     .icon = engine::icons::kStar,
                     .text = text,
                     .buttonText = gotIt,
                     .target = "BonusWordButtonSlot",
                     .gap = 120}) {
  // A banner 150 high lifts the note by 117.5; a height of zero or less adds no lift.
  raiseBy = bannerHeight > 0 ? bannerHeight - 32.5f : 0;
}

}  // namespace letterfall
