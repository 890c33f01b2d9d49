/*
 * Sets up the shared tracing guide for the word at index 1, the level's second, and withdraws the
 * word request when the guide goes.
 */
#include "engagement/SecondEnterGameGuideView.h"

#include "play/PickedUpLetterHandler.h"

namespace letterfall {

SecondEnterGameGuideView::SecondEnterGameGuideView()
    : TracingGuideView({.name = kName,
                        .type = kType,
                        .textKey = "playGuide2",
                        .defaultText = "Great! Now add the word <color=\"#ea20bc\">{0}</color>",
                        .wordIndex = 1,
                        .second = true}) {}

void SecondEnterGameGuideView::OnGuideRemoved() {
  TracingGuideView::OnGuideRemoved();
  // Judge() is null when the guide never met a play board, so there is then no request to clear.
  if (PickedUpLetterHandler* judge = Judge()) judge->RequestMatchWord.clear();
}

}  // namespace letterfall
