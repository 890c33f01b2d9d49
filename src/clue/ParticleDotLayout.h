#pragma once
// ParticleDotLayout: the dots of the clue level-complete flight. The board
// asks for one dot per cell while it lays out a clue level; when the level's
// last word is found, every dot swirls up from its cell in a small bow,
// loops once and streams into a collecting point at the top of the screen.
// Only the first completion of the player's newest level shows the dots;
// on a replay they move unseen. When the play screen goes the dots move to a
// layer above the screens, so the flight goes on over the completion screen.
//
// Lives under the play screen; the dot layer sits in the board's container.
// Owns the dots through its pool. Registered as ParticleDotLayout::Instance
// for the dump and the tests; the board calls it directly.
#include <vector>

#include "clue/ParticleDot.h"
#include "engine/Coroutine.h"
#include "engine/ObjectPoolSimple.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"

namespace letterfall {

class GameData;
class GameInfoHolder;
class LetterGridLayout;

class ParticleDotLayout : public engine::SingleInstance<ParticleDotLayout> {
 public:
  static constexpr float kDefaultCellSize = 158;
  static constexpr double kShowDelay = 1.5;
  static constexpr double kStartDelay = 0.2;
  static constexpr double kStage1Duration = 1.5;
  static constexpr double kStage2Duration = 1.0;
  static constexpr double kStage3Duration = 1.0;

  // `board` holds the cell container the dot layer covers; `holder` and
  // `data` tell whether the completed level is the player's newest and not
  // every level is done (only then are the dots seen); the dots fly on
  // under `parkedDots` (above the screens) when the play screen goes
  // (`playScreenGoes`); `levelFinished` starts the flight. All outlive it.
  ParticleDotLayout(LetterGridLayout& board, GameInfoHolder& holder, GameData& data,
                    engine::Node& parkedDots, engine::Sink<void()> playScreenGoes,
                    engine::Sink<void()> levelFinished);

  std::vector<ParticleDot*> dotList;
  engine::Node* dotPanelRect = nullptr;
  engine::Node* animeDot_1 = nullptr;
  engine::Node* sunDotLeft = nullptr;
  engine::Node* sunDotCenter = nullptr;
  engine::Node* sunDotRight = nullptr;
  engine::Node* completeDotRoot = nullptr;
  engine::ObjectPoolSimple* objectPool = nullptr;
  float curCellSize = kDefaultCellSize;

  void SetDotPanelSize(engine::Vector2 size, float cellSize);
  void CreateParticleDot(engine::Vector2 worldPosition, float scale, bool direction);
  // The level's last word was found: the flight starts.
  void CompleteAnim();
  void ViewWillDisappear();
  void Revert();
  bool Flying() const { return flying_; }
  // The dots are seen: the completed level is the player's newest and not
  // every level is done.
  bool ShowDots() const;

 protected:
  void OnStart() override;
  void OnEnable() override;

 private:
  engine::Co Flight();
  void StartDot(ParticleDot* dot);
  engine::Co ParkNextFrame();
  void ReturnDots();

  LetterGridLayout& board_;
  GameInfoHolder& holder_;
  GameData& data_;
  engine::Sink<void()> playScreenGoes_;
  engine::Sink<void()> levelFinished_;
  engine::ScopedConnections connections_;
  bool flying_ = false;
};

}  // namespace letterfall
