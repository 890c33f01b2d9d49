/*
 * Borrows the cells of one word from the board for as long as the guide needs a tap on them.
 * letterGridList records which cells were lifted, and they go back either on the first selection
 * change or on removal, whichever comes first.
 */
#include "clue/ExchangeClueCardGuide2.h"

#include "clue/ClueCardLayout.h"
#include "play/GameEventController.h"
#include "play/LetterGridLayout.h"

namespace letterfall {

ExchangeClueCardGuide2::ExchangeClueCardGuide2(std::string message, LetterGridLayout& board,
                                               GameEventController& hub)
    : ExchangeGuideView(kName, kType, std::move(message)), board_(board), hub_(hub) {}

int ExchangeClueCardGuide2::WordToLift() const {
  if (!board_.levelData) return -1;
  const int words = static_cast<int>(board_.levelData->PuzzleItems.size());
  // The lowest index wins: with word 0 selected and word 1 found, the result is 2.
  for (int k = 0; k < words; ++k)
    if (k != ClueCardLayout::selectWordIndex && board_.IsUnfoundWordIndex(k)) return k;
  return -1;
}

void ExchangeClueCardGuide2::OnStart() {
  ShowMessage();
  const int word = WordToLift();
  // A word of 0 or more also means that levelData is set, since WordToLift returns -1 without it.
  const LetterGridLayout::CellList* cells =
      word >= 0 ? board_.CellsOf(board_.levelData->PuzzleItems[word].puzzle) : nullptr;
  if (!cells || cells->empty()) {
    Remove();
    return;
  }
  // Drawn (and hit) above the dimming through their own layer.
  for (GameLetterGridCell* cell : *cells) {
    cell->SetViewForGuideAppear();
    letterGridList.push_back(cell);
  }
  engine::Vector2 corners[4];
  cells->front()->GetWorldCorners(corners);
  fingerImage->PointAt((corners[0] + corners[2]) * 0.5f);
  fingerImage->FadeTo(1);
  listening_ += hub_.onSelectIndexChange.Connect([this](int) {
    // Only the first change counts. The cells go back at once, while the guide itself stays for
    // kRemoveDelay.
    if (changed_) return;
    changed_ = true;
    PutCellsBack();
    Invoke("Remove", kRemoveDelay, [this] { Remove(); });
  });
}

void ExchangeClueCardGuide2::PutCellsBack() {
  for (GameLetterGridCell* cell : letterGridList) cell->SetViewForGuideDismiss();
  // Emptying the list makes a second call harmless: OnGuideRemoved calls this again after a
  // selection change and finds nothing to put back.
  letterGridList.clear();
}

void ExchangeClueCardGuide2::OnGuideRemoved() {
  listening_.Clear();
  PutCellsBack();
}

}  // namespace letterfall
