/*
 * Draws a hand icon over a dark, slightly shifted copy and moves the two as one node. The node
 * starts invisible, so a caller needs both PointAt to place it and FadeTo to show it. Outside a
 * world both still take effect, but without animation.
 */
#include "clue/ExchangeFinger.h"

#include "engine/Label.h"
#include "engine/World.h"

namespace letterfall {

namespace {
constexpr const char* kHandPointer = "\uf25a";  // the icon font's pointing hand
}

ExchangeFinger::ExchangeFinger() : Node("Finger") {
  SetSize({150, 150});
  for (int i = 0; i < 2; ++i) {
    auto* hand = CreateChild<engine::Label>(i == 0 ? "Shadow" : "Hand", kHandPointer);
    hand->style.face = engine::FontFace::Icons;
    hand->style.fontSize = 150;
    hand->style.color = i == 0 ? engine::Color(0, 0, 0, 0.35f) : engine::Color::White();
    hand->SetSize({170, 170});
    hand->anchoredPosition = i == 0 ? engine::Vector2{34, -62} : engine::Vector2{28, -56};
  }
  opacity = 0;
}

void ExchangeFinger::PointAt(engine::Vector2 world) {
  SetWorldPosition(world);
  // The old endless bob must end first, or two tweens would write the same position.
  bob_.Kill();
  engine::World* w = GetWorld();
  if (!w) return;
  auto& tweens = w->Tweens();
  // Read after the move, so the bob swings around the new target: 0.45 out and 0.45 back, repeated
  // without end.
  const engine::Vector2 home = anchoredPosition;
  bob_ = tweens.NewSequence()
             .Append(tweens.AnchorPos(this, home + engine::Vector2{18, -24}, 0.45)
                         .SetEase(engine::Ease::InOutQuad))
             .Append(tweens.AnchorPos(this, home, 0.45).SetEase(engine::Ease::InOutQuad))
             .SetLoops(-1)
             .SetLink(this);
}

void ExchangeFinger::FadeTo(float to) {
  engine::World* w = GetWorld();
  if (!w) {
    opacity = to;
    return;
  }
  w->Tweens().Fade(this, to, kFade);
}

}  // namespace letterfall
