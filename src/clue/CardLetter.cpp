/*
 * Draws one letter box from a shadow, a gradient box, a small marker and a label, and switches
 * them between a hidden, a shown and a matched look. Init loads the letter and its colour and
 * hides the letter, but leaves the box paint alone, so a reused box needs Revert first.
 * MatchWordAnim is the one animated change; its tween is kept in fill_ so that a later call can
 * end it.
 */
#include "clue/CardLetter.h"

#include "engine/World.h"

namespace letterfall {

const engine::Color CardLetter::textOriginColor{0.22352941f, 0.25882354f, 0.41960785f, 1};

namespace {
// Shades the box from 6% towards black to 8% towards white, so even a plain white box shows a
// slight gradient.
engine::Paint BoxPaint(engine::Color color) {
  return engine::Paint::Gradient(engine::GradientKind::Vertical,
                                 engine::Color::Lerp(color, engine::Color::Black(), 0.06f),
                                 engine::Color::Lerp(color, engine::Color::White(), 0.08f));
}
}  // namespace

CardLetter::CardLetter() : Node("CardLetter") {
  SetSize({kBoxSize, kBoxSize});
  auto* shadow = CreateChild<engine::RoundedRect>(
      "Shadow", engine::Paint::Solid(engine::Color(0.1f, 0.12f, 0.3f, 0.22f)), 16);
  shadow->StretchToParent();
  shadow->anchoredPosition = {0, -4};
  shadow->softness = 6;
  bgImage = CreateChild<engine::RoundedRect>("Box", BoxPaint(engine::Color::White()), 16);
  bgImage->StretchToParent();
  tipImage = CreateChild<engine::RoundedRect>("Tip", engine::Paint::Solid(fillColor), 3);
  tipImage->SetAnchors({0.5f, 0}, {0.5f, 0});
  tipImage->SetSize({kBoxSize * 0.5f, 6});
  tipImage->anchoredPosition = {0, 10};
  engine::TextStyle style;
  style.face = engine::FontFace::Display;
  style.fontSize = 50;
  style.color = textOriginColor;
  letterText = CreateChild<engine::Label>("Letter", "", style);
  letterText->StretchToParent();
  letterText->anchoredPosition = {0, 2};
  // Revert writes through the child pointers, so it can run only after the children are made.
  Revert();
}

void CardLetter::Init(const std::string& letter, engine::Color color) {
  fillColor = color;
  tipImage->paint = engine::Paint::Solid(color);
  tipImage->visible = true;
  letterText->text = letter;
  letterText->visible = false;
}

void CardLetter::SetRevertState() {
  letterText->visible = true;
  letterText->style.color = textOriginColor;
  bgImage->paint = BoxPaint(engine::Color::White());
}

void CardLetter::MatchWordAnim(double time) {
  letterText->visible = true;
  tipImage->visible = false;
  // A fade still running would go on writing the same paint and letter colour, so it is ended
  // before new values are set.
  fill_.Kill();
  engine::World* world = GetWorld();
  if (!world) {
    bgImage->paint = BoxPaint(fillColor);
    letterText->style.color = engine::Color::White();
    return;
  }
  const engine::Color box = engine::Color::White();
  // The letter fades from the colour it has now, while the box starts from white. fillColor is
  // read at each step.
  const engine::Color letter = letterText->style.color;
  fill_ = world->Tweens()
              .Float(0, 1, time,
                     [this, box, letter](float t) {
                       bgImage->paint = BoxPaint(engine::Color::Lerp(box, fillColor, t));
                       letterText->style.color =
                           engine::Color::Lerp(letter, engine::Color::White(), t);
                     })
              .SetEase(engine::Ease::Linear)
              .SetLink(this);
}

void CardLetter::Revert() {
  fill_.Kill();
  bgImage->paint = BoxPaint(engine::Color::White());
  letterText->visible = false;
  letterText->style.color = textOriginColor;
  tipImage->visible = true;
  opacity = 1;
}

}  // namespace letterfall
