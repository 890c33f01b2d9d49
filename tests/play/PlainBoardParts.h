#pragma once
// The board's clue part and completion test for tests that build the word
// record or the gesture controller without a board: the clue switch and the
// "all filled" answer are what the test sets.
#include <string>
#include <vector>

#include "play/BoardPorts.h"

namespace letterfall::testing {

// The clue switch is the test's own flag (or off).
struct PlainBoardClue final : BoardClue {
  PlainBoardClue() : clueMode_(off_) {}
  explicit PlainBoardClue(const bool& clueMode) : clueMode_(clueMode) {}
  bool animating = false;
  bool ClueMode() const override { return clueMode_; }
  int SelectedClueIndex() const override { return -1; }
  void MatchWordByOtherWay(const std::vector<std::string>&) override {}
  void UpdateClueCards() override {}
  void SetDotPanelSize(float, float, float) override {}
  void CreateParticleDot(engine::Vector2, float, int) override {}
  bool Animating() const override { return animating; }

 private:
  const bool off_ = false;
  const bool& clueMode_;
};

struct PlainBoardFill final : BoardFill {
  bool filled = false;
  bool AllFilled() const override { return filled; }
};

}  // namespace letterfall::testing
