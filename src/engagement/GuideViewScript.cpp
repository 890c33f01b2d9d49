/*
 * Pairs each present notification with one dismiss through shown_, which OnEnable sets and Dismiss
 * clears, so the OnDisable that follows a Remove() finds nothing left to do.
 */
#include "engagement/GuideViewScript.h"

#include "engagement/GuideViewController.h"

namespace letterfall {

void GuideViewScript::OnEnable() {
  if (shown_) return;
  shown_ = true;
  if (GuideViewController* guides = guides_) {
    if (hidePopup) guides->HideForegroundPopup();
    guides->GuideViewPresent(guideViewType);
  }
}

void GuideViewScript::OnDisable() { Dismiss(); }

void GuideViewScript::Remove() {
  Dismiss();
  Destroy();
}

void GuideViewScript::Dismiss() {
  if (!shown_) return;
  // Cleared before anyone is notified, so a handler that removes the guide again returns at the
  // test above.
  shown_ = false;
  if (GuideViewController* guides = guides_) {
    guides->GuideViewDismiss(guideViewType);
    if (restorePopup) guides->ShowForegroundPopup();
  }
  OnGuideRemoved();
}

}  // namespace letterfall
