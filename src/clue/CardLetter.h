#pragma once
// CardLetter: one letter box of a clue card: a white box with a marker in the
// series colour and the letter, hidden until the board shows it or the word
// is found. Owned by its card.
#include <string>

#include "engine/Color.h"
#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "engine/Tween.h"

namespace letterfall {

class CardLetter : public engine::Node {
 public:
  static constexpr float kBoxSize = 76;
  static constexpr double kMatchDuration = 0.4;
  // Dark blue of a letter shown on a white box.
  static const engine::Color textOriginColor;

  CardLetter();

  engine::RoundedRect* bgImage = nullptr;
  engine::RoundedRect* tipImage = nullptr;
  engine::Label* letterText = nullptr;
  engine::Color fillColor = engine::Color::White();

  void Init(const std::string& letter, engine::Color color);
  // The letter shows, dark blue on white (revealed on the board).
  void SetRevertState();
  // The found word: box to the fill colour and the letter to white.
  void MatchWordAnim(double time);
  // Free: white box, letter hidden and dark blue.
  void Revert();
  bool LetterShown() const { return letterText->visible; }

 private:
  engine::Tween fill_;
};

}  // namespace letterfall
