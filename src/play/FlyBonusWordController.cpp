/*
 * Sends one reused label along a curve from its resting place to a target node while a second
 * tween shrinks it. The same arrival step runs the caller's callback and empties the label,
 * whether the flight is animated or skipped. A new word first ends the flight before it, since
 * both would move the same label.
 */
#include "play/FlyBonusWordController.h"

#include <algorithm>

#include "content/Utf8Text.h"
#include "engine/GUIBezierPathTool.h"
#include "engine/Palette.h"
#include "engine/World.h"

namespace letterfall {

FlyBonusWordController::FlyBonusWordController() : SingleInstance("FlyBonusWordController") {
  SetSize({800, 110});
  engine::TextStyle style;
  style.face = engine::FontFace::Display;
  style.fontSize = 80;
  style.color = engine::palette::kBonusWordText;
  bonusWordText = CreateChild<engine::Label>("BonusWordText", "", style);
  bonusWordText->StretchToParent();
}

void FlyBonusWordController::OnFoundNewBonusWord(const std::string& word, engine::Node* target,
                                                 std::function<void()> callback) {
  engine::World* world = GetWorld();
  wordFlying_.Raise();
  if (flight_.IsActive()) flight_.Complete();
  bonusWordText->text = ToUpperUtf8(word);
  bonusWordText->SetLocalPosition({0, 0});
  const engine::Vector2 s = bonusWordText->WorldPosition();
  // With no target the start doubles as the end, so the word stays in place.
  const engine::Vector2 t = target ? target->WorldPosition() : s;
  // Pulls the bend toward the smaller x and the larger y: from (0, 0) to (400, 800) the control
  // point is (100, 600).
  const engine::Vector2 control{(std::min(s.x, t.x) + (s.x + t.x) / 2) / 2,
                                (std::max(s.y, t.y) + (s.y + t.y) / 2) / 2};
  const std::vector<engine::Vector2> path =
      engine::GUIBezierPathTool::bezierPathForPoints({s, control, t}, kSegments);
  const double total = eachDuration * static_cast<double>(path.size());
  auto arrive = [this, callback] {
    if (callback) callback();
    bonusWordText->text.clear();
    bonusWordText->SetLocalPosition({0, 0});
    bonusWordText->localScale = {1, 1};
  };
  // With nothing to animate, the landing is raised right after the take-off.
  if (!world || !ActiveInHierarchy()) {
    wordStopFlying_.Raise();
    arrive();
    return;
  }
  CancelInvoke("OnWordStopFlying");
  Invoke("OnWordStopFlying", total, [this] { wordStopFlying_.Raise(); });
  auto& tweens = world->Tweens();
  bonusWordText->localScale = {1.25f, 1.25f};
  // Delay and duration add up to `total`, so the shrink ends with the flight.
  tweens.Scale(bonusWordText, 0.75f, total - kShrinkDelay)
      .SetDelay(kShrinkDelay)
      .OnComplete([this] {
        bonusWordText->localScale = {1.25f, 1.25f};
      });
  flight_ = tweens.NewSequence();
  for (const engine::Vector2& point : path)
    flight_.Append(tweens.Move(bonusWordText, point, eachDuration));
  flight_.AppendCallback(arrive);
}

}  // namespace letterfall
