/*
 * Computes the bottom area's position and height from the play mode, banner and screen shape, and
 * tweens its y for the completion screen. handleBannerAdLayout runs the whole layout; SetOriPos
 * must record the resting y before ResetByPull can return to it.
 */
#include "screens/BottomArea.h"

#include <algorithm>

#include "engine/TweenManager.h"
#include "engine/World.h"

namespace letterfall {

float BottomArea::BottomHeight(bool clueOrBanner, float r) {
  if (clueOrBanner) return kClueHeight;
  // For r = 0.75 this gives (1440 - 140) * 0.5494506, about 714 units.
  if (r < 1) return (r * 1920 - 140) * 0.5494506f;
  return r * kClueHeight;
}

void BottomArea::layoutBottomViewRect() {
  engine::Node* rect = rect_.Get();
  if (!rect) return;
  bool clue = modes_.ClueMode();
  float aspect = screen_.Aspect();
  // A 3:4 screen has aspect 0.75, so r = 0.5625 / 0.75 = 0.75; taller screens than the design are
  // capped at 1, and an aspect of zero also gives 1, avoiding the division.
  float r = aspect > 0 ? std::min(1.0f, (1080.0f / 1920.0f) / aspect) : 1.0f;
  rect->sizeDelta.y = BottomHeight(clue || Banner(), r);
}

void BottomArea::NormalModeLayout() {
  engine::Node* rect = rect_.Get();
  if (!rect) return;
  if (Banner()) {
    rect->anchoredPosition = {0, banner_.BannerHeight() - 25};
  } else {
    rect->anchoredPosition = {0, 0};
    crossPromotionRoom_.Raise();
  }
}

void BottomArea::ClueModeLayout() {
  engine::Node* rect = rect_.Get();
  if (!rect) return;
  if (!Banner()) {
    rect->anchoredPosition = {0, 0};
    return;
  }
  float k = banner_.KeyOffset();
  float screenHeight = screen_.DesignHeight();
  float banner = banner_.BannerHeight();
  // With k = 20, a banner of 150 and a height of 2120, m = min(150, 100 + 20) = 120 and the area
  // rises by 100. At height 1920 m cannot exceed k, so it stays at 0.
  float m = std::min(banner, (screenHeight - 1920) * 0.5f + k);
  rect->anchoredPosition = k < m ? engine::Vector2{0, m - k} : engine::Vector2{0, 0};
}

void BottomArea::handleBannerAdLayout() {
  if (modes_.ClueMode())
    ClueModeLayout();
  else
    NormalModeLayout();
  layoutBottomViewRect();
}

void BottomArea::SetOriPos() {
  if (engine::Node* rect = rect_.Get()) oriPosY = rect->anchoredPosition.y;
}

void BottomArea::MoveY(float y) {
  engine::Node* rect = rect_.Get();
  engine::World* world = rect ? rect->GetWorld() : nullptr;
  if (!world) return;
  // Ends the previous lift first, so two tweens do not pull the same node towards different
  // heights.
  move_.Kill();
  move_ = world->Tweens().AnchorPos(rect, {rect->anchoredPosition.x, y}, kLiftDuration);
}

void BottomArea::UpByPush() {
  if (AdRemoved()) return;
  MoveY(modes_.ClueMode() ? kLiftClue : kLiftNormal);
}

void BottomArea::ResetByPull() {
  if (AdRemoved()) return;
  MoveY(oriPosY);
}

}  // namespace letterfall
