/*
 * Shows a message with a finger on the front card, then answers the first card tap by hiding both
 * and scheduling the next guide and its own removal.
 */
#include "clue/ExchangeClueCardGuide.h"

#include "clue/ClueCardLayout.h"
#include "play/GameEventController.h"

namespace letterfall {

ExchangeClueCardGuide::ExchangeClueCardGuide(std::string message, std::function<void()> showNext,
                                             ClueCardLayout& cards, GameEventController& hub)
    : ExchangeGuideView(kName, kType, std::move(message)),
      showNext_(std::move(showNext)),
      cards_(cards),
      hub_(hub) {}

void ExchangeClueCardGuide::OnStart() {
  ShowMessage();
  if (ClueCard* front = cards_.FrontCard())
    fingerImage->PointAt(front->WorldPosition() + engine::Vector2{250, -125});
  fingerImage->FadeTo(1);
  listening_ += hub_.onTapClueCard.Connect([this](int) { OnTapClueCard(); });
}

void ExchangeClueCardGuide::OnTapClueCard() {
  // Removal comes only after a delay, so further taps can still arrive; the flag keeps them from
  // scheduling both steps again.
  if (tapped_) return;
  tapped_ = true;
  if (showNext_) Invoke("ShowNext", kNextDelay, showNext_);
  fingerImage->FadeTo(0);
  msgRect->visible = false;
  Invoke("Remove", kRemoveDelay, [this] { Remove(); });
}

// The handler captures this guide, so the connection must not outlive its removal.
void ExchangeClueCardGuide::OnGuideRemoved() { listening_.Clear(); }

}  // namespace letterfall
