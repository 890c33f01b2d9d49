/*
 * Fills in the shared note guide with the shuffle icon, the caller's two texts, and the
 * ShuffleButtonSlot target with a gap of 140.
 */
#include "engagement/UseShuffleGuide.h"

#include "engine/Icons.h"

namespace letterfall {

UseShuffleGuide::UseShuffleGuide(const std::string& text, const std::string& gotIt)
    : GuideNoteView({.name = kName,
                     .type = kType,
                     .icon = engine::icons::kShuffle,
                     .text = text,
                     .buttonText = gotIt,
                     .target = "ShuffleButtonSlot",
                     .gap = 140}) {}

}  // namespace letterfall
