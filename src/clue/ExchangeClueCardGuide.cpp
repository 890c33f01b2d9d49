#include "clue/ExchangeClueCardGuide.h"

#include "clue/ClueCardLayout.h"
#include "engine/RoundedRect.h"
#include "play/GameEventController.h"

namespace letterfall {

ExchangeClueCardGuide::ExchangeClueCardGuide(std::string message, std::function<void()> showNext)
    : GuideViewScript(kName, kType), message_(std::move(message)), showNext_(std::move(showNext)) {
  StretchToParent();
  auto* dim = CreateChild<engine::RoundedRect>(
      "Dim", engine::Paint::Solid(engine::Color(0.03f, 0.04f, 0.12f, 0.62f)));
  dim->StretchToParent();
  dim->touchable = true;  // only the lifted stack takes taps
  msgRect = CreateChild<GuideMessage>();
  fingerImage = CreateChild<ExchangeFinger>();
}

void ExchangeClueCardGuide::OnStart() {
  msgRect->SetText(message_);
  // Under the board, above the tray.
  msgRect->anchoredPosition = {0, kMessageY};
  if (ClueCard* front = ClueCardLayout::Instance ? ClueCardLayout::Instance->FrontCard() : nullptr)
    fingerImage->PointAt(front->WorldPosition() + engine::Vector2{250, -125});
  fingerImage->FadeTo(1);
  if (GameEventController* hub = GameEventController::Instance)
    listening_ += hub->onTapClueCard.Connect([this](int) { OnTapClueCard(); });
}

void ExchangeClueCardGuide::OnTapClueCard() {
  if (tapped_) return;
  tapped_ = true;
  if (showNext_) Invoke("ShowNext", kNextDelay, showNext_);
  fingerImage->FadeTo(0);
  msgRect->visible = false;
  Invoke("Remove", kRemoveDelay, [this] { Remove(); });
}

void ExchangeClueCardGuide::OnGuideRemoved() { listening_.Clear(); }

}  // namespace letterfall
