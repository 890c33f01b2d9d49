#pragma once
// ClueCard: one card of the clue board: the clue of one board word above a
// row of letter boxes, one per letter. Tapping it asks the board to send the
// front card to the back. A found card turns green, shows its letters and a
// tick, then flies off. Made by the board's card pool and reused; Revert()
// gives a free card.
#include <functional>
#include <string>
#include <vector>

#include "clue/CardLetter.h"
#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "engine/Tween.h"

namespace letterfall {

class ClueCard : public engine::Node {
 public:
  static constexpr float kWidth = 940;
  static constexpr float kHeight = 262;
  // Boxes per card: more than the longest word of any level.
  static constexpr int kMaxLetters = 12;
  static constexpr double kInDuration = 0.3;
  static constexpr double kSettleDuration = 0.15;
  static constexpr float kSettleDrop = 5;
  static constexpr double kMatchDuration = 0.4;

  static const engine::Color originColor;
  static const engine::Color matchColor;
  static constexpr engine::Vector2 matchMovePos{700, 300};
  static constexpr float matchRotation = -12;

  ClueCard();

  engine::RoundedRect* cardBgImage = nullptr;
  engine::Node* rightImage = nullptr;  // the tick, hidden until found
  engine::Label* clueText = nullptr;
  engine::Node* letterOpacityGroup = nullptr;
  std::vector<CardLetter*> letterList;
  std::string myWord;
  int wordIndex = -1;
  engine::Color fillColor = engine::Color::White();
  bool hasAddEvent = false;

  void InitCard(int index, const std::string& word, const std::string& wordClue,
                engine::Color seriesColor);
  // Attaches the tap handler (once per card object).
  void AddButtonEvent(std::function<void()> handler);
  void SetCardTrans(engine::Vector2 pos, engine::Vector2 scale);
  // Letter i shows, as the board has revealed it.
  void UpdataCardLetterState(int letterIndex);
  // Moves to `pos` over 0.3 s.
  engine::Tween ClueCardInAnim(engine::Vector2 pos);
  // Settles into a slot: from 5 units below at full size, up to pos and scale.
  void SelectClueCardAnim(engine::Vector2 pos, engine::Vector2 scale);
  void ClueMatchWordAnim();
  void ClueCardFlyAnime(double time);
  void Revert();

  int UsedLetters() const { return usedLetters_; }
  bool LetterShown(int i) const;
  bool Matched() const { return rightImage->visible; }

 private:
  void KillTweens();
  int usedLetters_ = 0;
  std::function<void()> onTap_;
};

}  // namespace letterfall
