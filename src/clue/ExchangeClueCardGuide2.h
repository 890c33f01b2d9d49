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

class GameLetterGridCell;

class ExchangeClueCardGuide2 : public ExchangeGuideView {
 public:
  static constexpr const char* kName = "ExchangeClueCardGuide_2";
  static constexpr const char* kType = "ExchangeClueCardGuide2";
  static constexpr double kRemoveDelay = 0.05;

  explicit ExchangeClueCardGuide2(std::string message);

  std::vector<GameLetterGridCell*> letterGridList;  // the board cells lifted

  // The word whose cells the guide lifts: board word 0, or, when that one is
  // found or selected, the first unfound word that is not selected; -1: none.
  static int WordToLift();

 protected:
  void OnStart() override;
  void OnGuideRemoved() override;

 private:
  void PutCellsBack();

  engine::ScopedConnections listening_;
  bool changed_ = false;
};

}  // namespace letterfall
