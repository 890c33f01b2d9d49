#include "engagement/FirstEnterGameGuideView.h"

#include "engagement/GuideViewController.h"
#include "engagement/SecondEnterGameGuideView.h"
#include "play/PickedUpLetterHandler.h"

namespace letterfall {

FirstEnterGameGuideView::FirstEnterGameGuideView()
    : TracingGuideView({.name = kName,
                        .type = kType,
                        .textKey = "PlayGuide1",
                        .defaultText = "Swipe the word <color=\"#ea20bc\">{0}</color>",
                        .wordIndex = 0,
                        .second = false}) {}

void FirstEnterGameGuideView::OnRequestedWordSwiped() {
  if (GuideViewController* guides = Guides()) guides->HandOverToSecondGuide();
}

void FirstEnterGameGuideView::OnGuideRemoved() {
  TracingGuideView::OnGuideRemoved();
  if (handedOver_) return;
  if (PickedUpLetterHandler* judge = Judge()) judge->RequestMatchWord.clear();
  // The second step will not come: its dismissal is what releases the
  // buttons and puts the keys, line and strip back.
  if (GuideViewController* guides = Guides())
    guides->GuideViewDismiss(SecondEnterGameGuideView::kType);
}

}  // namespace letterfall
