#pragma once
// ExchangeClueCardGuide2: the second card-exchange guide: the screen dims,
// the cells of a word other than the selected one stand above the dimming,
// and a finger taps one of them. When the selection changes (the player
// tapped such a cell) the cells go back and the guide goes. Owned by the
// guide canvas.
#include <string>
#include <vector>

#include "clue/ExchangeGuideView.h"
#include "engine/Signal.h"

namespace letterfall {

class GameEventController;
class GameLetterGridCell;
class LetterGridLayout;

class ExchangeClueCardGuide2 : public ExchangeGuideView {
 public:
  static constexpr const char* kName = "ExchangeClueCardGuide_2";
  static constexpr const char* kType = "ExchangeClueCardGuide2";
  static constexpr double kRemoveDelay = 0.05;

  // Lifts the cells of another unfound word of `board` and waits for the
  // selection to change on `hub`; both outlive the guide.
  ExchangeClueCardGuide2(std::string message, LetterGridLayout& board, GameEventController& hub);

  std::vector<GameLetterGridCell*> letterGridList;  // the board cells lifted

  // The word whose cells the guide lifts: board word 0, or, when that one is
  // found or selected, the first unfound word that is not selected; -1: none.
  int WordToLift() const;

 protected:
  void OnStart() override;
  void OnGuideRemoved() override;

 private:
  void PutCellsBack();

  LetterGridLayout& board_;
  GameEventController& hub_;
  engine::ScopedConnections listening_;
  bool changed_ = false;
};

}  // namespace letterfall
