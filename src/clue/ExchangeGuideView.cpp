/*
 * Builds the layer the exchange guides stand on: a full-size dim that swallows taps, then the
 * message and the finger as later siblings, so they draw over it; the text waits in message_ until
 * ShowMessage sets it.
 */
#include "clue/ExchangeGuideView.h"

#include "engine/RoundedRect.h"

namespace letterfall {

ExchangeGuideView::ExchangeGuideView(std::string name, std::string type, std::string message)
    : GuideViewScript(std::move(name), std::move(type)), message_(std::move(message)) {
  StretchToParent();
  auto* dim = CreateChild<engine::RoundedRect>(
      "Dim", engine::Paint::Solid(engine::Color(0.03f, 0.04f, 0.12f, 0.62f)));
  dim->StretchToParent();
  dim->touchable = true;  // only what the guide lifts above it takes taps
  msgRect = CreateChild<GuideMessage>();
  fingerImage = CreateChild<ExchangeFinger>();
}

void ExchangeGuideView::ShowMessage() {
  msgRect->SetText(message_);
  msgRect->anchoredPosition = {0, kMessageY};
}

}  // namespace letterfall
