/*
 * Builds the box once from child nodes, then changes its look by switching two of them on and off.
 * The three setters go through Show, which sets the state, tick, glow, tint and touchability
 * together so that they cannot disagree. Calling these setters again with the same state is
 * harmless.
 */
#include "daily/RewardItem.h"

#include <string>

#include "engine/Circle.h"
#include "engine/Icons.h"
#include "engine/Palette.h"
#include "engine/RoundedRect.h"

namespace letterfall {

// Looks at direct children only; those that are not rounded rectangles, such as a label, fail the
// cast and are left alone.
void SetButtonCorners(UIViewButton& button, float radius) {
  button.cornerRadius = radius;
  for (engine::Node* child : button.Children())
    if (auto* face = dynamic_cast<engine::RoundedRect*>(child)) face->cornerRadius = radius;
}

RewardItem::RewardItem(int index, int coins) : Node("RewardBox" + std::to_string(index)) {
  Index = index;
  SetSize({130, 130});
  auto* glow = CreateChild<engine::Circle>(
      "Glow", engine::Paint::Gradient(engine::GradientKind::Radial, engine::palette::kRewardGlow,
                                      engine::palette::kRewardGlowFade));
  glow->SetSize({200, 200});
  Flag[1] = glow;
  RewardBtn =
      CreateChild<UIViewButton>("RewardButton" + std::to_string(index), engine::Vector2{110, 100},
                                engine::palette::kGiftButton, engine::icons::kGift);
  SetButtonCorners(*RewardBtn, 26);
  RewardBtn->iconLabel()->style.fontSize = 56;
  rt = RewardBtn;
  auto* coinsText = CreateChild<engine::Label>("Coins", std::to_string(coins));
  coinsText->SetSize({160, 50});
  coinsText->anchoredPosition = {0, -82};
  coinsText->style.fontSize = 36;
  coinsText->style.color = engine::palette::kRewardCoinsText;
  auto* tick =
      CreateChild<engine::Circle>("Received", engine::Paint::Solid(engine::palette::kConfirm));
  tick->SetSize({60, 60});
  tick->anchoredPosition = {42, 38};
  auto* mark = tick->CreateChild<engine::Label>("Mark", engine::icons::kCheck);
  mark->StretchToParent();
  mark->style.face = engine::FontFace::Icons;
  mark->style.fontSize = 34;
  mark->style.color = engine::Color::White();
  Flag[0] = tick;
  // Comes last because Show uses both flags and the button, which are null until created above.
  SetCantReceive();
}

void RewardItem::Show(RewardState state, bool tick, bool glow) {
  State = state;
  Flag[0]->SetActive(tick);
  Flag[1]->SetActive(glow);
  // The grey tint marks a box not yet earned. A received box is white like a collectable one but
  // takes no taps, so the tick and glow tell those two apart.
  RewardBtn->touchable = state == RewardState::CanReceive;
  RewardBtn->color = state == RewardState::CantReceive ? engine::Color(0.8f, 0.8f, 0.85f, 1)
                                                       : engine::Color::White();
}

void RewardItem::SetReceived() { Show(RewardState::Received, true, false); }
void RewardItem::SetCanReceive() { Show(RewardState::CanReceive, false, true); }
void RewardItem::SetCantReceive() { Show(RewardState::CantReceive, false, false); }

// Changes only this box's state and look, and saves nothing. A second call finds Received and does
// nothing.
void RewardItem::OnDailyRewardClick() {
  if (State == RewardState::CanReceive) SetReceived();
}

}  // namespace letterfall
