#pragma once
// GameLetterGridCell: one square of the crossword board. Holds one letter of
// one or two level words and shows it in the origin look (an empty square),
// the filled look (a square in the series colour with its letter popping in)
// or the attention look (a pulsing outline). Carries the star marker of star
// words and its flight to the coin counter, the board's appear and disappear
// animations, the first-play guide highlight and the clue-mode select
// animations. Taken from the board's pool and owned by the board's tree; asks
// its board (LetterGridLayout) for the look of the series and forwards taps.
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/RoundedRect.h"
#include "engine/Star.h"
#include "engine/Tween.h"
#include "play/CellFrame.h"
#include "play/Coordinate2D.h"

namespace letterfall {

class LetterGridLayout;

enum class LetterGridState { origin = 0, filledLetter = 1, attention = 2 };

class GameLetterGridCell : public engine::Node {
 public:
  // Width of the cell template in layout units; the board scales it to fit.
  static constexpr float kTemplateSize = 158.0f;
  // How far left of both ends the star's path swings (canvas units).
  static constexpr float kStarSwing = 58.0f;

  GameLetterGridCell();

  LetterGridLayout* board = nullptr;  // set by the board when it takes the cell
  Coordinate2D coordinate;

  std::string Letter;
  engine::Color filledColor = engine::Color::White();
  engine::Color originColor = engine::Color(1, 1, 1, 2.0f / 3.0f);
  bool isStarWord = false;
  bool isReveal = false;
  bool isAboutToReveal = false;
  bool starDuringAnimation = false;
  float animateDuration = 0.65f;
  std::vector<int> belongList;
  LetterGridState gridState = LetterGridState::origin;

  // Parts of the view.
  engine::Node* viewRect = nullptr;  // also the view group (viewCanvas) that fades
  engine::RoundedRect* shadowImage = nullptr;
  engine::RoundedRect* GridImage = nullptr;
  engine::RoundedRect* glossImage = nullptr;
  CellFrame* TipsFrameImage = nullptr;
  engine::Star* StarBonusImage = nullptr;
  engine::Label* LetterText = nullptr;
  engine::Node* btn = nullptr;

  engine::Node* View() const { return viewRect; }
  engine::Color SquareColor() const { return squareColor_; }
  bool IsShaking() const { return shake_.IsActive(); }

  void Reset();
  void SetViewToOrigin(const std::string& letter, engine::Color fillColor, bool isBonus);
  void SetViewToFillLetter();
  void SetViewToAttention();
  void SetIsStarWord();
  void MarkAsRevealBeforeAnimationComplete();
  void Hint();
  void PlayHintAnimation();
  void AnimateStar(float delay);
  void shakeAnimation();
  void ViewWillAppear();
  void ViewWillDisappear();
  void SetViewForGuideAppear();
  void SetViewForGuideDismiss();
  void ShowWordExplanationAcrossThisGrid();
  int GetSelectIndex() const;
  void SetViewToSelectAnim();
  void SetViewToUnSelectAnim(int lastIndex, int selectIndex);

 protected:
  void OnDisable() override;

 private:
  void SetSquareColor(engine::Color color);
  // The empty square and outline for the background class of the series.
  void ApplyEmptyLookForTheme();
  bool ClueMode() const;

  engine::Color squareColor_ = engine::Color::White();
  engine::Vector2 starHome_;
  engine::Sequence selectSq;
  engine::Sequence unSelectSq;
  engine::Sequence shake_;
  engine::Sequence starFlight_;
  engine::Tween starFade_;
  engine::Connection tap_;
};

}  // namespace letterfall
