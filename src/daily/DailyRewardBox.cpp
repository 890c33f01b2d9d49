/*
 * Plays the life of one gift box as tweens, with picked_ deciding whether it may still pulse or be
 * chosen. Select raises onSelectSelfAsDailyReward at once and onOpenGiftBox when the slide ends,
 * so a listener hears of the choice before the opening. Without a world there are no tweens, and
 * the steps jump straight to their signals or to Destroy.
 */
#include "daily/DailyRewardBox.h"

#include "daily/RewardItem.h"
#include "engine/Icons.h"
#include "engine/Palette.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace letterfall {

DailyRewardBox::DailyRewardBox(int index) : Node("GiftBox" + std::to_string(index)) {
  SetSize({230, 230});
  const engine::Color faces[] = {engine::palette::kBoxRed, engine::palette::kRewardBlue,
                                 engine::palette::kBoxGreen};
  btn =
      CreateChild<UIViewButton>("GiftBoxButton" + std::to_string(index), engine::Vector2{210, 210},
                                faces[index % 3], engine::icons::kGift);
  SetButtonCorners(*btn, 46);
  btn->iconLabel()->style.fontSize = 120;
  btn->ScaleWhenPointerClick = false;
  btn->onTap.Connect([this] { Select(); }).Release();
  auto* mask =
      CreateChild<engine::RoundedRect>("Flash", engine::Paint::Solid(engine::Color::White()), 46);
  mask->SetSize({210, 210});
  mask->opacity = 0;
  giftBoxMask = mask;
}

// The scale goes back to 1 before the pulse starts, since a restart in mid-pulse would otherwise
// swing from the size it had reached.
void DailyRewardBox::OnEnable() {
  engine::World* world = GetWorld();
  if (!world || picked_) return;
  scaleAnimation.Kill();
  localScale = {1, 1};
  scaleAnimation = world->Tweens()
                       .Scale(this, 1.06f, 0.6)
                       .SetEase(engine::Ease::InOutQuad)
                       .SetLoops(-1, engine::LoopType::Yoyo);
}

void DailyRewardBox::Select() {
  if (picked_) return;
  // Set before the signal goes out, so a handler that leads back here cannot pick the box twice.
  picked_ = true;
  onSelectSelfAsDailyReward.Raise(this);
  btn->touchable = false;
  engine::World* world = GetWorld();
  scaleAnimation.Kill();
  if (!world) {
    onOpenGiftBox.Raise();
    return;
  }
  auto& tweens = world->Tweens();
  tweens.NewSequence()
      .Append(tweens.Fade(giftBoxMask, 0.18f, 0.05))
      .AppendInterval(0.15)
      .Append(tweens.Fade(giftBoxMask, 0.0f, 0.1));
  tweens.NewSequence()
      .Append(tweens.Scale(this, 1.0f, 0.15))
      .Append(tweens.Scale(this, 0.9f, 0.15))
      .Append(tweens.Scale(this, 1.2f, 0.3));
  // The slide ends at 0.15 + 0.5 = 0.65 s, just after the bounce (0.15 + 0.15 + 0.3 = 0.6 s), so
  // the wobble starts on a box at rest.
  tweens.NewSequence()
      .AppendInterval(kSlideDelay)
      .Append(tweens.AnchorPos(this, {0, anchoredPosition.y}, kSlide))
      .AppendCallback([this] {
        if (engine::World* w = GetWorld()) {
          localRotation = -6;
          rotateAnimation = w->Tweens()
                                .Rotate(this, 6, 0.12)
                                .SetEase(engine::Ease::InOutQuad)
                                .SetLoops(-1, engine::LoopType::Yoyo);
        }
        onOpenGiftBox.Raise();
      });
}

void DailyRewardBox::Abandon() {
  btn->touchable = false;
  scaleAnimation.Kill();
  engine::World* world = GetWorld();
  if (!world) {
    Destroy();
    return;
  }
  world->Tweens().Fade(this, 0, 0.35).OnComplete([this] { Destroy(); });
}

void DailyRewardBox::FadeOut() {
  engine::World* world = GetWorld();
  if (!world) {
    Destroy();
    return;
  }
  world->Tweens().Fade(this, 0, 0.3).OnComplete([this] {
    // The wobble loops without end, so it is stopped before its box goes.
    rotateAnimation.Kill();
    Destroy();
  });
}

}  // namespace letterfall
