#pragma once
// FlyWordController: a found board word flies letter by letter from the
// row above the tray into its cells. Each letter starts 0.03 s after the
// previous one and takes 0.4 s; its cell shows the letter as it lands. When
// the last letter lands the completion runs, WordStopFlying is raised (the
// scene manager counts flying words), and the hub raises
// afterAddWordAnimation. Lives with the
// play screen, above the board, and is the board's word flight; registered
// as Instance. Owns its letter containers; the hub must outlive it.
#include <functional>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/RoundedRect.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "play/BoardWordFlight.h"

namespace letterfall {

// One cell a letter flies to: its letter, its view (the world position and
// size to land on) and what the cell does when the letter lands
// (GameLetterGridCell.SetViewToFillLetter).
struct FlyWordTarget {
  std::string letter;
  engine::Node* cellView = nullptr;
  std::function<void()> landed;
};

class GameEventController;

class FlyWordController : public engine::SingleInstance<FlyWordController>, public BoardWordFlight {
 public:
  static constexpr double kFlightDuration = 0.4;
  static constexpr double kLetterStagger = 0.03;
  static constexpr int kContainerCount = 16;
  static constexpr float kLetterSpacing = 96;

  explicit FlyWordController(GameEventController& hub);

  // A word takes off, and has landed (the scene manager counts flying words).
  engine::Sink<void()> WordFlying() { return wordFlying_.AsSink(); }
  engine::Sink<void()> WordStopFlying() { return wordStopFlying_.AsSink(); }

  std::vector<engine::Node*> wordContainers;
  std::vector<engine::RoundedRect*> wordTiles;  // what flies: a tile carrying its letter
  std::vector<engine::Label*> wordText;

  void AnimationWordToCell(std::vector<FlyWordTarget> cells, std::function<void()> completion);
  // Each cell's letter flies to its view and fills the cell as it lands.
  void FlyWordToCells(const std::vector<GameLetterGridCell*>& cells) override;
  bool IsFlying() const { return flying_ > 0; }

 protected:
  void OnEnable() override { HideContainers(); }
  void OnDisable() override { HideContainers(); }

 private:
  void HideContainers();
  void LayoutRow(size_t count);

  GameEventController& hub_;
  engine::Signal<void()> wordFlying_;
  engine::Signal<void()> wordStopFlying_;
  int flying_ = 0;
};

}  // namespace letterfall
