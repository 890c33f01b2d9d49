/*
 * Moves a word's letters from a centred row of reusable tiles to their board cells. Each flight
 * takes tiles out of their containers, tweens them to the cells in a staggered order and puts each
 * one back as it lands. The last landing hides the row, runs the completion and then tells the
 * listeners and the hub. With nothing to fly, the same closing steps run at once.
 */
#include "play/FlyWordController.h"

#include "content/Utf8Text.h"
#include "engine/RoundedRect.h"
#include "engine/World.h"
#include "play/GameEventController.h"
#include "play/GameLetterGridCell.h"
#include "play/PlayLook.h"

namespace letterfall {

FlyWordController::FlyWordController(GameEventController& hub)
    : SingleInstance("FlyWordController"), hub_(hub) {
  SetSize({1000, 120});
  for (int i = 0; i < kContainerCount; ++i) {
    auto* container = CreateChild<engine::Node>("LetterContainer_" + std::to_string(i));
    container->SetSize({kLetterSpacing, kLetterSpacing});
    // The tile flies, carrying its letter.
    auto* tile = container->CreateChild<engine::RoundedRect>("Tile", engine::Paint{}, 22);
    tile->SetSize({kLetterSpacing, kLetterSpacing});
    engine::TextStyle style;
    style.face = engine::FontFace::Display;
    style.fontSize = 70;
    style.color = engine::Color::White();
    auto* label = tile->CreateChild<engine::Label>("Letter", "", style);
    label->StretchToParent();
    wordContainers.push_back(container);
    wordTiles.push_back(tile);
    wordText.push_back(label);
  }
  HideContainers();
}

// Brings the row back to rest from any point of a flight: a tile may still hang under the
// controller, scaled and off its place, so parent, position and scale are all restored.
void FlyWordController::HideContainers() {
  for (size_t i = 0; i < wordContainers.size(); ++i) {
    wordContainers[i]->visible = false;
    engine::Node* tile = wordTiles[i];
    if (GetWorld()) GetWorld()->Tweens().KillTweensOf(tile);
    wordText[i]->text.clear();
    tile->SetParent(wordContainers[i]);
    tile->SetLocalPosition({0, 0});
    tile->localScale = {1, 1};
  }
}

void FlyWordController::LayoutRow(size_t count) {
  // Centres the row on the controller: 4 letters start at -0.5 * 96 * 3 = -144 and stand at -144,
  // -48, 48 and 144.
  const float start = -0.5f * kLetterSpacing * static_cast<float>(count - 1);
  for (size_t i = 0; i < count; ++i) {
    wordContainers[i]->SetLocalPosition({start + kLetterSpacing * static_cast<float>(i), 0});
  }
}

void FlyWordController::FlyWordToCells(const std::vector<GameLetterGridCell*>& cells) {
  std::vector<FlyWordTarget> targets;
  for (GameLetterGridCell* cell : cells) {
    // The landing step keeps the bare cell pointer, so the cells must outlive the flight.
    targets.push_back({cell->Letter, cell->View(), [cell] { cell->SetViewToFillLetter(); }});
  }
  AnimationWordToCell(std::move(targets), [] {});
}

void FlyWordController::AnimationWordToCell(std::vector<FlyWordTarget> cells,
                                            std::function<void()> completion) {
  // A word still in the air lands at once, so its cells fill and its
  // completion runs before the new word takes the containers.
  if (engine::World* running = GetWorld()) {
    for (engine::Node* tile : wordTiles) running->Tweens().KillTweensOf(tile, true);
  }
  // Has to follow the forced landings above, because it empties the letters and takes the tiles
  // back.
  HideContainers();
  wordFlying_.Raise();
  const size_t count = std::min(cells.size(), wordContainers.size());
  auto finish = [this, completion] {
    // Lowered before the completion and the signals, so a listener that asks IsFlying no longer
    // counts this word.
    --flying_;
    for (engine::Node* container : wordContainers) container->visible = false;
    if (completion) completion();
    wordStopFlying_.Raise();
    hub_.InvokeAfterAddWordAnimation();
  };
  engine::World* world = GetWorld();
  if (count == 0 || !world) {
    // Nothing will fly, so the cells are filled here, before the completion runs.
    for (FlyWordTarget& cell : cells) {
      if (cell.landed) cell.landed();
    }
    // Balances the decrement in `finish`.
    ++flying_;
    finish();
    return;
  }
  ++flying_;
  LayoutRow(count);
  const engine::Color tile = PlayLook::Current().seriesColor;
  for (size_t k = 0; k < count; ++k) {
    wordContainers[k]->visible = true;
    wordText[k]->text = ToUpperUtf8(cells[k].letter);
    wordTiles[k]->paint = engine::Paint::Gradient(
        engine::GradientKind::Vertical, engine::Color::Lerp(tile, engine::Color::Black(), 0.12f),
        engine::Color::Lerp(tile, engine::Color::White(), 0.12f));
  }
  auto& tweens = world->Tweens();
  for (size_t k = 0; k < count; ++k) {
    engine::RoundedRect* label = wordTiles[k];
    engine::Node* cell = cells[k].cellView;
    // Flown above everything else of the screen, from where it stands.
    const engine::Vector2 from = label->WorldPosition();
    label->SetParent(this);
    // The tile has just lost its container's offset; setting the world position again keeps it
    // from jumping.
    label->SetWorldPosition(from);
    engine::Vector2 to = cell ? cell->WorldPosition() : from;
    // Scales the tile to the cell's width on screen, relative to this node: a 72 wide cell with
    // both scales at 1 gives 72 / 96 = 0.75. The lower bound keeps a zero scale out of the
    // division.
    float scale = cell ? cell->LossyScale().x * cell->Size().x / kLetterSpacing /
                             std::max(1e-3f, LossyScale().x)
                       : 1.0f;
    const double delay = kLetterStagger * static_cast<double>(k);
    tweens.Scale(label, scale, kFlightDuration).SetDelay(delay);
    // Copied out because `cells` is gone by the time the letter lands.
    std::function<void()> landed = cells[k].landed;
    // The last letter has the longest delay, so it closes the word: with 5 letters it starts at
    // 0.12 s and lands at 0.52 s.
    const bool last = k + 1 == count;
    tweens.Move(label, to, kFlightDuration)
        .SetDelay(delay)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([this, label, k, landed, last, finish] {
          if (landed) landed();
          wordText[k]->text.clear();
          label->SetParent(wordContainers[k]);
          label->SetLocalPosition({0, 0});
          label->localScale = {1, 1};
          if (last) finish();
        });
  }
}

}  // namespace letterfall
